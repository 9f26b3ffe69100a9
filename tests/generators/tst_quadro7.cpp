// The ten-day transfer estimate (listed as Quadro 7) and the earmarked resources of the summary,
// on small journals built here.
#include "generators/TEnsinoQ7.h"
#include "generators/TEnsinoQ8.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

// Both generators read the one journal built in initTestCase, and each test picks a different
// period end.
class TesteQuadro7 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // Takes the generator as a plain function pointer, so TEnsinoQ8::GeraQuadro and
    // TEnsinoQ7::GeraQuadro share one setup. divisor goes into the last field of
    // ParametrosExecucao, and 1 leaves values undivided.
    TabelaLinhas gera(void (*gerador)(Leitura &, const ParametrosExecucao &, TabelaLinhas &), const char *fim,
                      int divisor = 1)
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QString::fromLatin1(fim),
                                   divisor};
        TabelaLinhas t;
        Leitura leitura(conexao);
        gerador(leitura, p, t);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q7.fdb"))));
        // DESCON maps account 123 to earmarking 210 and account 456 to earmarking 100. For
        // transfers the account's earmarking overrides the line's. So the 399.60 on account 123
        // counts, and the 80 on account 456 does not, even though its line says 200.
        conexao.executa(QStringLiteral("INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO) VALUES ('123', '210', '000')"));
        conexao.executa(QStringLiteral("INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO) VALUES ('456', '100', '000')"));
        // Only kinds 10 and 32 with source 01 count as transfers. The two kind-10 entries give 600
        // + 399.60 = 999.60, and the later kind-32 entry of 0.40 makes 1000. Kinds 3 and 33 and
        // source 02 add nothing.
        teste::DiarioTeste d(conexao);
        // tax revenue 4.000,00; transfers of 999,60 by mid-March and 1.000,00 by its end
        d.lanca("2022-03-01", 10, "621200000", "0", "4000.00", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "895110201", "600.00", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-03-10", 10, "895110202", "399.60", "0", {{"FONGRUPO", "01"}, {"CONTA", "123"}})
            .lanca("2022-03-20", 32, "895110201", "0.40", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            // not transfers of the index: other kinds, another source group, the account's earmarking first
            .lanca("2022-03-10", 3, "895110201", "50.00", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-03-10", 33, "895110201", "60.00", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-03-10", 10, "895110201", "70.00", "0", {{"FONGRUPO", "02"}, {"VINGRUPO", "200"}})
            .lanca("2022-03-10", 10, "895110201", "80.00", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}, {"CONTA", "456"}})
            // earmarked resources: collections of line 1 of Quadro 2 ...
            .lanca("2022-03-05", 10, "621200000", "0", "300.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-05", 10, "621200000", "0", "100.00",
                   {{"CODRE", "17145101"}, {"FONGRUPO", "02"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-05", 10, "621200000", "0", "55.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            // ... and balances of earlier years (Quadro 4, section 7), debits minus credits
            .lanca("2022-01-01", 1, "821110200", "20.00", "0",
                   {{"FONGRUPO", "92"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            .lanca("2022-01-01", 1, "821110200", "40.00", "0",
                   {{"FONGRUPO", "92"}, {"VINGRUPO", "251"}, {"VINCODIGO", "000"}})
            .lanca("2022-01-01", 1, "821110200", "10.00", "0",
                   {{"FONGRUPO", "92"}, {"VINGRUPO", "251"}, {"VINCODIGO", "000"}, {"CONTA", "123"}})
            .lanca("2022-01-01", 1, "821110200", "0", "15.00",
                   {{"FONGRUPO", "95"}, {"VINGRUPO", "262"}, {"VINCODIGO", "001"}})
            .lanca("2022-01-01", 1, "821110200", "25.00", "0",
                   {{"FONGRUPO", "92"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}});
    }

    void repasse_data()
    {
        QTest::addColumn<QString>("fim");
        // Rows 0 to 2 carry these numbers. Row 3 carries only the verdict text.
        QTest::addColumn<QList<double>>("valores"); // revenue, transfers, percentage: numbers
        QTest::addColumn<QString>("veredito");
        const QString atendeu = QStringLiteral("REPASSE ATENDEU O ÍNDICE DE 25%");
        const QString naoAtendeu = QStringLiteral("REPASSE NÃO ATENDEU O ÍNDICE DE 25%");
        // 1000 / 4000 = 25.00 % meets the index, so exactly 25 counts as met.
        QTest::newRow("25,00 % atende") << "'31.03.2022'" << QList<double>{4000, 1000, 25} << atendeu;
        // 999.60 / 4000 = 24.99 %, just below the index.
        QTest::newRow("24,99 % não atende") << "'15.03.2022'" << QList<double>{4000, 999.6, 24.99} << naoAtendeu;
        // With no revenue the percentage comes out as 0 and the verdict is not met; a zero base
        // raises no error.
        QTest::newRow("sem receita nem repasse") << "'28.02.2022'" << QList<double>{0, 0, 0} << naoAtendeu;
    }
    void repasse()
    {
        QFETCH(QString, fim);
        QFETCH(QList<double>, valores);
        QFETCH(QString, veredito);
        const TabelaLinhas t = gera(&TEnsinoQ8::GeraQuadro, qPrintable(fim));
        // Four rows: revenue, transfers, percentage and verdict.
        QCOMPARE(t.linhas(), 4);
        QList<double> lidos;
        for (int r = 0; r < 3; ++r)
            lidos << t.real(r, QStringLiteral("VALOR"));
        QCOMPARE(lidos, valores);
        QCOMPARE(t.valor(3, QStringLiteral("SEQ")).toInt(), 3);
        QCOMPARE(t.texto(3, QStringLiteral("TITULO")), veredito);
        // The verdict row has SEQ 3 and leaves VALOR NULL.
        QVERIFY(!t.valor(3, QStringLiteral("VALOR")).isValid());
    }

    void repasseEmMilhares()
    {
        // A divisor of 1000 divides the money rows, 4000 to 4 and 1000 to 1. The percentage is not
        // divided and stays 25.
        const TabelaLinhas t = gera(&TEnsinoQ8::GeraQuadro, "'31.03.2022'", 1000);
        QCOMPARE(t.real(0, QStringLiteral("VALOR")), 4.0);
        QCOMPARE(t.real(1, QStringLiteral("VALOR")), 1.0);
        QCOMPARE(t.real(2, QStringLiteral("VALOR")), 25.0);
    }

    // Each collection gives its row; a balance goes to the first row of its source and earmarking
    // (two accounts of 251 make one row), or opens one; groups 25x and 26x are taken, 201 only
    // through its collections.
    void recursosVinculados()
    {
        // Collections come first, one row each: the 300 and 100 of 02/201 stay apart, and the 55
        // of revenue 13210011 is not taken. Among balances, 92/201's 20 is dropped. The 40 and 10
        // of 92/251 merge into 50 even though the 10 is on account 123. The credit of 15 on
        // 95/262/001 gives -15. Balance rows come in ascending source and earmarking order, even
        // though 200 was posted last.
        const TabelaLinhas t = gera(&TEnsinoQ7::GeraQuadro, "'31.03.2022'");
        QStringList linhas;
        for (int r = 0; r < t.linhas(); ++r)
            linhas << QStringLiteral("%1/%2/%3 %4 %5")
                          .arg(t.texto(r, QStringLiteral("FONGRUPO")), t.texto(r, QStringLiteral("VINGRUPO")),
                               t.texto(r, QStringLiteral("VINCODIGO")))
                          .arg(t.real(r, QStringLiteral("ARRECADADO")))
                          .arg(t.real(r, QStringLiteral("SALDO_ANT")));
        QCOMPARE(linhas, (QStringList{QStringLiteral("02/201/000 300 0"), QStringLiteral("02/201/000 100 0"),
                                      QStringLiteral("92/200/000 0 25"), QStringLiteral("92/251/000 0 50"),
                                      QStringLiteral("95/262/001 0 -15")}));
        // The collection rows carry SEQ 1 and sum to 300 + 100 = 400.
        QCOMPARE(t.soma(QStringLiteral("ARRECADADO"), QStringLiteral("SEQ = 1")), 400.0);
    }
};

QTEST_GUILESS_MAIN(TesteQuadro7)
#include "tst_quadro7.moc"
