// Quadro 4 generator on a small journal built here: two managing units, accounts of every kind of
// block 1 and the control accounts of block 2.
#include "generators/TEnsinoQ4.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

// Shares one database built in initTestCase across slots; each slot regenerates Quadro 4 through
// gera, or calls the generator directly with another end date.
class TesteQuadro4 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // Runs the Quadro 4 generator for 2022 up to the end of March. The start date is a parameter
    // only so that dataInicialSemEfeito can show it changes nothing.
    TabelaLinhas gera(int divisor, const char *inicio = "'01.01.2022'")
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QString::fromLatin1(inicio), QStringLiteral("'31.03.2022'"),
                                 divisor};
        TabelaLinhas t(QStringLiteral("cdsQ4"));
        Leitura leitura(conexao);
        TEnsinoQ4::GeraQuadro(leitura, p, t);
        return t;
    }
    // The row of an account (block 1) or of a source group (block 2) in a section.
    static int linha(const TabelaLinhas &t, int seq, int ug, const QString &conta, const QString &fonte)
    {
        // Linear scan that returns the first row matching section, unit, account and source, or
        // -1. Block-1 rows are looked up with an empty source, and block-2 rows without an account
        // with an empty account.
        for (int r = 0; r < t.linhas(); ++r)
            if (t.valor(r, QStringLiteral("SEQ")).toInt() == seq && t.valor(r, QStringLiteral("UG")).toInt() == ug
                && t.texto(r, QStringLiteral("CONTA")) == conta && t.texto(r, QStringLiteral("FONGRUPO")) == fonte)
                return r;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Creates the database file in the temporary folder and connects; everything below writes
        // into it.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q4.fdb"))));
        // Unit 1 has ADM 'D' and unit 2 ADM 'I'. DESCON gives each account its earmarking, bank,
        // agency and RECUR (shown later as CONTANOME): 2002 and 3001 are 200/003, 2003 is 100/001,
        // and 1002, 2004 and 3002 are booked by unit 2 below.
        for (const char *sql : {
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (1, 'PREFEITURA MUNICIPAL', 'D')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (2, 'AUTARQUIA DE ENSINO', 'I')",
                 "INSERT INTO VINCODIGO VALUES ('220', '001', 'FUNDEB 70%')",
                 "INSERT INTO VINCODIGO VALUES ('200', '001', 'ENSINO - RECURSOS PRÓPRIOS')",
                 "INSERT INTO VINCODIGO VALUES ('200', '003', 'ENSINO - OUTROS')",
                 "INSERT INTO FONGRUPO VALUES ('01', 'TESOURO')",
                 "INSERT INTO FONGRUPO VALUES ('02', 'TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS')",
                 "INSERT INTO FONGRUPO VALUES ('91', 'TESOURO - EXERCÍCIOS ANTERIORES')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('1001', '200', '001', NULL, NULL, 'CAIXA')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2001', '220', '001', '001', '1234-5', '0220001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2002', '200', '003', '104', '0001', '0200003')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2003', '100', '001', '104', '0001', '0100001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('3001', '200', '003', '001', '1234-5', '0200003')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO) VALUES ('1002', '220', '001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO) VALUES ('2004', '220', '001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO) VALUES ('3002', '220', '001')",
             })
            conexao.executa(QString::fromUtf8(sql));

        // lanca returns the journal helper, so entries chain; each call writes date, IE, account,
        // debit, credit and the named columns.
        teste::DiarioTeste d(conexao);
        // Unit 2 (indirect administration) first: the print order puts it after unit 1.
        // Cash: opened and spent to zero; bank: overdrawn opening; fund: movement only.
        d.lanca("2022-01-01", 1, "111110100", "10.00", "0", {{"UG", 2}, {"CONTA", "1002"}})
            .lanca("2022-02-01", 10, "111110100", "0", "10.00", {{"UG", 2}, {"CONTA", "1002"}})
            .lanca("2022-01-01", 1, "111113000", "0", "50.00", {{"UG", 2}, {"CONTA", "2004"}})
            .lanca("2022-02-01", 10, "111115001", "200.00", "0", {{"UG", 2}, {"CONTA", "3002"}});
        // Unit 1. Cash with a small opening and no movement.
        d.lanca("2022-01-01", 1, "111110100", "4.00", "0", {{"UG", 1}, {"CONTA", "1001"}})
            // Bank, earmarked through DESCON: kinds up to 3 open, 4 to 32 move; kind 33, an entry
            // after the period and an entry with an earmarking of its own outside education are out.
            .lanca("2022-01-01", 1, "111110200", "1000.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-01-01", 3, "111110200", "0", "100.00", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-02-10", 4, "111110200", "500.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-03-15", 10, "111110200", "0", "300.25", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-03-16", 33, "111110200", "999.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-04-05", 10, "111110200", "777.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-03-17", 10, "111110200", "55.00", "0",
                   {{"UG", 1}, {"CONTA", "2001"}, {"VINGRUPO", "100"}, {"VINCODIGO", "001"}})
            // 200/003 leaves the banks, not the savings; a non-education account leaves everything
            .lanca("2022-02-01", 10, "111110601", "120.00", "0", {{"UG", 1}, {"CONTA", "2002"}})
            .lanca("2022-01-01", 1, "111115002", "250.00", "0", {{"UG", 1}, {"CONTA", "3001"}})
            .lanca("2022-02-01", 10, "111113000", "80.00", "0", {{"UG", 1}, {"CONTA", "2003"}})
            // Block 2, current year: credits open and come in, debits go out; source 06 is out.
            .lanca("2022-01-01", 1, "821110100", "0", "800.00",
                   {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-01-20", 2, "821110100", "0", "100.00",
                   {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-20", 10, "821110100", "300.00", "0",
                   {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-21", 10, "821120101", "0", "60.00", {{"UG", 1}, {"FONGRUPO", "02"}, {"CONTA", "2001"}})
            .lanca("2022-02-22", 10, "821110100", "0", "999.00",
                   {{"UG", 1}, {"FONGRUPO", "06"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            // Block 2, earlier years: the opening is debits - credits; source 96 is out.
            .lanca("2022-01-01", 1, "821110200", "70.00", "0",
                   {{"UG", 1}, {"FONGRUPO", "91"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-01-01", 0, "821110200", "0", "20.00",
                   {{"UG", 1}, {"FONGRUPO", "91"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-01", 2, "821110200", "0", "40.00",
                   {{"UG", 1}, {"FONGRUPO", "91"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-02", 10, "821110200", "15.00", "0",
                   {{"UG", 1}, {"FONGRUPO", "91"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-03", 10, "821110200", "0", "33.00",
                   {{"UG", 1}, {"FONGRUPO", "96"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}});
    }

    // Each row names the divisor, the section (SEQ), the unit and the account or source to find,
    // with the amounts and side letters expected.
    void linhas_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("seq");
        QTest::addColumn<int>("ug");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QList<double>>("valores"); // SALDO_ANT, ENTRADAS, SAIDAS, SALDO
        QTest::addColumn<QString>("letras");        // TIPOANT, TIPO

        using V = QList<double>;
        // Cash 1001: an opening debit of 4 and no movement.
        QTest::newRow("caixa sem movimento") << 1 << 1 << 1 << "1001" << "" << V{4, 0, 0, 4} << "DD";
        // 4 / 1000 = 0.004 rounds to 0 in every column, and the letters expected are D before and
        // C after.
        QTest::newRow("caixa em milhares") << 1000 << 1 << 1 << "1001" << "" << V{0, 0, 0, 0} << "DC";
        // Opening = IE 1 debit 1000 - IE 3 credit 100 = 900; inflow is the IE 4 debit 500 and
        // outflow the IE 10 credit 300.25, so closing = 900 + 500 - 300.25 = 1099.75. The IE 33
        // 999, the April 777 and the 55 carrying earmarking 100/001 count nowhere.
        QTest::newRow("banco: tipos e datas") << 1 << 2 << 1 << "2001" << "" << V{900, 500, 300.25, 1099.75} << "DD";
        // The same totals divided by 1000 and rounded to two decimals: 0.30025 gives 0.3 and
        // 1.09975 gives 1.1.
        QTest::newRow("banco em milhares") << 1000 << 2 << 1 << "2001" << "" << V{0.9, 0.5, 0.3, 1.1} << "DD";
        // Savings 3001 is earmarked 200/003 like bank 2002, yet it keeps its 250 row, while 2002's
        // 120 yields none.
        QTest::newRow("poupança 200/003") << 1 << 3 << 1 << "3001" << "" << V{250, 0, 0, 250} << "DD";
        // Unit 2 cash: an opening debit of 10, an IE 10 credit of 10 as outflow, closing at 0.
        QTest::newRow("caixa zerado") << 1 << 1 << 2 << "1002" << "" << V{10, 0, 10, 0} << "DC";
        // An opening credit of 50 gives a negative balance of -50, marked C on both sides.
        QTest::newRow("banco devedor") << 1 << 2 << 2 << "2004" << "" << V{-50, 0, 0, -50} << "CC";
        // Fund 3002 has only an IE 10 debit of 200, so it opens at 0 and takes the 200 as inflow.
        QTest::newRow("fundo sem abertura") << 1 << 4 << 2 << "3002" << "" << V{0, 200, 0, 200} << "CD";
        // Block 2 reverses the sides: the IE 1 credit of 800 opens, the IE 2 credit of 100 comes
        // in and the IE 10 debit of 300 goes out, so 800 + 100 - 300 = 600. Source 06's 999 is not
        // added.
        QTest::newRow("exercício, fonte 01") << 1 << 6 << 1 << "" << "01" << V{800, 100, 300, 600} << "DD";
        // The 60 credit on source 02 carries account 2001, so it forms its own row under that
        // account, all of it inflow.
        QTest::newRow("exercício, só entradas") << 1 << 6 << 1 << "2001" << "02" << V{0, 60, 0, 60} << "CD";
        // Earlier years: opening = IE 1 debit 70 - IE 0 credit 20 = 50; the IE 2 credit of 40
        // comes in and the IE 10 debit of 15 goes out, so 50 + 40 - 15 = 75. Source 96's 33 is not
        // counted.
        QTest::newRow("anteriores, fonte 91") << 1 << 7 << 1 << "" << "91" << V{50, 40, 15, 75} << "DD";
    }
    void linhas()
    {
        QFETCH(int, divisor);
        QFETCH(int, seq);
        QFETCH(int, ug);
        QFETCH(QString, conta);
        QFETCH(QString, fonte);
        QFETCH(QList<double>, valores);
        QFETCH(QString, letras);
        // Regenerates with the row's divisor; a missing row fails at the QVERIFY below.
        const TabelaLinhas t = gera(divisor);
        const int r = linha(t, seq, ug, conta, fonte);
        QVERIFY(r >= 0);
        QCOMPARE((QList<double>{t.real(r, QStringLiteral("SALDO_ANT")), t.real(r, QStringLiteral("ENTRADAS")),
                                t.real(r, QStringLiteral("SAIDAS")), t.real(r, QStringLiteral("SALDO"))}),
                 valores);
        QCOMPARE(t.texto(r, QStringLiteral("TIPOANT")) + t.texto(r, QStringLiteral("TIPO")), letras);
        // QUADRO is 1 for SEQ up to 5 and 2 above; the data here uses sections 1 to 4, 6 and 7.
        QCOMPARE(t.valor(r, QStringLiteral("QUADRO")).toInt(), seq <= 5 ? 1 : 2);
    }

    // Compares twelve text columns for a block-1 row of each unit and for one block-2 row.
    void camposDescritivos()
    {
        const TabelaLinhas t = gera(1);
        auto campos = [&](int r) {
            QStringList v;
            for (const char *c : {"ADM", "NOMEEMPRESA", "GRUPO", "TITULO", "VINGRUPO", "VINCODIGO", "VINCODIGONOME",
                                  "BANCO", "AGENCIA", "CONTANOME", "FONGRUPO", "FONGRUPODESC"})
                v << t.texto(r, QString::fromLatin1(c));
            return v;
        };
        // the journal row has no earmarking: the account's is taken
        QCOMPARE(campos(linha(t, 2, 1, QStringLiteral("2001"), {})),
                 (QStringList{"D", "PREFEITURA MUNICIPAL", "DISPONIBILIDADES", "BANCOS", "220", "001", "FUNDEB 70%",
                              "001", "1234-5", "0220001", "", ""}));
        // Unit 2 row: ADM and company name come from TABEMPRESA, and a fund with no bank data
        // leaves BANCO, AGENCIA and CONTANOME empty.
        QCOMPARE(campos(linha(t, 4, 2, QStringLiteral("3002"), {})),
                 (QStringList{"I", "AUTARQUIA DE ENSINO", "APLICAÇÕES FINANCEIRAS", "FUNDO DE APLICAÇÃO FINANCEIRA",
                              "220", "001", "FUNDEB 70%", "", "", "", "", ""}));
        // Block-2 row: no account fields, and the source group comes with its FONGRUPO
        // description.
        QCOMPARE(campos(linha(t, 7, 1, {}, QStringLiteral("91"))),
                 (QStringList{"D", "PREFEITURA MUNICIPAL", "DE EXERCÍCIOS ANTERIORES", "", "220", "001", "FUNDEB 70%",
                              "", "", "", "91", "TESOURO - EXERCÍCIOS ANTERIORES"}));
        // Block-1 rows leave FONGRUPO null, not just empty.
        QVERIFY(!t.valor(linha(t, 1, 1, QStringLiteral("1001"), {}), QStringLiteral("FONGRUPO")).isValid());
    }

    // Banks of 200/003, accounts outside education and sources 06 and 96 yield no rows; the
    // print order takes the managing unit first, then the section.
    void linhasEOrdem()
    {
        // Nine rows are expected. Bank 2002 (200/003), account 2003 and sources 06 and 96 are
        // absent, and unit 2's rows follow unit 1's although they were booked first.
        const TabelaLinhas t = gera(1);
        QStringList ordem;
        for (int r : t.ordem())
            ordem << QStringLiteral("%1/%2/%3%4")
                         .arg(t.valor(r, QStringLiteral("UG")).toInt())
                         .arg(t.valor(r, QStringLiteral("SEQ")).toInt())
                         .arg(t.texto(r, QStringLiteral("CONTA")), t.texto(r, QStringLiteral("FONGRUPO")));
        QCOMPARE(ordem, (QStringList{"1/1/1001", "1/2/2001", "1/3/3001", "1/6/01", "1/6/200102", "1/7/91", "2/1/1002",
                                     "2/2/2004", "2/4/3002"}));
    }

    // A March start instead of January must change neither the row count nor any field of any row.
    void dataInicialSemEfeito()
    {
        const TabelaLinhas a = gera(1, "'01.01.2022'");
        const TabelaLinhas b = gera(1, "'01.03.2022'");
        QCOMPARE(a.linhas(), b.linhas());
        for (int r = 0; r < a.linhas(); ++r)
            for (const auto &c : a.campos())
                QCOMPARE(a.valor(r, c.nome), b.valor(r, c.nome));
    }

    // The end date bounds both the opening and the movement.
    void dataFinal()
    {
        // With the period ending in January, only January entries count.
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.01.2022'"),
                                   1};
        TabelaLinhas t(QStringLiteral("cdsQ4"));
        Leitura leitura(conexao);
        TEnsinoQ4::GeraQuadro(leitura, p, t);
        const int banco = linha(t, 2, 1, QStringLiteral("2001"), {});
        // Bank 2001 keeps only its opening entries: 1000 - 100 = 900.
        QCOMPARE(t.real(banco, QStringLiteral("SALDO")), 900.0);
        // Fund 3002 moved only in February, so it gets no row.
        QCOMPARE(linha(t, 4, 2, QStringLiteral("3002"), {}), -1);
        // Source 01: the 800 opening plus the January inflow of 100 gives 900; the 300 debit falls
        // in February, after the end.
        QCOMPARE(t.real(linha(t, 6, 1, {}, QStringLiteral("01")), QStringLiteral("SALDO")), 900.0);
    }
};

QTEST_GUILESS_MAIN(TesteQuadro4)
#include "tst_quadro4.moc"
