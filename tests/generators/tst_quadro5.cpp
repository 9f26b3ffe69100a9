// Quadro 5 generator on a small journal built here: FUNDEB revenues and retentions (through
// Quadros 1 and 2), expenses, deductions and net lines (through Quadro 3), the VAAT complement.
#include "generators/TEnsinoQ5.h"
#include "firebird/FbConexao.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

// Holds what one run of `gera` produces: the five tables of one statement, plus the VAAT
// complement collected up to the period's end.
struct Quadro5 {
    TabelaLinhas a, b, c, d, e;
    double vaat = 0;
};

// A value of the row of `ordem`; NULL stays an invalid QVariant.
QVariant valor(const TabelaLinhas &t, int ordem, const char *campo)
{
    // A missing ORDEM yields a non-null string rather than an invalid QVariant, so the
    // `!isValid()` checks below fail on a missing row instead of passing by accident.
    const int r = t.localiza({QStringLiteral("ORDEM")}, {ordem});
    return r < 0 ? QVariant(QStringLiteral("sem linha")) : t.valor(r, QString::fromLatin1(campo));
}

// An expense entry of function 12 paid in full (committed, liquidated and paid).
teste::DiarioTeste &paga(teste::DiarioTeste &d, const char *data, const char *valor, const char *fonte,
                         const char *subfuncao, const char *vinculo, const char *codigo, const char *categoria)
{
    // Posts the whole amount as a credit to 622130400 with event 10, so one entry counts as
    // committed, liquidated and paid. It returns the journal so calls can chain.
    return d.lanca(data, 10, "622130400", "0", valor,
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", subfuncao}, {"FONGRUPO", fonte}, {"VINGRUPO", vinculo},
                    {"VINCODIGO", codigo}, {"CDCATEC", categoria}});
}

} // namespace

