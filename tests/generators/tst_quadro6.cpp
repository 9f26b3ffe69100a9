// Quadro 6 generator on a small journal built here: the revenue base from Quadro 1, the 25 %
// minimum, expenditure from Quadro 3, financial gains from Quadro 2 and the FUNDEB retained and
// not returned from Quadro 5.
#include "generators/TEnsinoQ6.h"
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

// Holds the three tables that one run of TEnsinoQ6 fills. a has one row per revenue with its
// forecast in VALOR1 and its collection in VALOR2. b carries the 25 % minimum in the row with
// ORDEM 1. c has the application rows, looked up by ORDEM.
struct Quadro6 {
    TabelaLinhas a, b, c;
};

// Finds the row whose ORDEM equals ordem. A missing row gives the text "sem linha" instead of an
// invalid QVariant, so the isValid() checks fail on it instead of passing as if the row were NULL.
QVariant valor(const TabelaLinhas &t, int ordem, const char *campo)
{
    const int r = t.localiza({QStringLiteral("ORDEM")}, {ordem});
    return r < 0 ? QVariant(QStringLiteral("sem linha")) : t.valor(r, QString::fromLatin1(campo));
}

// An expense of function 12 at one stage: 622130100 committed, 622130300 liquidated, 622130400 paid.
void despesa(teste::DiarioTeste &d, const char *data, const char *conta, const char *v, const char *fonte,
             const char *subfuncao, const char *vinculo, const char *categoria)
{
    // The amount is posted as a debit with a zero credit under kind 10, and VINCODIGO is always
    // 000. Source group, earmarking group and economic category decide which rows of Quadro C take
    // the entry.
    d.lanca(data, 10, conta, "0", v,
            {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", subfuncao}, {"FONGRUPO", fonte}, {"VINGRUPO", vinculo},
             {"VINCODIGO", "000"}, {"CDCATEC", categoria}});
}

} // namespace

