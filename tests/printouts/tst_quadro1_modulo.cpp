// The Quadro 1 report module end to end: own connection, run frame, layout, PDF read back.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/TdmQuadroEnsino1_2021.h"
#include "report/ItemRotulo.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/Referencia.h"
#include "support/SaidaPdfTeste.h"

#include <QtTest>

using namespace ensino;

// Every test opens its own module on the database built once in initTestCase. Only
// semLinhasDeCodigo builds a second one.
class TesteModuloQuadro1 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("q1m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        // Supplies the name printed beside code 171151, checked as "171151 - Cota-Parte do FPM".
        c.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1711.51.00.00', 'Cota-Parte do FPM')"));
        // The 1234.56 postings show up in the text both as 1.234,56 and as -1.234,56. The 2500.00
        // posting on 171151 is the value unidadeMil checks in thousands.
        teste::DiarioTeste(c)
            .lanca("2022-01-02", 1, "521110000", "1234.56", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621320000", "0", "1234.56", {{"CODRE", "1112500101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "2500.00", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "621310100", "500.00", "0", {{"CODRE", "171151"}});
    }

    void imprimeEmPdf()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        // The module takes entity "1" from the database it opened.
        QCOMPARE(modulo.VEXA_EMPRESA(), QStringLiteral("1"));
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q1.pdf")));
        modulo.defineSaida(&saida);
        QVERIFY(modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                               QDate(2022, 3, 31), true));
        // The output is used once for the whole run, even though it spans two pages.
        QCOMPARE(saida.vezes, 1);
        QCOMPARE(saida.paginas, 2); // each section on its own page
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("q1.pdf")));
        // Amounts use the Brazilian format: dot for thousands, comma for decimals.
        for (const char *esperado :
             {"Receitas de Impostos", "Base de Cálculo para Aplicação no Ensino", "Anexo I",
              "PREFEITURA MUNICIPAL DE SÃO TESTE", "Ensino Exercício:", "Período: 01/01/2022",
              "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS", "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB", "1.234,56",
              "-1.234,56", "171151 - Cota-Parte do FPM", "Página 1 de 2", "Página 2 de 2", "R$ 1",
              "(Layout de acordo com Quadro 1 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // the whole layout, primitive by primitive
        const QString diferenca =
            teste::diferencaDaReferencia(QStringLiteral("tests/printouts/golden/quadro1.txt"), saida.descricao);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void unidadeMil()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q1mil.pdf")));
        modulo.defineSaida(&saida);
        // Index 1 selects thousands: the header reads "R$ 1000", and the 2500.00 posting prints as
        // 2500.00 / 1000 = 2,50.
        modulo.grUnidIndex = 1;
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("q1mil.pdf")));
        QVERIFY(texto.contains(QStringLiteral("R$ 1000")));
        QVERIFY(texto.contains(QStringLiteral("2,50")));
    }

    void duasExecucoesMesmasLinhas()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        // Empty date texts and false. The second run on the same module must leave cdsQ1 with the
        // same row count, so a rerun does not add to the rows of the first.
        modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        const int linhas = modulo.cdsQ1.linhas();
        modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        QCOMPARE(modulo.cdsQ1.linhas(), linhas);
    }

    void semLinhasDeCodigo()
    {
        // a journal with nothing for any line: both sections still print, with their headings and zero totals
        const QString vazio = pasta.caminho(QStringLiteral("vazio.fdb"));
        {
            fb::Conexao c;
            c.conecta(teste::criaBancoTeste(vazio));
            teste::cadastraEntidade(c);
            // The only posting is on an account that no report line picks up.
            teste::DiarioTeste(c).lanca("2022-03-31", 10, "111110100", "1.00", "0");
        }
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(vazio);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("vazio.pdf")));
        modulo.defineSaida(&saida);
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        QCOMPARE(saida.paginas, 2);
        const QStringList paginas = teste::paginasDoPdf(pasta.caminho(QStringLiteral("vazio.pdf")));
        // Page 1 holds the first section with zero totals; page 2 holds the second section's
        // headings.
        QVERIFY(paginas.value(0).contains(QStringLiteral("TOTAL DE RECEITAS")));
        QVERIFY(paginas.value(0).contains(QStringLiteral("0,00")));
        QVERIFY(paginas.value(1).contains(QStringLiteral("REDUÇÕES DE TRANSFERÊNCIAS")));
        QVERIFY(paginas.value(1).contains(QStringLiteral("Discriminação")));
    }
};

QTEST_MAIN(TesteModuloQuadro1)
#include "tst_quadro1_modulo.moc"
