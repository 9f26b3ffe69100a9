// Quadro 2 generator (earmarked revenue and the FUNDEB complements) on a small journal built here.
#include "generators/TEnsinoQ2.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

// The key that linhasDa matches, with one member per column it compares. An empty catec matches
// only rows whose CATEC text is empty.
struct Chave {
    int quadro;
    int seq;
    QString fongrupo, vingrupo, codre, catec;
};

// Rows with this key (VINCODIGO is "000" throughout the fixture).
QVector<int> linhasDa(const TabelaLinhas &t, const Chave &k)
{
    // Collects every matching row, not only the first, so a test can require that a key appears
    // exactly once.
    QVector<int> achadas;
    for (int r = 0; r < t.linhas(); ++r)
        if (t.valor(r, QStringLiteral("QUADRO")).toInt() == k.quadro && t.valor(r, QStringLiteral("SEQ")).toInt() == k.seq
            && t.texto(r, QStringLiteral("FONGRUPO")) == k.fongrupo && t.texto(r, QStringLiteral("VINGRUPO")) == k.vingrupo
            && t.texto(r, QStringLiteral("CODRE")) == k.codre && t.texto(r, QStringLiteral("CATEC")) == k.catec)
            achadas << r;
    return achadas;
}

// Returns the three amounts in the order the expectations list them: initial forecast, updated
// forecast, then collected.
QList<double> valores(const TabelaLinhas &t, int r)
{
    return {t.real(r, QStringLiteral("PREV_INICIAL")), t.real(r, QStringLiteral("PREV_ATUAL")),
            t.real(r, QStringLiteral("ACUMULADO"))};
}

} // namespace