// Every slot reads the single journal that initTestCase writes, so each expected number is a sum
// over all the entries posted there.
class TesteQuadro5 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Opened once in initTestCase. Each generation creates its own Leitura over it.
    fb::Conexao conexao;

    // Generates A to E in statement order within one Leitura, then reads the VAAT collected within
    // that same run.
    Quadro5 gera(const char *fim, int divisor = 1)
    {
        // `fim` must already carry the quotes of a Firebird date literal, as in "'31.03.2022'". A
        // divisor of 1000 puts every amount in thousands.
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QString::fromLatin1(fim),
                                   divisor};
        Quadro5 q;
        Leitura leitura(conexao);
        TEnsinoQ5::GeraQuadroA(leitura, p, q.a);
        TEnsinoQ5::GeraQuadroB(leitura, p, q.b);
        TEnsinoQ5::GeraQuadroC(leitura, p, q.c);
        TEnsinoQ5::GeraQuadroD(leitura, p, q.d);
        TEnsinoQ5::GeraQuadroE(leitura, p, q.e);
        q.vaat = TEnsinoQ5::ARRECADADO_VAAT(leitura, p).numero();
        return q;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Creates a fresh database file in the test folder, then posts the whole journal that
        // every slot below checks.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q5.fdb"))));
        teste::DiarioTeste d(conexao);
        // FUNDEB transfers and financial investments (Quadro 2, lines 3 and 4)
        d.lanca("2022-01-02", 1, "521110000", "20000.00", "0",
                {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-02-10", 10, "621200000", "0", "100.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "9900.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-01-02", 1, "521110000", "500.00", "0",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "234.57",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            // retentions to the fund (Quadro 1, line 61), entered as debits
            .lanca("2022-01-02", 1, "521120101", "3000.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-02-10", 10, "621310100", "100.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "621310100", "1134.56", "0", {{"CODRE", "171151"}})
            // the VAAT complement collected (Quadro 2, row 23)
            .lanca("2022-03-10", 10, "621200000", "0", "1000.00",
                   {{"CODRE", "17155001"}, {"FONGRUPO", "05"}, {"VINGRUPO", "260"}, {"VINCODIGO", "702"}})
            // appropriation and expenses of teaching staff
            .lanca("2022-01-02", 1, "522110100", "10000.00", "0",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"},
                    {"VINCODIGO", "000"}, {"CDCATEC", "3.1.90.11.01"}});
        // The only expense paid by 31 January, which is why semReceitaSemPercentuais expects 42.00
        // on row 2.
        paga(d, "2022-01-20", "42.00", "02", "361", "261", "000", "3.1.90.11.01");
        paga(d, "2022-03-10", "6000.00", "02", "361", "261", "000", "3.1.90.11.01");
        paga(d, "2022-03-10", "200.00", "02", "361", "261", "000", "3.1.90.01.01"); // retirement: row 10
        paga(d, "2022-03-10", "100.00", "02", "361", "261", "000", "3.1.90.03.01"); // pension: row 11
        paga(d, "2022-03-10", "50.00", "02", "361", "261", "000", "3.1.90.91.10");  // element 91: row 12 only
        // other expenses
        paga(d, "2022-03-10", "1500.10", "05", "365", "262", "000", "3.3.90.39.00");
        paga(d, "2022-03-10", "300.00", "02", "361", "263", "000", "3.1.90.01.01"); // group 263: never deducted
        paga(d, "2022-03-10", "70.00", "05", "361", "262", "000", "3.1.90.01.01");  // row 20
        paga(d, "2022-03-10", "999.00", "02", "361", "262", "000", "3.3.71.39.00"); // modality 71: left out
        // VAAT applications, subfunction 122 (outside table C)
        paga(d, "2022-03-10", "400.00", "05", "122", "260", "702", "4.4.90.52.00");
        paga(d, "2022-03-10", "23.00", "05", "122", "261", "002", "4.4.90.52.00");
        paga(d, "2022-03-10", "77.00", "05", "122", "260", "002", "4.4.90.52.00"); // pair not of the VAAT
        paga(d, "2022-03-10", "11.00", "05", "122", "261", "702", "4.4.90.52.00"); // pair not of the VAAT
        paga(d, "2022-03-10", "250.00", "05", "122", "262", "002", "3.3.90.39.00");
    }

    void receitasEMinimos()
    {
        const Quadro5 q = gera("'31.03.2022'");
        // Four rows, with no ORDEM 3. Row 4 is rows 1 and 2 added (collected 10000 + 234.57 =
        // 10234.57), and row 5 is 70% of row 4: 10234.57 × 0.7 = 7164.199, which rounds to
        // 7164.20.
        QCOMPARE(q.a.linhas(), 4);
        const QList<int> ordens = {1, 2, 4, 5};
        const QList<QList<double>> esperado = {{20000, 10000}, {500, 234.57}, {20500, 10234.57}, {14350, 7164.2}};
        for (int i = 0; i < ordens.size(); ++i) {
            QCOMPARE(valor(q.a, ordens[i], "VALOR1").toDouble(), esperado[i][0]);
            QCOMPARE(valor(q.a, ordens[i], "VALOR2").toDouble(), esperado[i][1]);
        }
        QCOMPARE(valor(q.a, 5, "TITULO").toString(), QStringLiteral("MAGISTÉRIO (70%)"));
    }

    // The end of the period drives the results. The retentions are 100 by February and 1234.56
    // (100 + 1134.56) by March. The amount received is the FUNDEB transfer collected: 0, then 100,
    // then 10000.
    void retencoesEResultado_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<double>("recebido");
        QTest::addColumn<double>("retido");
        QTest::addColumn<double>("diferenca");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("ganho") << "'31.03.2022'" << 10000.0 << 1234.56 << 8765.44 << "Recebido - Retido: (GANHO)";
        // A difference of exactly zero still carries the PERDA caption, so GANHO needs received
        // strictly greater than retained.
        QTest::newRow("zero é perda") << "'28.02.2022'" << 100.0 << 100.0 << 0.0 << "Recebido - Retido: (PERDA)";
        QTest::newRow("perda") << "'31.01.2022'" << 0.0 << 0.0 << 0.0 << "Recebido - Retido: (PERDA)";
    }
    void retencoesEResultado()
    {
        QFETCH(QString, fim);
        QFETCH(double, recebido);
        QFETCH(double, retido);
        QFETCH(double, diferenca);
        QFETCH(QString, legenda);
        const Quadro5 q = gera(qPrintable(fim));
        // The three rows are: retentions, received against retained, and the result. For March the
        // result is 10000 − 1234.56 = 8765.44.
        QCOMPARE(q.b.linhas(), 3);
        QCOMPARE(valor(q.b, 1, "VALOR1").toDouble(), 3000.0); // the forecast's magnitude
        QCOMPARE(valor(q.b, 1, "VALOR2").toDouble(), retido);
        QCOMPARE(valor(q.b, 2, "VALOR1").toDouble(), recebido);
        QCOMPARE(valor(q.b, 2, "VALOR2").toDouble(), retido);
        QCOMPARE(valor(q.b, 3, "VALOR2").toDouble(), diferenca);
        QCOMPARE(valor(q.b, 3, "COLUNA2").toString(), legenda);
        // The result row fills only its second pair of columns; the first pair stays NULL.
        QVERIFY(!valor(q.b, 3, "VALOR1").isValid());
        QVERIFY(!valor(q.b, 3, "COLUNA1").isValid());
    }

    void despesasDeducoesELiquidas()
    {
        const Quadro5 q = gera("'31.03.2022'");
        const struct {
            int ordem;
            double empenhado;
        } linhas[] = {{1, 8212.10}, {2, 6342.0}, {3, 1870.10}, {10, 200.0}, {11, 100.0}, {12, 50.0},
                      {20, 70.0},   {21, 0.0},   {22, 0.0},    {30, 7842.10}, {31, 6042.0}, {32, 1800.10}};
        // Twelve rows in all. Row 2 is 42 + 6000 + 200 + 100 = 6342 and row 3 is 1500.10 + 300 +
        // 70 = 1870.10. The 50.00 of element 91 and the 999.00 of modality 71 stay out of both.
        // Row 1 is their sum, 8212.10.
        QCOMPARE(q.c.linhas(), int(std::size(linhas)));
        for (const auto &l : linhas) {
            QCOMPARE(valor(q.c, l.ordem, "EMPENHADO").toDouble(), l.empenhado);
            QCOMPARE(valor(q.c, l.ordem, "PAGO").toDouble(), l.empenhado);
            // The execution percentages divide by the revenue collected in table A row 4
            // (10234.57). For example, 6342 / 10234.57 × 100 = 61.97.
            QCOMPARE(valor(q.c, l.ordem, "EMPENHADO_PER").toDouble(), Arredonda(2, l.empenhado / 10234.57 * 100));
            // deduction and net lines have no appropriation
            QCOMPARE(valor(q.c, l.ordem, "DOTACAO").isValid(), l.ordem <= 3);
        }
        // Only the 10000.00 appropriation exists, all of it for teaching staff. The "other" line
        // therefore shows 0.00 rather than NULL.
        QCOMPARE(valor(q.c, 1, "DOTACAO").toDouble(), 10000.0);
        // The appropriation percentage divides by the forecast total of table A instead: 10000 /
        // 20500 × 100 = 48.78.
        QCOMPARE(valor(q.c, 2, "DOTACAO_PER").toDouble(), 48.78);
        QCOMPARE(valor(q.c, 3, "DOTACAO").toDouble(), 0.0);
    }

    // Nothing collected by the end of January: the amounts print, every percentage stays NULL.
    void semReceitaSemPercentuais()
    {
        const Quadro5 q = gera("'31.01.2022'");
        for (int ordem : {1, 2, 4, 5}) {
            QVERIFY(valor(q.a, ordem, "VALOR1").toDouble() > 0); // the forecast exists
            QCOMPARE(valor(q.a, ordem, "VALOR2").toDouble(), 0.0);
        }
        QCOMPARE(valor(q.c, 2, "EMPENHADO").toDouble(), 42.0);
        for (int ordem : {1, 2, 30, 31})
            for (const char *c : {"EMPENHADO_PER", "LIQUIDADO_PER", "PAGO_PER"})
                QVERIFY2(!valor(q.c, ordem, c).isValid(), c);
        QVERIFY(valor(q.c, 2, "DOTACAO_PER").isValid()); // the forecast exists
        // The VAAT complement is collected only in March, so by January its base is zero and table
        // D's percentage is NULL.
        QCOMPARE(q.vaat, 0.0);
        QVERIFY(!valor(q.d, 1, "EMPENHADO_PER").isValid());
    }

    void complementacaoVaat()
    {
        const Quadro5 q = gera("'31.03.2022'");
        // Only the 05/260/702 revenue counts here, and it is the base of tables D and E.
        QCOMPARE(q.vaat, 1000.0);
        QCOMPARE(q.d.linhas(), 1);
        // 400 (group 260, code 702) + 23 (group 261, code 002). The two crossed pairs, 77 and 11,
        // stay out.
        QCOMPARE(valor(q.d, 1, "EMPENHADO").toDouble(), 423.0);
        QCOMPARE(valor(q.d, 1, "EMPENHADO_PER").toDouble(), 42.3);
        // infant and related education takes the capital expenses of its subfunctions too
        QCOMPARE(valor(q.e, 1, "PAGO").toDouble(), 673.0);
        // 673 / 1000 × 100 = 67.3, over the VAAT collected.
        QCOMPARE(valor(q.e, 1, "PAGO_PER").toDouble(), 67.3);
        QCOMPARE(valor(q.e, 1, "TITULO").toString(), QStringLiteral("Complementação da União VAAT"));
    }

    // Every amount in thousands; the bases of the percentages are the rounded thousands.
    void emMilhares()
    {
        const Quadro5 q = gera("'31.03.2022'", 1000);
        // 10234.57 / 1000 = 10.23457, rounded to 10.23.
        QCOMPARE(valor(q.a, 4, "VALOR2").toDouble(), 10.23);
        QCOMPARE(valor(q.c, 2, "EMPENHADO").toDouble(), 6.34);
        // The base is the rounded 10.23 and not 10.23457, so the result differs from the
        // percentage computed in reais.
        QCOMPARE(valor(q.c, 2, "EMPENHADO_PER").toDouble(), Arredonda(2, 6.34 / 10.23 * 100));
        // 8765.44 / 1000, rounded: 8.77.
        QCOMPARE(valor(q.b, 3, "VALOR2").toDouble(), 8.77);
    }

    // Table C's percentages come from table A of the same run, also when C runs alone.
    void despesasSemAntesAsReceitas()
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"),
                                   1};
        // A table C generated with no A before it in the run.
        TabelaLinhas c;
        {
            // The inner scope ends this Leitura before the check, so the result cannot depend on
            // anything the run keeps afterwards.
            Leitura leitura(conexao);
            TEnsinoQ5::GeraQuadroC(leitura, p, c);
        }
        // The same 10234.57 base as the full run, which shows that C obtains table A's revenue on
        // its own.
        QCOMPARE(valor(c, 2, "EMPENHADO_PER").toDouble(), Arredonda(2, 6342.0 / 10234.57 * 100));
    }
};

// Runs the suite without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TesteQuadro5)
#include "tst_quadro5.moc"
