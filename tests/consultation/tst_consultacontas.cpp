// The account consultation on a fixture journal: the same groups, amounts and order as the
// original single grouped statement for every kind of filter; the filters' edge cases; hostile
// filter texts matched literally or refused naming the field, with the database unchanged; NULL
// amounts; the CSV export.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "consultation/ConsultaContas.h"
#include "consultation/PlanilhaConsulta.h"
#include "support/SaidaTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;

// Lets FiltroConsulta be a QTest data column: addColumn<FiltroConsulta> and QFETCH in the
// data-driven tests below need it registered as a metatype.
Q_DECLARE_METATYPE(ensino::FiltroConsulta)

namespace {

// The statement the consultation was first written as, filter values pasted in.
QString referencia(const QString &filtros)
{
    // The condition text is pasted between the fixed WHERE and GROUP BY, so each must start with "
    // AND"; an empty string gives every row with an account. GROUP BY 1..9 groups on every column
    // but the amount, while ORDER BY skips SUBFUNCAO, VINCODIGO and NOME, so rows tied on the
    // ordered columns come back in no defined order.
    return QStringLiteral(
               "SELECT        P.BALCO,         P.DATAE,         COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT "
               "FROM 1 FOR 2)) AS \"FUNCAO\",         COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR "
               "3)) AS \"SUBFUNCAO\",         P.FONGRUPO, COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\",         "
               "COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\",         COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) "
               "AS \"CATEC\", T.NOME,         CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS "
               "\"EMPENHADO\"         FROM CONDIA_TCE P         LEFT JOIN FONGRUPO F     ON F.FONGRUPO  = P.FONGRUPO    "
               "     LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO         LEFT JOIN "
               "DESDIS D       ON D.FICHA     = P.FICHA_DES         LEFT JOIN DESPES E       ON E.PKEMP     = P.PKEMP    "
               "     LEFT JOIN TABCATEC T     ON T.CATEC     = COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)         "
               "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 "
               "FOR 3))     WHERE (NOT P.BALCO IS NULL) ")
           + filtros + QStringLiteral("        GROUP BY 1,2,3,4,5,6,7,8,9        ORDER BY 1,2,3,5,6,8");
}

// Renders a row in the same form as daReferencia so the two can be compared: DATAE as an ISO date,
// EMPENHADO as its integer in cents (140.25 is "14025"), every other column through texto().
QStringList comoTexto(const LinhaConsulta &l)
{
    QStringList t;
    for (int c = 0; c < ColunasConsulta; ++c)
        t << (c == DATAE ? l.datae.toString(Qt::ISODate) : c == EMPENHADO ? QString::number(l.empenhado) : l.texto(c));
    return t;
}

// ORDER BY 1,2,3,5,6,8 of a row.
QStringList chaveDeOrdem(const QStringList &linha)
{
    // Maps the 1-based ORDER BY positions to the row's columns: 1 BALCO, 2 DATAE, 3 FUNCAO, 5
    // FONGRUPO, 6 VINGRUPO, 8 CATEC. This relies on the column enum following the statement's
    // column order.
    return {linha[BALCO], linha[DATAE], linha[FUNCAO], linha[FONGRUPO], linha[VINGRUPO], linha[CATEC]};
}

// Distinct accounts, sorted, so the expected lists in textosHostis do not depend on row order or
// on one account falling into several groups.
QStringList balcos(const ResultadoConsulta &r)
{
    QStringList b;
    for (const LinhaConsulta &l : r.linhas)
        if (!b.contains(l.balco))
            b << l.balco;
    b.sort();
    return b;
}

} // namespace

