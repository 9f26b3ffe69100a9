// Quadro 1 generator on a small journal built here.
#include "generators/TEnsinoQ1.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

// Each test builds its own table from the journal posted once in initTestCase. Nothing writes to
// the journal after setup, so every run reads the same entries, and the expectations below can be
// traced from those entries alone.
class TesteQuadro1 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // Runs Quadro 1 for January to March 2022 with the given divisor. Each call gets a new Leitura
    // and a new empty table, so no result from an earlier call is reused; duasExecucoesIguais
    // depends on this.
    TabelaLinhas gera(int divisor)
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"),
                                   divisor};
        TabelaLinhas t(QStringLiteral("cdsQ1"));
        Leitura leitura(conexao);
        TEnsinoQ1::GeraQuadro(leitura, p, t);
        return t;
    }
    // The code row of a section, or the total/heading row of a SEQ.
    static int linha(const TabelaLinhas &t, int quadro, int seq, const QString &codigo = {})
    {
        // Scans rows in storage order and returns the first one whose QUADRO, SEQ and RECEITA all
        // match. An empty codigo matches only rows with an empty RECEITA, which are the total and
        // heading rows. -1 means no row matched, so callers check it before reading amounts.
        for (int r = 0; r < t.linhas(); ++r)
            if (t.valor(r, QStringLiteral("QUADRO")).toInt() == quadro && t.valor(r, QStringLiteral("SEQ")).toInt() == seq
                && t.texto(r, QStringLiteral("RECEITA")) == codigo)
                return r;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q1.fdb"))));
        // Only the FPM code gets a name in RECTAB. That is why the FPM title ends with "Cota-Parte
        // do FPM", while the IPTU title stops right after "1113031101 - ".
        conexao.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES "
                                       "('1711.51.00.00', '1711510000', 'Cota-Parte do FPM')"));
        teste::DiarioTeste d(conexao);
        // IPTU: forecasts, collections in and after the period, an entry kind above 32
        d.lanca("2022-01-02", 1, "521110000", "1000.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-02-10", 10, "521210100", "200.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}})
            .lanca("2022-04-15", 10, "621200000", "0", "100.00", {{"CODRE", "1113031101"}})
            .lanca("2022-03-20", 33, "621200000", "0", "999.00", {{"CODRE", "1113031101"}})
            // ISS collected without a forecast, partly under entry kind 32, which still counts
            .lanca("2022-02-01", 10, "621200000", "0", "300.00", {{"CODRE", "1112500101"}})
            .lanca("2022-03-15", 32, "621200000", "0", "1.00", {{"CODRE", "1112500101"}})
            // deductions entered with either sign lower the collection by their magnitude:
            // on codes without any other row, and on a code that has one
            .lanca("2022-02-01", 10, "621320000", "0", "30.00", {{"CODRE", "1114511101"}})
            .lanca("2022-02-02", 10, "621390000", "12.00", "0", {{"CODRE", "1114512101"}})
            .lanca("2022-02-03", 10, "621390000", "10.00", "0", {{"CODRE", "1113031101"}})
            // a fine on IPTU counted only on 621200000...
            .lanca("2022-03-01", 10, "621200000", "0", "45.67", {{"CODRE", "1113031201"}})
            .lanca("2022-03-01", 10, "621210000", "0", "1.00", {{"CODRE", "1113031201"}})
            // FPM: revenue in section A, FUNDEB reductions in section B
            .lanca("2022-01-02", 1, "521110000", "5000.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "621200000", "0", "2500.00", {{"CODRE", "171151"}})
            .lanca("2022-01-02", 1, "521120101", "1000.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-02-10", 10, "521210301", "50.00", "0", {{"CODRE", "171151"}})
            .lanca("2022-03-10", 10, "621310100", "500.00", "0", {{"CODRE", "171151"}})
            // ICMS
            .lanca("2022-03-31", 10, "621200000", "0", "1234567.89", {{"CODRE", "17215001"}});
    }

    void linhasDaReceita()
    {
        const TabelaLinhas t = gera(1);
        auto valores = [&](int r) {
            return QList<double>{t.real(r, QStringLiteral("PREV_INICIAL")), t.real(r, QStringLiteral("PREV_ATUAL")),
                                 t.real(r, QStringLiteral("ACUMULADO"))};
        };
        const int iptu = linha(t, 1, 4, QStringLiteral("1113031101"));
        QVERIFY(iptu >= 0);
        // IPTU traced: the initial forecast is 1000, and the updated forecast is 1000 + 200 =
        // 1200. The collected amount is 800.50 less the 10.00 deduction, giving 790.5. The 100.00
        // dated after 31 March and the 999.00 under entry kind 33 are left out.
        QCOMPARE(valores(iptu), (QList<double>{1000.0, 1200.0, 790.5}));
        QCOMPARE(t.texto(iptu, QStringLiteral("TITULO")), QString(11, QLatin1Char(' ')) + QStringLiteral("1113031101 - "));
        QCOMPARE(valores(linha(t, 1, 4, QStringLiteral("1112500101"))), (QList<double>{0, 0, 301.0}));
        QCOMPARE(valores(linha(t, 1, 4, QStringLiteral("1114511101"))), (QList<double>{0, 0, -30.0}));
        QCOMPARE(valores(linha(t, 1, 4, QStringLiteral("1114512101"))), (QList<double>{0, 0, -12.0}));
        QCOMPARE(valores(linha(t, 1, 21, QStringLiteral("1113031201"))), (QList<double>{0, 0, 45.67}));
        // SEQ 3 adds its four code rows: 790.5 + 301 - 30 - 12 = 1049.5. SEQ 2 then adds the fine
        // line SEQ 20 (45.67, with the 1.00 on 621210000 not counted): 1049.5 + 45.67 = 1095.17.
        QCOMPARE(valores(linha(t, 1, 3)), (QList<double>{1000.0, 1200.0, 1049.5}));
        QCOMPARE(valores(linha(t, 1, 20)), (QList<double>{0, 0, 45.67}));
        QCOMPARE(valores(linha(t, 1, 2)), (QList<double>{1000.0, 1200.0, 1095.17}));
        // the same federal code once in each section, never merged
        const int fpmA = linha(t, 1, 32, QStringLiteral("171151"));
        QCOMPARE(valores(fpmA), (QList<double>{5000.0, 5000.0, 2500.0}));
        QVERIFY(t.texto(fpmA, QStringLiteral("TITULO")).endsWith(QStringLiteral("171151 - Cota-Parte do FPM")));
        // Section B's FPM row has 1000 initial and 1000 + 50 updated. The 500.00 debit on
        // 621310100 shows as -500.
        QCOMPARE(valores(linha(t, 2, 63, QStringLiteral("171151"))), (QList<double>{1000.0, 1050.0, -500.0}));
        // SEQ 30 adds FPM 2500 and ICMS 1234567.89, giving 1237067.89. SEQ 50 adds SEQ 2 and SEQ
        // 30: forecasts 1000 + 5000 and 1200 + 5000, collected 1095.17 + 1237067.89 = 1238163.06.
        QCOMPARE(valores(linha(t, 1, 30)), (QList<double>{5000.0, 5000.0, 1237067.89}));
        QCOMPARE(valores(linha(t, 1, 50)), (QList<double>{6000.0, 6200.0, 1238163.06}));
        QCOMPARE(valores(linha(t, 2, 61)), (QList<double>{1000.0, 1050.0, -500.0}));
        // headings stay empty; a line without codes totals 0
        for (int seq : {1, 60})
            QVERIFY(!t.valor(linha(t, seq == 1 ? 1 : 2, seq), QStringLiteral("PREV_INICIAL")).isValid());
        // SEQ 70 and SEQ 10 have no code rows beneath them, yet they still carry zero amounts;
        // only the headings checked above stay empty.
        QCOMPARE(valores(linha(t, 2, 70)), (QList<double>{0, 0, 0}));
        QCOMPARE(valores(linha(t, 1, 10)), (QList<double>{0, 0, 0}));
    }

    void ordemDeImpressao()
    {
        const TabelaLinhas t = gera(1);
        QList<int> seqs;
        for (int r : t.ordem())
            seqs << t.valor(r, QStringLiteral("SEQ")).toInt();
        // The four SEQ 4 rows are IPTU, ISS and the two deduction-only codes. SEQ 21 holds the
        // fine, SEQ 32 the FPM, SEQ 41 the ICMS and SEQ 63 FPM section B. The remaining SEQs are
        // total, heading or empty lines.
        QCOMPARE(seqs, (QList<int>{1, 2, 3, 4, 4, 4, 4, 10, 20, 21, 30, 31, 32, 40, 41, 50, 60, 61, 62, 63, 70}));
    }

    void divisorMil()
    {
        const TabelaLinhas t = gera(1000);
        // 1234567.89 / 1000 = 1234.56789, which is kept as 1234.57. The FPM row gives 2500 / 1000
        // = 2.5.
        QCOMPARE(t.real(linha(t, 1, 41, QStringLiteral("17215001")), QStringLiteral("ACUMULADO")), 1234.57);
        QCOMPARE(t.real(linha(t, 1, 32, QStringLiteral("171151")), QStringLiteral("ACUMULADO")), 2.5);
        // totals add the rounded row amounts: IPTU 0.80 - 0.01, ISS 0.30, ITBI -0.03 and -0.01
        QCOMPARE(t.real(linha(t, 1, 3), QStringLiteral("ACUMULADO")), 1.05);
    }

    void duasExecucoesIguais()
    {
        // Two independent runs are compared field by field over every column that campos() lists.
        // Any ordering or accumulation that depends on the run shows up here.
        const TabelaLinhas a = gera(1);
        const TabelaLinhas b = gera(1);
        QCOMPARE(a.linhas(), b.linhas());
        for (int r = 0; r < a.linhas(); ++r)
            for (const auto &c : a.campos())
                QCOMPARE(a.valor(r, c.nome), b.valor(r, c.nome));
    }
};

QTEST_GUILESS_MAIN(TesteQuadro1)
#include "tst_quadro1.moc"