class TesteQuadro6 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // Runs all three generators against one Leitura with the same parameters, so a, b and c
    // describe the same period. fim must be quoted in the same form as the start literal. The last
    // field of ParametrosExecucao is 1, which leaves values undivided.
    Quadro6 gera(const char *fim)
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QString::fromLatin1(fim), 1};
        Quadro6 q;
        Leitura leitura(conexao);
        TEnsinoQ6::GeraQuadroA(leitura, p, q.a);
        TEnsinoQ6::GeraQuadroB(leitura, p, q.b);
        TEnsinoQ6::GeraQuadroC(leitura, p, q.c);
        return q;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every test function reads this one database and journal and differs only in the period
        // end it passes to gera.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q6.fdb"))));
        // The retention has a 6000 forecast and a 2800 debit on 621310100; it becomes a negative
        // collection in A and row 3 of C. The other three revenues collect 4000 + 6000 + 8000 =
        // 18000, and that sum is the base of every committed, liquidated and paid percentage.
        teste::DiarioTeste d(conexao);
        // the base: own tax, federal and state transfers; the retention to FUNDEB
        d.lanca("2022-01-02", 1, "521110000", "10000.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "4000.00", {{"CODRE", "1113031101"}})
            .lanca("2022-01-02", 1, "521110000", "20000.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "621200000", "0", "6000.00", {{"CODRE", "171151"}})
            .lanca("2022-01-02", 1, "521110000", "30000.00", "0", {{"CODRE", "17215001"}})
            .lanca("2022-03-10", 10, "621200000", "0", "8000.00", {{"CODRE", "17215001"}})
            .lanca("2022-01-02", 1, "521120101", "6000.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-02-10", 10, "621310100", "2800.00", "0", {{"CODRE", "171151"}})
            // FUNDEB transfers received: less than retained by February, more by March
            .lanca("2022-02-15", 10, "621200000", "0", "1000.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "4000.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            // financial gains on own resources of early-childhood and primary education
            .lanca("2022-03-10", 10, "621200000", "0", "45.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "01"}, {"VINGRUPO", "211"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "90.00",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "01"}, {"VINGRUPO", "221"}, {"VINCODIGO", "000"}})
            // appropriations of early-childhood and primary education
            .lanca("2022-01-02", 1, "522110100", "3000.00", "0",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "365"}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.3.90.39.00"}})
            .lanca("2022-01-02", 1, "522110100", "6000.00", "0",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.1.90.11.01"}});
        // These are posted only as paid, yet aplicacao finds the same amount committed and paid. A
        // paid entry therefore counts toward the earlier stages too.
        despesa(d, "2022-03-10", "622130400", "900.00", "01", "365", "200", "3.3.90.39.00");
        despesa(d, "2022-03-10", "622130400", "1800.00", "01", "361", "200", "3.1.90.11.01");
        // Because this category is left out, row 1 totals 1800 instead of 2300.
        despesa(d, "2022-03-10", "622130400", "500.00", "01", "361", "200", "3.1.90.01.01"); // retirement: left out
        // FUNDEB expenditure: 3000 committed, 800 liquidated, 500 paid
        despesa(d, "2022-03-10", "622130100", "2200.00", "02", "361", "261", "3.1.90.11.01");
        // The stages accumulate: committed is 2200 + 300 + 500 = 3000, liquidated is 300 + 500 =
        // 800 and paid is 500. Source 02 with earmarking 261 keeps these entries out of rows 1 and
        // 2.
        despesa(d, "2022-03-10", "622130300", "300.00", "02", "361", "261", "3.1.90.11.01");
        despesa(d, "2022-03-10", "622130400", "500.00", "02", "361", "261", "3.1.90.11.01");
    }

    void baseEMinimo()
    {
        const Quadro6 q = gera("'31.03.2022'");
        QCOMPARE(q.a.linhas(), 4);
        // Row 4 is the retention: its 6000 forecast, and its 2800 debit read as -2800.
        const QList<double> previsto = {10000, 20000, 30000, 6000}, arrecadado = {4000, 6000, 8000, -2800};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(q.a.real(r, QStringLiteral("VALOR1")), previsto[r]);
            QCOMPARE(q.a.real(r, QStringLiteral("VALOR2")), arrecadado[r]); // the retention keeps its sign
        }
        // 15000 is 25 % of the 60000 forecast in the first three rows of A, and 4500 is 25 % of
        // the 18000 collected there. The retention row does not lower either base.
        QCOMPARE(valor(q.b, 1, "VALOR1").toDouble(), 15000.0);
        QCOMPARE(valor(q.b, 1, "VALOR2").toDouble(), 4500.0);
    }

    void ordemDasLinhas()
    {
        const Quadro6 q = gera("'31.03.2022'");
        QList<int> ordens;
        for (int r = 0; r < q.c.linhas(); ++r)
            ordens << q.c.valor(r, QStringLiteral("ORDEM")).toInt();
        // The order is fixed by the generator, not by ORDEM: each base row comes before the rows
        // derived from it.
        QCOMPARE(ordens, (QList<int>{2, 1, 3, 20, 10, 25, 31, 30, 32}));
    }

    void aplicacao()
    {
        const Quadro6 q = gera("'31.03.2022'");
        // PAGO equals EMPENHADO for each of these rows. The percentage is committed over the 18000
        // collected: 900 gives 5.0, 2800 gives 15.56 after rounding, 45 gives 0.25. Rows 31 and 30
        // are rows 2 and 1 less the gains of earmarkings 211 and 221: 900 - 45 = 855 and 1800 - 90
        // = 1710.
        const struct {
            int ordem;
            double empenhado, empenhadoPer;
        } linhas[] = {{2, 900, 5.0},    {1, 1800, 10.0}, {3, 2800, 15.56}, {20, 45, 0.25},
                      {10, 90, 0.5},    {31, 855, 4.75}, {30, 1710, 9.5}};
        for (const auto &l : linhas) {
            QCOMPARE(valor(q.c, l.ordem, "EMPENHADO").toDouble(), l.empenhado);
            QCOMPARE(valor(q.c, l.ordem, "PAGO").toDouble(), l.empenhado);
            QCOMPARE(valor(q.c, l.ordem, "EMPENHADO_PER").toDouble(), l.empenhadoPer);
        }
        QCOMPARE(valor(q.c, 2, "DOTACAO").toDouble(), 3000.0);
        // The appropriation percentage is taken over the 60000 forecast instead: 6000 / 60000
        // gives 10.0.
        QCOMPARE(valor(q.c, 1, "DOTACAO_PER").toDouble(), 10.0);
        QCOMPARE(valor(q.c, 3, "DOTACAO").toDouble(), 6000.0); // the forecast retention, positive
        // The gain, not-applied and net rows carry no appropriation, so DOTACAO stays NULL on each
        // of them.
        for (int ordem : {20, 10, 25, 31, 30, 32})
            QVERIFY(!valor(q.c, ordem, "DOTACAO").isValid());
    }

    // The FUNDEB retained and not returned: after a gain the retentions, after a loss the transfers
    // received, each beyond the FUNDEB expenditure of the stage (none when the expenditure reaches it).
    void fundebRetidoNaoAplicado_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QList<double>>("naoAplicado"); // committed, liquidated, paid
        QTest::addColumn<QList<double>>("liquido");
        // At the later end, 5000 has been received against 2800 retained, which is a gain, so the
        // retentions are used. Not applied is 2800 less each FUNDEB stage, floored at zero: 2800 -
        // 3000 gives 0, 2800 - 800 = 2000, 2800 - 500 = 2300. Row 32 is row 3 less row 25: 2800,
        // 800, 500.
        QTest::newRow("ganho: retenções") << "'31.03.2022'" << QList<double>{0, 2000, 2300} << QList<double>{2800, 800, 500};
        // At the earlier end only 1000 has been received against 2800 retained, a loss, so the
        // 1000 received is used. No FUNDEB expense exists yet, so every stage is 1000, and row 32
        // is 2800 - 1000 = 1800.
        QTest::newRow("perda: recebido") << "'28.02.2022'" << QList<double>{1000, 1000, 1000}
                                         << QList<double>{1800, 1800, 1800};
    }
    void fundebRetidoNaoAplicado()
    {
        QFETCH(QString, fim);
        QFETCH(QList<double>, naoAplicado);
        QFETCH(QList<double>, liquido);
        const Quadro6 q = gera(qPrintable(fim));
        const char *estagios[] = {"EMPENHADO", "LIQUIDADO", "PAGO"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(valor(q.c, 25, estagios[i]).toDouble(), naoAplicado[i]);
            QCOMPARE(valor(q.c, 32, estagios[i]).toDouble(), liquido[i]);
        }
    }

    // Nothing collected by the end of January: the forecasts give the appropriation percentages, the
    // other percentages stay NULL.
    void semArrecadacao()
    {
        const Quadro6 q = gera("'31.01.2022'");
        // 3000 / 60000 still gives 5.0 because the appropriation percentage rests on the forecast,
        // not on collections.
        QCOMPARE(valor(q.c, 2, "DOTACAO_PER").toDouble(), 5.0);
        for (int ordem : {2, 1, 3, 31})
            for (const char *c : {"EMPENHADO_PER", "LIQUIDADO_PER", "PAGO_PER"})
                QVERIFY2(!valor(q.c, ordem, c).isValid(), c);
        // The collected base is zero here. That is why the stage percentages checked above are
        // NULL while the appropriation percentage is not.
        QCOMPARE(valor(q.b, 1, "VALOR2").toDouble(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TesteQuadro6)
#include "tst_quadro6.moc"