// Every test shares one connection to a fixture database built once in initTestCase. A test that
// adds rows removes them again, so later tests see the same journal and the same counts.
class TesteConsultaContas : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // Runs the original statement and reads each column before EMPENHADO as text, with DATAE as an
    // ISO date. The amount comes back as a real and is turned into cents with qRound64, so a value
    // stored as 140.2499… still becomes 14025, as in comoTexto.
    QList<QStringList> daReferencia(const QString &filtros)
    {
        QList<QStringList> linhas;
        auto q = conexao.consulta(referencia(filtros));
        while (q.proxima()) {
            QStringList l;
            // Assumes EMPENHADO is the last column, so this loop reads all the others.
            for (int c = 0; c < EMPENHADO; ++c)
                l << (c == DATAE ? q.valor(c).toDate().toString(Qt::ISODate) : fb::texto(q.valor(c)));
            l << QString::number(qRound64(fb::real(q.valor(EMPENHADO)) * 100));
            linhas << l;
        }
        return linhas;
    }

    // Row count, amounts and the user tables: what a statement slipped into a filter would change.
    QString retrato()
    {
        // Joins four values with ';': the number of journal rows, their credits less debits, the
        // number of user tables (RDB$SYSTEM_FLAG = 0) and the number of DESPES rows. An INSERT,
        // DELETE or DROP run through a filter would change at least one of them.
        auto q = conexao.consulta(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM CONDIA_TCE) || ';' || (SELECT SUM(CREDI) - SUM(DEBIT) FROM CONDIA_TCE) || ';' "
            "|| (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0) || ';' || (SELECT COUNT(*) FROM DESPES) "
            "AS R FROM RDB$DATABASE"));
        // An empty string when no row comes back, which still differs from a real snapshot taken
        // before.
        return q.proxima() ? q.texto(QStringLiteral("R")) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // criaBancoTeste makes the database file in the test's folder, and the connection stays
        // open for every test.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("consulta.fdb"))));
        // Lookup rows for the joins. The category name with '=', ';' and quotes reaches the
        // results through the CDCATEC of an April entry.
        for (const char *sql : {
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC) VALUES (10, '12', '361', '3.3.90.30.00')",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC) VALUES (20, '12', '365', NULL)",
                 "INSERT INTO DESPES (PKEMP, CATEC, CATEC_ANT, CFPRO_ANT) VALUES (100, '3.1.90.11.00', NULL, '12.122.0001')",
                 "INSERT INTO DESPES (PKEMP, CATEC, CATEC_ANT, CFPRO_ANT) VALUES (200, NULL, '4.4.90.51.00', '10.301.0002')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'Material de Consumo')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.00', 'Vencimentos e Vantagens Fixas')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('4.4.90.51.00', 'Obras e Instalações')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', '=Serviços; \"PJ\"')",
                 "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'Tesouro')",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('280', '001', 'Obras')",
                 "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES ('361', 'Ensino Fundamental')",
             })
            conexao.executa(QString::fromUtf8(sql));
        // Amounts are given as debit, then credit, and the consultation counts credit less debit.
        // So the third entry (debit 10.00) takes 10.00 off the first two.
        teste::DiarioTeste d(conexao);
        // Budget line 10 gives function 12, subfunction 361 and its category; the third entry has
        // the function on the journal, another group of the journal's columns with the same codes.
        d.lanca("2022-01-10", 1, "622130100", "0", "100.00", {{"FICHA_DES", 10}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-01-10", 1, "622130100", "0", "50.25", {{"FICHA_DES", 10}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-01-10", 1, "622130100", "10.00", "0",
                   {{"FICHA_DES", 10}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"}, {"CDFUNCAO", "12"}})
            // Commitment 100: function and subfunction from its old programme code, its category.
            .lanca("2022-02-15", 1, "622130100", "0", "300.00", {{"PKEMP", 100}, {"FONGRUPO", "01"}, {"VINGRUPO", "210"}})
            // Commitment 200: the old category; earmarking code 001.
            .lanca("2022-03-31", 1, "622130300", "0", "70.00",
                   {{"PKEMP", 200}, {"FONGRUPO", "05"}, {"VINGRUPO", "280"}, {"VINCODIGO", "001"}})
            .lanca("2022-04-01", 1, "311110100", "20.00", "0",
                   {{"FONGRUPO", "01"}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.3.90.39.00"}})
            .lanca("2022-04-01", 1, "311110100", "0", "5.00", {{"FONGRUPO", "011"}, {"FICHA_DES", 20}})
            .lanca("2022-04-02", 1, "321000000", "0", "7.00", {{"FONGRUPO", "02"}})
            .lanca("2022-04-02", 1, "411000000", "0", "9.00", {{"FONGRUPO", "01"}})
            // Codes holding the characters that a pattern would read as wildcards or quotes.
            .lanca("2022-05-02", 1, "9'1", "0", "1.00", {{"FONGRUPO", "0_1"}})
            .lanca("2022-05-02", 1, "999%A", "0", "2.00", {{"FONGRUPO", "0X1"}})
            .lanca("2022-05-02", 1, "999BA", "0", "3.00")
            .lanca("2022-05-02", 1, "999_B", "0", "4.00")
            .lanca("2022-05-02", 1, "999XB", "0", "5.00");
        // An entry with a NULL account and a credit of 999. WHERE NOT P.BALCO IS NULL drops it,
        // and casosDeBorda checks that 999 is missing from the total.
        conexao.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI) "
                                       "VALUES (1000, '2022-01-10', 1, NULL, 0, 999)"));
    }

    // Same rows, amounts and order of the grouped columns as the original statement.
    void comoOEnunciadoOriginal_data()
    {
        QTest::addColumn<FiltroConsulta>("filtro");
        QTest::addColumn<QString>("condicoes"); // the original statement's conditions for it
        QTest::addColumn<int>("linhas");
        FiltroConsulta f;
        // With no filter, the 14 journal entries of initTestCase fall into 12 groups: the three
        // January entries share one group's codes.
        QTest::newRow("sem filtro") << f << QString() << 12;
        f.conta = QStringLiteral("3");
        f.fonGrupo = QStringLiteral("01");
        // LIKE '01%' matches FONGRUPO "011" as well, so both April entries of account 311110100
        // count (2 rows), while 321000000 with "02" does not.
        QTest::newRow("conta 3 e fongrupo 01")
            << f << " AND (P.BALCO LIKE '3%')  AND (P.FONGRUPO LIKE '01%') " << 2;
        f = {};
        f.de = QDate(2022, 1, 1);
        f.ate = QDate(2022, 2, 28);
        // Dates go in dd.mm.yyyy form. The merged January group and the February 15 entry give 2
        // rows.
        QTest::newRow("janeiro e fevereiro") << f << " AND (P.DATAE >= '01.01.2022' AND P.DATAE <= '28.02.2022')" << 2;
        f = {};
        f.funcao = QStringLiteral("12");
        QTest::newRow("função 12")
            << f << " AND (COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) =  12) " << 4;
        f = {};
        f.subfuncaoDe = f.subfuncaoAte = QStringLiteral("361");
        const QString sub = QStringLiteral("COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))");
        QTest::newRow("subfunção 361") << f << QStringLiteral(" AND (((%1 >= 361)   AND  (%1 <= 361))) ").arg(sub) << 2;
        f.subfuncaoDe = QStringLiteral("122");
        f.subfuncaoAte = QStringLiteral("301");
        // Commitment 100 ('12.122.0001' gives "122") and commitment 200 ('10.301.0002' gives
        // "301") sit on the two ends of the range.
        QTest::newRow("subfunções 122 a 301") << f << QStringLiteral(" AND (((%1 >= 122)   AND  (%1 <= 301))) ").arg(sub) << 2;
        f = {};
        f.categoria = QStringLiteral("3.1");
        // The original filters only the commitment's own category (E.CATEC), so only commitment
        // 100 ('3.1.90.11.00') matches.
        QTest::newRow("categoria 3.1 do empenho") << f << " AND (E.CATEC LIKE '3.1%') " << 1;
        f = {};
        f.vinGrupo = QStringLiteral("28");
        f.vinCodigo = QStringLiteral("001");
        // "28" is a prefix of VINGRUPO "280", and only the March 31 entry has that code and
        // earmarking code 001.
        QTest::newRow("vingrupo e vincódigo") << f << " AND (P.VINGRUPO LIKE '28%')  AND (P.VINCODIGO LIKE '001%') " << 1;
    }
    void comoOEnunciadoOriginal()
    {
        QFETCH(FiltroConsulta, filtro);
        QFETCH(QString, condicoes);
        QFETCH(int, linhas);
        const ResultadoConsulta r = pesquisaContas(conexao, filtro);
        QList<QStringList> nossas;
        qint64 soma = 0;
        for (const LinhaConsulta &l : r.linhas) {
            nossas << comoTexto(l);
            soma += l.empenhado;
        }
        QList<QStringList> originais = daReferencia(condicoes);
        QCOMPARE(nossas.size(), linhas);
        // The reported total must equal the sum of the listed rows.
        QCOMPARE(r.total, soma);
        // The original order decides only on its ORDER BY columns; the rest is compared as a set.
        QList<QStringList> ordemNossa, ordemOriginal;
        for (const QStringList &l : nossas)
            ordemNossa << chaveDeOrdem(l);
        for (const QStringList &l : originais)
            ordemOriginal << chaveDeOrdem(l);
        QCOMPARE(ordemNossa, ordemOriginal);
        // Sorting both lists makes rows tied on the order key compare as a set. The key comparison
        // above has already checked the order itself.
        std::sort(nossas.begin(), nossas.end());
        std::sort(originais.begin(), originais.end());
        QCOMPARE(nossas, originais);
    }

    void casosDeBorda()
    {
        FiltroConsulta f;
        const ResultadoConsulta tudo = pesquisaContas(conexao, f);
        f.conta = QStringLiteral("3");
        f.fonGrupo = QStringLiteral("01");
        const ResultadoConsulta contas3 = pesquisaContas(conexao, f);
        // The loop below checks each row's FONGRUPO itself, because the prefix match also admits
        // "011".
        QCOMPARE(balcos(contas3), QStringList{QStringLiteral("311110100")});
        for (const LinhaConsulta &l : contas3.linhas)
            QVERIFY2(l.fonGrupo.startsWith(QLatin1String("01")), qPrintable(l.fonGrupo));

        f = {};
        f.de = QDate(2022, 4, 1); // only the start date: no date condition
        QCOMPARE(pesquisaContas(conexao, f).linhas.size(), tudo.linhas.size());

        f = {};
        f.subfuncaoDe = f.subfuncaoAte = QStringLiteral("361");
        const ResultadoConsulta s361 = pesquisaContas(conexao, f);
        // Both journal groups with subfunction 361 are found: the merged January one and the April
        // entry.
        QCOMPARE(s361.linhas.size(), size_t(2));
        for (const LinhaConsulta &l : s361.linhas)
            QCOMPARE(l.subfuncao, QStringLiteral("361"));
        // Two journal groups (function from the budget line, and from the journal) meet in one
        // row: 100,00 + 50,25 - 10,00.
        QCOMPARE(s361.linhas.back().balco, QStringLiteral("622130100"));
        QCOMPARE(s361.linhas.back().empenhado, qint64(14025));

        // The total is that of every row; the entry without an account is never listed.
        qint64 soma = 0;
        for (const LinhaConsulta &l : tudo.linhas)
            soma += l.empenhado;
        QCOMPARE(tudo.total, soma);
        // In order: the January group, commitment 100, commitment 200, the April debit of 20.00,
        // the three April credits and the five May entries (1.00 to 5.00). The 999 of the
        // NULL-account entry is absent.
        QCOMPARE(tudo.total, qint64(14025 + 30000 + 7000 - 2000 + 500 + 700 + 900 + 100 + 200 + 300 + 400 + 500));
    }

    // An amount left NULL counts 0: the group's credits less its debits, not nothing.
    void valorNuloContaZero()
    {
        // A NULL debit beside a credit, in a group of its own under account '777'.
        conexao.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI) "
                                       "VALUES (2000, '2022-06-01', 1, '777', NULL, 123.45)"));
        FiltroConsulta f;
        f.conta = QStringLiteral("777");
        const ResultadoConsulta r = pesquisaContas(conexao, f);
        // Removed before any comparison, so a failing QCOMPARE, which returns at once, cannot
        // leave the row behind for the tests that follow.
        conexao.executa(QStringLiteral("DELETE FROM CONDIA_TCE WHERE ID = 2000"));
        QCOMPARE(r.linhas.size(), size_t(1));
        // 123.45 of credit less a debit counted as 0 gives 12345 cents. In the original statement,
        // SUM over the NULL debit would make the difference NULL, and COALESCE would turn it into
        // 0.
        QCOMPARE(r.linhas.front().empenhado, qint64(12345));
        QCOMPARE(r.total, qint64(12345));
    }

    void textosHostis_data()
    {
        QTest::addColumn<FiltroConsulta>("filtro");
        QTest::addColumn<int>("campoRecusado"); // -1: admitted
        QTest::addColumn<QStringList>("contas"); // BALCO of the rows found when admitted
        // Builds a filter with only the field given by the member pointer set, so a refusal can
        // only come from that field.
        const auto com = [](QString FiltroConsulta::*campo, const QString &texto) {
            FiltroConsulta f;
            f.*campo = texto;
            return f;
        };
        // Matches the -1 that textosHostis expects when pesquisaContas returns without throwing.
        const int aceito = -1;
        const QStringList nenhuma;
        using F = FiltroConsulta;
        // The quote is matched as a character, so the prefix "9'" finds account "9'1".
        QTest::newRow("aspa simples") << com(&F::conta, "9'") << aceito << QStringList{"9'1"};
        // Taken literally, '%' matches only "999%A", not 999BA, 999_B or 999XB, which a wildcard
        // would also find.
        QTest::newRow("% é um caractere") << com(&F::conta, "999%") << aceito << QStringList{"999%A"};
        // Taken literally, '_' matches "999_B" but not "999XB".
        QTest::newRow("_ é um caractere") << com(&F::conta, "999_") << aceito << QStringList{"999_B"};
        QTest::newRow("OR sempre verdadeiro") << com(&F::conta, "' OR '1'='1") << aceito << nenhuma;
        QTest::newRow("segundo comando") << com(&F::conta, "1';DROP TABLE X--") << aceito << nenhuma;
        QTest::newRow("comentário") << com(&F::conta, "9' --") << aceito << nenhuma;
        QTest::newRow("comentário de bloco") << com(&F::conta, "/*") << aceito << nenhuma;
        QTest::newRow("ponto e vírgula") << com(&F::conta, ";") << aceito << nenhuma;
        // Refused because its 29 characters are over the 18 that the Conta field takes (see
        // mensagens), before the text reaches the database.
        QTest::newRow("DELETE longo demais") << com(&F::conta, "'; DELETE FROM CONDIA_TCE; --")
                                             << int(CampoConsulta::Conta) << nenhuma;
        QTest::newRow("texto muito longo") << com(&F::conta, QString(100000, QLatin1Char('9')))
                                           << int(CampoConsulta::Conta) << nenhuma;
        // The arrow is not in Windows-1252, the database's character set, so the field is refused.
        QTest::newRow("seta fora do Windows-1252") << com(&F::conta, QStringLiteral("9→")) << int(CampoConsulta::Conta)
                                                   << nenhuma;
        QTest::newRow("emoji") << com(&F::categoria, QStringLiteral("3😀")) << int(CampoConsulta::Categoria) << nenhuma;
        QTest::newRow("categoria %") << com(&F::categoria, "%") << aceito << nenhuma;
        // Matches FONGRUPO "0_1" (account "9'1") but not "0X1", which '_' as a wildcard would also
        // match.
        QTest::newRow("fongrupo com _") << com(&F::fonGrupo, "0_") << aceito << QStringList{"9'1"};
        QTest::newRow("fongrupo %") << com(&F::fonGrupo, "%") << aceito << nenhuma;
        QTest::newRow("vingrupo com aspa") << com(&F::vinGrupo, "';") << aceito << nenhuma;
        QTest::newRow("vincódigo longo") << com(&F::vinCodigo, "' OR 1=1 --") << int(CampoConsulta::VinCodigo) << nenhuma;
        QTest::newRow("função com OR") << com(&F::funcao, "12 OR 1=1") << int(CampoConsulta::Funcao) << nenhuma;
        QTest::newRow("função com ;") << com(&F::funcao, "12;") << int(CampoConsulta::Funcao) << nenhuma;
        QTest::newRow("função negativa") << com(&F::funcao, "-12") << int(CampoConsulta::Funcao) << nenhuma;
        QTest::newRow("função em notação científica") << com(&F::funcao, "1e1") << int(CampoConsulta::Funcao) << nenhuma;
        QTest::newRow("função em algarismos largos") << com(&F::funcao, QStringLiteral("１２"))
                                                     << int(CampoConsulta::Funcao) << nenhuma;
        // Ten digits, over the nine that the Função message allows.
        QTest::newRow("função de dez algarismos") << com(&F::funcao, "1234567890") << int(CampoConsulta::Funcao) << nenhuma;
        // Surrounding blanks are accepted. Function 10 comes only from commitment 200's old
        // programme code, whose account is 622130300.
        QTest::newRow("função com brancos em volta") << com(&F::funcao, " 10 ") << aceito << QStringList{"622130300"};
        QTest::newRow("subfunção inicial com parêntese")
            << com(&F::subfuncaoDe, "361) OR (1=1") << int(CampoConsulta::SubfuncaoDe) << nenhuma;
        QTest::newRow("subfunção final com comentário")
            << com(&F::subfuncaoAte, "368;--") << int(CampoConsulta::SubfuncaoAte) << nenhuma;
    }
    // Each row either returns the expected accounts or throws ErroFiltroConsulta for the expected
    // field. In both cases the database snapshot must not change.
    void textosHostis()
    {
        QFETCH(FiltroConsulta, filtro);
        QFETCH(int, campoRecusado);
        QFETCH(QStringList, contas);
        const QString antes = retrato();
        try {
            const ResultadoConsulta r = pesquisaContas(conexao, filtro);
            // Reaching this line means the text was admitted, so the row must have expected no
            // refusal.
            QCOMPARE(campoRecusado, -1);
            QCOMPARE(balcos(r), contas);
        } catch (const ErroFiltroConsulta &e) {
            QCOMPARE(int(e.campo()), campoRecusado);
            const QString rotulo = rotuloCampo(e.campo());
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("O campo \"%1\" ").arg(rotulo)), qPrintable(e.mensagem()));
            // The message must stay short even for the 100000-character text, so it cannot quote
            // the whole input.
            QVERIFY2(e.mensagem().size() < 200, qPrintable(e.mensagem()));
        }
        QCOMPARE(retrato(), antes);
    }

    void mensagens()
    {
        FiltroConsulta f;
        f.funcao = QStringLiteral("abc");
        // Nineteen characters, one over the Conta limit named in the message below.
        f.conta = QString(19, QLatin1Char('1'));
        // The first refused field in the form's order is named.
        QVERIFY_THROWS_EXCEPTION(ErroFiltroConsulta, validaFiltro(f));
        try {
            validaFiltro(f);
        } catch (const ErroFiltroConsulta &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O campo \"Conta (Balco)\" aceita no máximo 18 caracteres."));
        }
        f.conta.clear();
        try {
            validaFiltro(f);
        } catch (const ErroFiltroConsulta &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O campo \"Função\" deve conter um número inteiro (só algarismos, até 9)."));
        }
        f = {};
        // '€' is in Windows-1252 but '→' is not, so the message names the arrow with its code
        // point.
        f.vinCodigo = QStringLiteral("a€→");
        try {
            validaFiltro(f);
            QFAIL("aceitou um caractere fora do Windows-1252");
        } catch (const ErroFiltroConsulta &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O campo \"VinCódigo\" contém o caractere \"→\" (U+2192), que o banco "
                                                  "de dados não aceita (conjunto de caracteres Windows-1252)."));
        }
    }

    void csv()
    {
        ResultadoConsulta r;
        LinhaConsulta a;
        a.balco = QStringLiteral("311110100");
        a.datae = QDate(2022, 4, 1);
        a.funcao = QStringLiteral("12");
        a.subfuncao = QStringLiteral("361");
        // A field starting with '-', '+', '@' or '=' is written with a leading "'", as the
        // expected bytes show, so a spreadsheet reads it as text and not as a formula.
        a.fonGrupo = QStringLiteral("-01");
        a.vinGrupo = QStringLiteral("+2");
        a.vinCodigo = QStringLiteral("@3");
        a.catec = QStringLiteral("3.3.90.39.00");
        a.nome = QStringLiteral("=Serviços; \"PJ\"");
        // -123456789 cents is written as "-1234567,89", with a decimal comma and no thousands
        // separator. b's 5 cents below becomes "0,05".
        a.empenhado = -123456789;
        LinhaConsulta b;
        b.balco = QStringLiteral("9'1");
        b.datae = QDate(2022, 12, 31);
        // The CR LF inside the name stays inside a quoted field, as the expected bytes show.
        b.nome = QStringLiteral("Linha\r\nquebrada");
        b.empenhado = 5;
        r.linhas = {a, b};
        const QString arquivo = pasta.caminho(QStringLiteral("consulta.csv"));
        teste::gravaSaida(arquivo, TipoSaida::PlanilhaCsv, [&](AlvoSaida &alvo) { gravaCsvConsulta(r, alvo); });
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A UTF-8 BOM, then ';' separators, CR LF line ends and dd/MM/yyyy dates. Empty strings
        // become empty fields, and a field holding ';' or '"' is quoted with its quotes doubled.
        // The quote inside "9'1" is not at the start, so it gets no prefix.
        QCOMPARE(f.readAll(),
                 QByteArray("\xEF\xBB\xBF"
                            "BALCO;DATAE;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;NOME;EMPENHADO\r\n"
                            "311110100;01/04/2022;12;361;'-01;'+2;'@3;3.3.90.39.00;\"'=Serviços; \"\"PJ\"\"\";-1234567,89\r\n"
                            "9'1;31/12/2022;;;;;;;\"Linha\r\nquebrada\";0,05\r\n"));
        // The spreadsheet line with tab separators applies the same prefixing and quoting.
        QCOMPARE(linhaPlanilha(a, QLatin1Char('\t')),
                 QStringLiteral("311110100\t01/04/2022\t12\t361\t'-01\t'+2\t'@3\t3.3.90.39.00\t\"'=Serviços; \"\"PJ\"\"\"\t-1234567,89"));

        // A target that cannot take the file: the message names it and nothing is left behind.
        const QString pastaComoArquivo = pasta.caminho(QStringLiteral("ocupado"));
        // A folder at the target's name, which the writer must refuse.
        QVERIFY(QDir().mkpath(pastaComoArquivo));
        try {
            teste::gravaSaida(pastaComoArquivo, TipoSaida::PlanilhaCsv, [&](AlvoSaida &alvo) { gravaCsvConsulta(r, alvo); });
            QFAIL("gravou sobre uma pasta");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("O destino \"%1\" não é um arquivo comum (é uma pasta)").arg(pastaComoArquivo)),
                     qPrintable(e.mensagem()));
        }
        // The refused folder is still there as a folder.
        QVERIFY(QFileInfo(pastaComoArquivo).isDir());
        // The test folder's files are only the CSV written above and the database from
        // initTestCase, so the refused write added nothing beside them.
        QCOMPARE(QDir(pasta.caminho()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("consulta.csv"), QStringLiteral("consulta.fdb")}));
    }
};

QTEST_MAIN(TesteConsultaContas)
#include "tst_consultacontas.moc"
