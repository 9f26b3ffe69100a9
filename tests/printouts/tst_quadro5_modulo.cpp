// The Quadro 5 report module end to end: five tables, the revenue and retention blocks side by
// side, the expense body, the VAAT blocks, read back from the PDF.
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino5_2021.h"
#include "report/ItemRotulo.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

// One Firebird fixture built in initTestCase is printed twice: once in units and once in
// thousands.
class TesteModuloQuadro5 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

    // `unidade` is copied into grUnidIndex: 0 prints plain amounts and 1 prints thousands, as
    // emMilhares checks. The return value is the text extracted from the written PDF.
    QString imprime(const QString &nome, int unidade = 0)
    {
        teste::ModuloTeste<TdmQuadroEnsino5_2021> modulo(banco);
        teste::SaidaPdfTeste saida(pasta.caminho(nome));
        modulo.defineSaida(&saida);
        modulo.grUnidIndex = unidade;
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        return teste::textoDoPdf(pasta.caminho(nome));
    }

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("q5m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        // Forecast is 2.000,00 and collected is 1.000,00. The 234,56 retention gives the result
        // 1.000 − 234,56 = 765,44 as a gain. The two expense entries on 3.1.90.11.01 and
        // 3.1.90.01.01 commit 125,00 and 10,00.
        teste::DiarioTeste(c)
            .lanca("2022-01-02", 1, "521110000", "2000.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "1000.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621310100", "234.56", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-15", 10, "622130400", "0", "125.00",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.1.90.11.01"}})
            .lanca("2022-03-15", 10, "622130400", "0", "10.00",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.1.90.01.01"}});
    }

    void imprimeEmPdf()
    {
        const QString texto = imprime(QStringLiteral("q5.pdf"));
        for (const char *esperado :
             {"Anexo V", "Aplicações com Recursos do FUNDEB", "RECEITAS DO FUNDEB", "Previsão Atualizada",
              "Receitas de Transferências", "APLICAÇÕES MÍNIMAS OBRIGATÓRIAS", "MAGISTÉRIO (70%)", "RETENÇÕES AO FUNDEB",
              "APURAÇÃO DO RESULTADO DO FUNDEB ATÉ O PERÍODO", "Recebido - Retido: (GANHO)", "765,44",
              "DESPESAS COM RECURSOS DO FUNDEB", "Dotação Atualizada", "(para o Exercício)", "DESPESAS TOTAIS",
              "DEDUÇÕES", "DESPESAS LÍQUIDAS", "12,50 %", "Complementação da União VAAT - Despesas de Capital",
              "Total da Complementação da União VAAT arrecadado", "15%", "50%",
              "(Layout de acordo com Quadro 5 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // the revenue total prints under the revenues only: 2.000,00 forecast, 1.000,00 collected
        QCOMPARE(texto.count(QStringLiteral("Total da Receita")), 1);
        // The total must come right after its label, with forecast and then collected.
        QVERIFY(QRegularExpression(QStringLiteral("Total da Receita\\s+2\\.000,00\\s+1\\.000,00")).match(texto).hasMatch());
        // the net teaching-staff line: 135,00 committed less 10,00 of retirement
        QVERIFY(QRegularExpression(QStringLiteral("MAGISTÉRIO\\s+125,00\\s+12,50 %")).match(texto).hasMatch());
        // no VAAT collected: the amount reads zero and the VAAT percentages stay empty
        QVERIFY(QRegularExpression(QStringLiteral("arrecadado\\s+0,00")).match(texto).hasMatch());
    }

    void emMilhares()
    {
        // Index 1 prints in thousands.
        const QString texto = imprime(QStringLiteral("q5mil.pdf"), 1);
        QVERIFY(texto.contains(QStringLiteral("R$ 1000")));
        // 2.000,00 / 1000 = 2,00 and 1.000,00 / 1000 = 1,00.
        QVERIFY(QRegularExpression(QStringLiteral("Total da Receita\\s+2,00\\s+1,00")).match(texto).hasMatch());
    }
};

// The .moc include is required because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TesteModuloQuadro5)
#include "tst_quadro5_modulo.moc"