class TesteQuadro2 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // dataFim is passed on unchanged as the quoted date literal that the parameters carry, for
    // example "'31.03.2022'". The start date is fixed at 1 January 2022.
    static ParametrosExecucao parametros(const char *dataFim, int divisor)
    {
        return {QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QString::fromLatin1(dataFim), divisor};
    }
    // The option defaults to "O"; opcaoNaoMudaLinhas runs it again with "C". A new Leitura and a
    // new table per call keep each run separate from the others.
    TabelaLinhas gera(int divisor = 1, const QString &tipo = QStringLiteral("O"))
    {
        TabelaLinhas t(QStringLiteral("cdsQ2"));
        Leitura leitura(conexao);
        TEnsinoQ2::GeraQuadro(leitura, parametros("'31.03.2022'", divisor), t, tipo);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q2.fdb"))));
        for (const char *sql : {
                 "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('02', 'Recursos Vinculados')",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('200', '000', 'Salário-Educação')",
                 "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES ('1.7.1.4.50.01', '171450010000', "
                 "'Transferência do Salário-Educação')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('4.1.7.1', 'Transferências da União')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('4.1.7.2', 'Transferências dos Estados')",
                 "INSERT INTO DESDIS (FICHA, CATEC) VALUES (7, '4.1.7.2')",
             })
            conexao.executa(QString::fromUtf8(sql));
        // The data rows cover the Quadro 1 transfer and investment lines, the Quadro 2 FUNDEB and
        // investment lines, and entries that no line should take. GeraQuadro2 reads the 1715
        // complement entries at the end.
        teste::DiarioTeste d(conexao);
        // Salário-Educação: forecasts under two categories (the second through the budget line); the
        // collection, without a category, lands on the first row; a deduction of the first category
        // entered as a credit; a collection after the period end and one of entry kind 33.
        d.lanca("2022-01-02", 1, "521110000", "1000.00", "0",
                {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"},
                 {"CDCATEC", "4.1.7.1"}})
            .lanca("2022-01-02", 1, "521110000", "500.00", "0",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"},
                    {"FICHA_DES", 7}})
            .lanca("2022-02-15", 10, "521210100", "200.00", "0",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"},
                    {"CDCATEC", "4.1.7.1"}})
            .lanca("2022-03-10", 10, "621200000", "0", "700.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-11", 10, "621320000", "0", "50.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"},
                    {"CDCATEC", "4.1.7.1"}})
            .lanca("2022-04-01", 10, "621200000", "0", "999.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-12", 33, "621200000", "0", "999.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            // entry kind 32 still counts
            .lanca("2022-03-12", 32, "621200000", "0", "1.00",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            // source group 06 is taken by the updated forecast only
            .lanca("2022-01-02", 1, "521110000", "300.00", "0",
                   {{"CODRE", "17245101"}, {"FONGRUPO", "06"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            // a collection lowered by a deduction entered as a debit
            .lanca("2022-02-01", 10, "621200000", "0", "400.00",
                   {{"CODRE", "17145101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            .lanca("2022-02-02", 10, "621390000", "20.00", "0",
                   {{"CODRE", "17145101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            // deductions of codes without any other row, one of each sign
            .lanca("2022-02-03", 10, "621320000", "0", "15.00",
                   {{"CODRE", "17145201"}, {"FONGRUPO", "02"}, {"VINGRUPO", "202"}, {"VINCODIGO", "000"}})
            .lanca("2022-02-04", 10, "621390000", "25.00", "0",
                   {{"CODRE", "17145301"}, {"FONGRUPO", "02"}, {"VINGRUPO", "202"}, {"VINCODIGO", "000"}})
            // financial investments: 2xx earmarking on line 2, 26x/27x on line 4 (groups 02/05 only),
            // nothing outside the 2xx groups
            .lanca("2022-03-01", 10, "621200000", "0", "100.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-01", 10, "621200000", "0", "5.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-01", 10, "621200000", "0", "80.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-01", 10, "621200000", "0", "20.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "05"}, {"VINGRUPO", "271"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-01", 10, "621200000", "0", "7.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "01"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-01", 10, "621200000", "0", "9.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "300"}, {"VINCODIGO", "000"}})
            // FUNDEB transfers: forecast and collection; earmarking 263 is left out of the collection
            .lanca("2022-01-02", 1, "521110000", "1000.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-05", 10, "621200000", "0", "1234567.89",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-05", 10, "621200000", "0", "10.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "263"}, {"VINCODIGO", "000"}})
            // Union complements: VAAF revenue less a deduction; pairs or groups that do not match
            .lanca("2022-03-20", 10, "621200000", "0", "1000.00",
                   {{"CODRE", "17155101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}})
            .lanca("2022-03-21", 10, "621320000", "200.00", "0",
                   {{"CODRE", "17155101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "260"}, {"VINCODIGO", "701"}})
            .lanca("2022-03-22", 10, "621200000", "0", "55.00",
                   {{"CODRE", "17155101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "002"}})
            .lanca("2022-03-22", 10, "621200000", "0", "66.00",
                   {{"CODRE", "17155101"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}})
            .lanca("2022-03-23", 10, "621200000", "0", "300.50",
                   {{"CODRE", "17155001"}, {"FONGRUPO", "05"}, {"VINGRUPO", "260"}, {"VINCODIGO", "702"}})
            .lanca("2022-03-24", 32, "621200000", "0", "0.50",
                   {{"CODRE", "17155001"}, {"FONGRUPO", "05"}, {"VINGRUPO", "260"}, {"VINCODIGO", "702"}});
    }

    void linhas_data()
    {
        QTest::addColumn<int>("quadro");
        QTest::addColumn<int>("seq");
        QTest::addColumn<QString>("fongrupo");
        QTest::addColumn<QString>("vingrupo");
        QTest::addColumn<QString>("codre");
        QTest::addColumn<QString>("catec");
        QTest::addColumn<QList<double>>("esperado");

        auto linha = [](const char *nome, int quadro, int seq, const char *fon, const char *vin, const char *codre,
                        const char *catec, QList<double> esperado) {
            QTest::newRow(nome) << quadro << seq << QString::fromLatin1(fon) << QString::fromLatin1(vin)
                                << QString::fromLatin1(codre) << QString::fromLatin1(catec) << esperado;
        };
        // Initial 1000, and updated 1000 + 200 = 1200. Collected is 700 + 1 (entry kind 32) - 50 =
        // 651. The 999.00 after the end date and the 999.00 of entry kind 33 are not counted.
        linha("primeira categoria recebe a arrecadação menos a dedução", 1, 1, "02", "200", "17145001", "4.1.7.1",
              {1000.0, 1200.0, 651.0});
        linha("segunda categoria pelo orçamento fica sem arrecadação", 1, 1, "02", "200", "17145001", "4.1.7.2",
              {500.0, 500.0, 0.0});
        linha("grupo 06 só na previsão atualizada", 1, 1, "06", "200", "17245101", "", {0.0, 300.0, 0.0});
        // 400.00 collected less the 20.00 debit on 621390000 gives 380. The two rows below have no
        // collection, so each deduction alone gives a negative amount.
        linha("dedução a débito sobre linha existente", 1, 1, "05", "201", "17145101", "", {0.0, 0.0, 380.0});
        linha("dedução a crédito sem linha", 1, 1, "02", "202", "17145201", "", {0.0, 0.0, -15.0});
        linha("dedução a débito sem linha", 1, 1, "02", "202", "17145301", "", {0.0, 0.0, -25.0});
        linha("aplicação 2xx na linha 2", 1, 2, "02", "200", "13210011", "", {0.0, 0.0, 100.0});
        linha("aplicação da fonte 01 na linha 2", 1, 2, "01", "200", "13210011", "", {0.0, 0.0, 5.0});
        linha("aplicação 26x na linha 4", 2, 4, "02", "261", "13210011", "", {0.0, 0.0, 80.0});
        linha("aplicação 27x na linha 4", 2, 4, "05", "271", "13210011", "", {0.0, 0.0, 20.0});
        // The FUNDEB transfer has a forecast of 1000 and collects only the 261 entry; the 10.00
        // under 263 is left out.
        linha("transferência do Fundeb", 2, 3, "02", "261", "17515001", "", {1000.0, 1000.0, 1234567.89});
    }

    void linhas()
    {
        QFETCH(int, quadro);
        QFETCH(int, seq);
        QFETCH(QString, fongrupo);
        QFETCH(QString, vingrupo);
        QFETCH(QString, codre);
        QFETCH(QString, catec);
        QFETCH(QList<double>, esperado);
        const TabelaLinhas t = gera();
        const QVector<int> achadas = linhasDa(t, {quadro, seq, fongrupo, vingrupo, codre, catec});
        // Exactly one row per key, so both a duplicated row and a missing row fail here.
        QCOMPARE(achadas.size(), 1);
        QCOMPARE(valores(t, achadas.first()), esperado);
    }

    // Entries no line takes, and the total number of rows (no code on two lines, no duplicate).
    void linhasAusentes()
    {
        const TabelaLinhas t = gera();
        for (int r = 0; r < t.linhas(); ++r) {
            const QString id = t.texto(r, QStringLiteral("FONGRUPO")) + QLatin1Char('/')
                + t.texto(r, QStringLiteral("VINGRUPO")) + QLatin1Char('/') + t.texto(r, QStringLiteral("CODRE"));
            QVERIFY2(t.texto(r, QStringLiteral("VINGRUPO")) != QLatin1String("263"), qPrintable(id));
            QVERIFY2(t.texto(r, QStringLiteral("VINGRUPO")) != QLatin1String("300"), qPrintable(id));
            QVERIFY2(!t.texto(r, QStringLiteral("CODRE")).startsWith(QLatin1String("1715")), qPrintable(id));
            QVERIFY2(id != QLatin1String("01/261/13210011"), qPrintable(id));
        }
        // Eleven rows, one for each case in linhas_data. Any extra row, for example one of the
        // entries excluded above, changes this count.
        QCOMPARE(t.linhas(), 11);
    }

    void textosDaLinha()
    {
        const TabelaLinhas t = gera();
        const int r = linhasDa(t, {1, 1, QStringLiteral("02"), QStringLiteral("200"), QStringLiteral("17145001"),
                                   QStringLiteral("4.1.7.1")})
                          .value(0, -1);
        QVERIFY(r >= 0);
        QCOMPARE(t.texto(r, QStringLiteral("TITULO")), QStringLiteral("TRANSFERÊNCIAS"));
        QCOMPARE(t.texto(r, QStringLiteral("FONGRUPODESC")), QStringLiteral("Recursos Vinculados"));
        QCOMPARE(t.texto(r, QStringLiteral("VINCODIGO")), QStringLiteral("000"));
        QCOMPARE(t.texto(r, QStringLiteral("VINCODIGONOME")), QStringLiteral("Salário-Educação"));
        // The name comes from the RECTAB row inserted in initTestCase, although that row's CODRE
        // is written with dots.
        QCOMPARE(t.texto(r, QStringLiteral("NOMRE")), QStringLiteral("Transferência do Salário-Educação"));
        // texts missing from the reference tables are stored empty, not NULL
        const int semNome = linhasDa(t, {1, 2, QStringLiteral("01"), QStringLiteral("200"), QStringLiteral("13210011"),
                                         QString()})
                                .value(0, -1);
        QVERIFY(semNome >= 0);
        QCOMPARE(t.texto(semNome, QStringLiteral("TITULO")), QStringLiteral("APLICAÇÕES FINANCEIRAS"));
        // Compared as QVariant(QString()), so a NULL value stored in these fields would not equal
        // the expectation.
        for (const char *c : {"FONGRUPODESC", "NOMRE", "CATEC"})
            QCOMPARE(t.valor(semNome, QString::fromLatin1(c)), QVariant(QString()));
    }

    void ordemDeImpressao()
    {
        const TabelaLinhas t = gera();
        QStringList ordem;
        for (int r : t.ordem())
            ordem << t.texto(r, QStringLiteral("SEQ")) + QLatin1Char(':') + t.texto(r, QStringLiteral("FONGRUPO"));
        // Quadro 1 SEQ 1 comes first with its four 02 rows (two categories of 17145001, then
        // 17145201 and 17145301), followed by 05 and 06. SEQ 2 lists 01 before 02. Quadro 2
        // follows with SEQ 3, the FUNDEB row, then SEQ 4 with 02 before 05.
        QCOMPARE(ordem, (QStringList{QStringLiteral("1:02"), QStringLiteral("1:02"), QStringLiteral("1:02"),
                                     QStringLiteral("1:02"), QStringLiteral("1:05"), QStringLiteral("1:06"),
                                     QStringLiteral("2:01"), QStringLiteral("2:02"), QStringLiteral("3:02"),
                                     QStringLiteral("4:02"), QStringLiteral("4:05")}));
    }

    void divisorMil()
    {
        const TabelaLinhas t = gera(1000);
        const int fundeb = linhasDa(t, {2, 3, QStringLiteral("02"), QStringLiteral("261"), QStringLiteral("17515001"),
                                        QString()})
                               .value(0, -1);
        // The forecast is 1000 / 1000 = 1 in both columns. The collection is 1234567.89 / 1000 =
        // 1234.56789, kept as 1234.57.
        QCOMPARE(valores(t, fundeb), (QList<double>{1.0, 1.0, 1234.57}));
        // rounded after the deduction is subtracted in the unit: 0.70 - 0.05
        const int se = linhasDa(t, {1, 1, QStringLiteral("02"), QStringLiteral("200"), QStringLiteral("17145001"),
                                    QStringLiteral("4.1.7.1")})
                           .value(0, -1);
        // The kind-32 1.00 is included as well: 701 - 50 = 651, and 651 / 1000 = 0.651, kept as
        // 0.65.
        QCOMPARE(t.real(se, QStringLiteral("ACUMULADO")), 0.65);
    }

    // The forecast option changes no row; a second run on a new table gives the same rows.
    void opcaoNaoMudaLinhas()
    {
        const TabelaLinhas a = gera(1, QStringLiteral("O"));
        // With the same journal and the other option, every field of every row must stay the same,
        // and the row counts must match.
        const TabelaLinhas b = gera(1, QStringLiteral("C"));
        QCOMPARE(a.linhas(), b.linhas());
        for (int r = 0; r < a.linhas(); ++r)
            for (const auto &c : a.campos())
                QCOMPARE(a.valor(r, c.nome), b.valor(r, c.nome));
    }

    void complementacao_data()
    {
        QTest::addColumn<QString>("dataFim");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("vaaf");
        QTest::addColumn<double>("vaat");
        // All complement entries are dated 20 to 24 March, so an end date of 28 February gives 0
        // on both rows.
        QTest::newRow("nada no período") << QStringLiteral("'28.02.2022'") << 1 << 0.0 << 0.0;
        // VAAF is 1000 less the 200.00 deduction booked under 260/701, giving 800. The 55.00 under
        // VINCODIGO 002 and the 66.00 under source 02 are not counted. VAAT is 300.50 + 0.50
        // (entry kind 32), giving 301.
        QTest::newRow("receita menos dedução") << QStringLiteral("'31.03.2022'") << 1 << 800.0 << 301.0;
        // 800 / 1000 = 0.8 and 301 / 1000 = 0.301, which is kept as 0.3.
        QTest::newRow("em milhares") << QStringLiteral("'31.03.2022'") << 1000 << 0.8 << 0.3;
    }

    void complementacao()
    {
        QFETCH(QString, dataFim);
        QFETCH(int, divisor);
        QFETCH(double, vaaf);
        QFETCH(double, vaat);
        TabelaLinhas t(QStringLiteral("cdsFundeb"));
        Leitura leitura(conexao);
        // GeraQuadro2 takes no option argument and fills its own table, so it is checked apart
        // from the GeraQuadro rows.
        TEnsinoQ2::GeraQuadro2(leitura, parametros(qPrintable(dataFim), divisor), t);
        // Both complement rows are present even when no entry falls in the period; in that case
        // they carry 0.
        QCOMPARE(t.linhas(), 2);
        // The rows are checked in print order, not storage order, so VAAF (SEQ 22) must print
        // before VAAT (SEQ 23).
        const QVector<int> ordem = t.ordem();
        QCOMPARE(t.valor(ordem[0], QStringLiteral("QUADRO")).toInt(), 3);
        QCOMPARE(t.valor(ordem[0], QStringLiteral("SEQ")).toInt(), 22);
        QCOMPARE(t.texto(ordem[0], QStringLiteral("TITULO")), QStringLiteral("Complementação da União VAAF"));
        QCOMPARE(t.valor(ordem[0], QStringLiteral("ACUMULADO")), QVariant(vaaf));
        QCOMPARE(t.valor(ordem[1], QStringLiteral("QUADRO")).toInt(), 3);
        QCOMPARE(t.valor(ordem[1], QStringLiteral("SEQ")).toInt(), 23);
        QCOMPARE(t.texto(ordem[1], QStringLiteral("TITULO")), QStringLiteral("Complementação da União VAAT"));
        QCOMPARE(t.valor(ordem[1], QStringLiteral("ACUMULADO")), QVariant(vaat));
    }
};

QTEST_GUILESS_MAIN(TesteQuadro2)
#include "tst_quadro2.moc"
