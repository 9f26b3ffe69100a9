// The Quadro 6 report module end to end, read back from the PDF: the revenue base without signs,
// the 25 % minimum, the section totals and the deduction sub-sections.
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino6_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

class TesteModuloQuadro6 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("q6m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        teste::DiarioTeste(c)
            .lanca("2022-01-02", 1, "521110000", "10000.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "4000.00", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621310100", "1234.56", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "622130400", "0", "500.00",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "365"}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.3.90.39.00"}});
    }

    void imprimeEmPdf()
    {
        teste::ModuloTeste<TdmQuadroEnsino6_2021> modulo(banco);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q6.pdf")));
        modulo.defineSaida(&saida);
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("q6.pdf")));
        for (const char *esperado :
             {"Anexo VI", "Aplicação dos Recursos Próprios em Ensino", "RECEITAS DE IMPOSTOS", "Subtotal",
              "APLICAÇÃO MÍNIMA CONSTITUCIONAL", "TOTAL (25%)", "DESPESAS PRÓPRIAS EM EDUCAÇÃO", "DESPESAS TOTAIS",
              "EDUCAÇÃO INFANTIL", "DEDUÇÕES", "ENSINO INFANTIL", "DESPESAS LÍQUIDAS",
              "(Layout de acordo com Quadro 6 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // the retention prints without its minus sign, and the net revenue subtracts it
        QVERIFY(QRegularExpression(QStringLiteral("Retenções ao FUNDEB\\s+0,00\\s+1\\.234,56")).match(texto).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Receitas Líquidas\\s+10\\.000,00\\s+2\\.765,44")).match(texto).hasMatch());
        // 25 % of the collected base, and the early-childhood expense at 12,50 % of it
        QVERIFY(texto.contains(QStringLiteral("1.000,00")));
        QVERIFY(QRegularExpression(QStringLiteral("EDUCAÇÃO INFANTIL\\s+0,00\\s+0,00 %\\s+500,00\\s+12,50 %")).match(texto).hasMatch());
        // the retained-and-not-returned deduction prints once, as its sub-section line
        QCOMPARE(texto.count(QStringLiteral("FUNDEB RETIDO E NÃO APLICADO NO RETORNO")), 1);
        QVERIFY(!texto.contains(QStringLiteral("-1.234,56")));
    }
};

QTEST_MAIN(TesteModuloQuadro6)
#include "tst_quadro6_modulo.moc"
