// The demo financial year: every statement's SQL conditions find figures in it, it is the same
// for the same seed, and the command line refuses bad options in Portuguese.
#include "db/demo/AnoDemo.h"
#include "db/demo/CatalogoContas.h"
#include "db/demo/DocumentosFicticios.h"
#include "db/demo/Eventos.h"
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ4.h"
#include "generators/TEnsinoQ5.h"
#include "generators/TEnsinoQ51.h"
#include "generators/TEnsinoQ6.h"
#include "generators/TEnsinoQ7.h"
#include "generators/TEnsinoQ8.h"
#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/Funcoes.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoEmUso.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <memory>

using namespace ensino;

namespace {

// Number of journal entries in the shared demo year. exercicioCompleto compares both COUNT(*) and
// MAX(ID) of CONDIA_TCE against it. mesmaSementeMesmoExercicio uses the same figure for its two
// extra years, so their checksums are comparable with the first.
constexpr qint64 linhas = 20000;

// SQL fragments spliced into the linhasDosDemonstrativos conditions. They use the aliases P
// (CONDIA_TCE), D (DESDIS), E (DESPES) and C (DESCON) of that test's query, so they only work
// inside it. COALESCE takes the first non-null source: the entry's own code, then the budget
// record, then the first two characters of E.CFPRO_ANT.
const QString funcao = QStringLiteral("(COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 12)");
// Same precedence as funcao. The fallback takes characters 4 to 6: with a CFPRO_ANT of '12.365'
// and both codes null, funcao sees '12' and this expression gives '365', which tipicas accepts.
const QString subfuncao = QStringLiteral("COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))");
// E.CATEC is tried before D.CATEC. So the "categoria pela ficha" rows must also require E.CATEC to
// be null before D.CATEC is the value that counts.
const QString catec = QStringLiteral("COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)");
// arg replaces every %1, so the subfunction expression appears on both sides of the inclusive 361
// to 368 range.
const QString tipicas = QStringLiteral("((%1 >= 361) AND (%1 <= 368))").arg(subfuncao);
// Only the first pattern has a wildcard. The four 8532x patterns have none, so LIKE acts as
// equality on those accounts.
const QString empenhado = QStringLiteral(
    "((P.BALCO LIKE '62213%') or (P.BALCO LIKE '853210000') or (P.BALCO LIKE '853220000') or "
    "(P.BALCO LIKE '853230000') or (P.BALCO LIKE '853240000'))");
// Both patterns are exact accounts. 853240000 also appears in empenhado, so its entries match both
// fragments.
const QString pago = QStringLiteral("((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))");
// The OR has its own parentheses. Appending this after other AND terms, as the Q3 row does, keeps
// its grouping.
const QString execucao = QStringLiteral("(P.VINGRUPO LIKE '2%' or P.VINGRUPO = '312') AND (P.IE <> 34)");
// The account's VINGRUPO (alias C) stands in when the entry has none. IE strictly between 3 and 33
// is the same 4 to 32 range that exercicioCompleto checks across the twelve months.
const QString movimentoBanco = QStringLiteral("(P.IE > 3 AND P.IE < 33) AND (COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '2%')");

// Builds a fingerprint of the journal: one "BALCO:N:D:C:DIAS;" segment per account, in account
// order. The day-of-month sum catches dates that move within a month even when per-account counts
// and amounts stay equal. The function opens its own connection. An empty string means the journal
// has no rows.
QString checksum(const fb::ParametrosConexao &p)
{
    fb::Conexao c;
    c.conecta(p);
    auto q = c.consulta(QStringLiteral("SELECT BALCO, COUNT(*) AS N, SUM(DEBIT) AS D, SUM(CREDI) AS C, "
                                       "SUM(EXTRACT(DAY FROM DATAE)) AS DIAS FROM CONDIA_TCE GROUP BY BALCO ORDER BY BALCO"));
    QString s;
    while (q.proxima())
        s += QStringLiteral("%1:%2:%3:%4:%5;").arg(q.texto(QStringLiteral("BALCO")), q.texto(QStringLiteral("N")),
                                                  q.texto(QStringLiteral("D")), q.texto(QStringLiteral("C")),
                                                  q.texto(QStringLiteral("DIAS")));
    return s;
}

// The names, positions and CPFs of the prefeitura's authority, accountant and treasurer.
QStringList signatarios(fb::Conexao &c)
{
    auto q = c.consulta(QStringLiteral("SELECT NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, CARGO_CONTADOR, "
                                       "CPF_CONT, NOME_TESOU, CARGO_TESOU, CPF_TESOU FROM TABEMPRESA WHERE EMPRESA = 1"));
    QStringList r;
    // Only the first EMPRESA = 1 row is read, column by column in SELECT order. The list is
    // therefore name, position and CPF for the authority, then the accountant, then the treasurer.
    // assinaturas slices it in threes in that order, and linhaDeComandoCriaOExercicio expects nine
    // entries. The list is empty when there is no such row.
    if (q.proxima())
        for (int i = 0; i < q.colunas().size(); ++i)
            r << q.texto(q.colunas()[i]);
    return r;
}

} // namespace

// initTestCase builds one demo year, and most slots read it through params. Other slots create
// further years in their own subfolders of pasta. QtTest runs slots in declaration order, and
// bancoExistenteNaoESubstituido depends on the "ano" folder already holding that database.
class TesteDemo : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Result of the shared year: ini() checks its ini and banco paths, and exercicioCompleto
    // checks lancamentos.
    db::demo::ResultadoDemo demo;
    fb::ParametrosConexao params;

    // Creates a year in the given subfolder of the test folder. The tests expect criaAnoDemo to
    // throw Erro when the folder already has the database or when n is below minimoDeLancamentos.
    db::demo::ResultadoDemo gera(const QString &subpasta, qint64 n, quint64 semente)
    {
        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(subpasta);
        o.lancamentos = n;
        o.semente = semente;
        return db::demo::criaAnoDemo(o);
    }

    // Cache keyed by statement and period end concatenated, e.g. "Q5A" + "31.03" gives "Q5A31.03".
    // std::map keeps references to its elements valid when others are inserted. That is what lets
    // quadro51Completo hold two tables from tabela in one expression.
    std::map<QString, TabelaLinhas> tabelas;

    // A statement's table on the demo year, computed once per statement and period end.
    const TabelaLinhas &tabela(const QString &quadro, const QString &fim)
    {
        const QString chave = quadro + fim;
        if (auto t = tabelas.find(chave); t != tabelas.end())
            return t->second;
        // On a cache miss, each statement gets a fresh connection. The Leitura reads through c,
        // which only lives for this call. The finished table is moved into the map.
        fb::Conexao c;
        c.conecta(params);
        Leitura leitura(c);
        // Year "2022", with start and end passed as quoted SQL date literals: fim "31.03" gives
        // the end "'31.03.2022'".
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"),
                                   QStringLiteral("'%1.2022'").arg(fim), 1};
        TabelaLinhas t;
        // Dispatch by key. Note that "Q7" builds TEnsinoQ8 while "Q7V" builds TEnsinoQ7. Any
        // unrecognised key, "Q4" included, falls through to TEnsinoQ4, so a misspelt key quietly
        // yields the Q4 table.
        if (quadro == QLatin1String("Q1"))
            TEnsinoQ1::GeraQuadro(leitura, p, t);
        else if (quadro == QLatin1String("Q2"))
            TEnsinoQ2::GeraQuadro(leitura, p, t, p.TIPOQ2);
        else if (quadro == QLatin1String("Q2C"))
            TEnsinoQ2::GeraQuadro2(leitura, p, t);
        else if (quadro == QLatin1String("Q3"))
            TEnsinoQ3::GeraQuadro(leitura, p, t, QStringLiteral("3"));
        else if (quadro == QLatin1String("Q5A"))
            TEnsinoQ5::GeraQuadroA(leitura, p, t);
        else if (quadro == QLatin1String("Q5B"))
            TEnsinoQ5::GeraQuadroB(leitura, p, t);
        else if (quadro == QLatin1String("Q5C"))
            TEnsinoQ5::GeraQuadroC(leitura, p, t);
        else if (quadro == QLatin1String("Q5D"))
            TEnsinoQ5::GeraQuadroD(leitura, p, t);
        else if (quadro == QLatin1String("Q5E"))
            TEnsinoQ5::GeraQuadroE(leitura, p, t);
        else if (quadro == QLatin1String("Q6C"))
            TEnsinoQ6::GeraQuadroC(leitura, p, t);
        else if (quadro == QLatin1String("Q7V"))
            TEnsinoQ7::GeraQuadro(leitura, p, t);
        else if (quadro == QLatin1String("Q7"))
            TEnsinoQ8::GeraQuadro(leitura, p, t);
        else if (quadro == QLatin1String("Q51A"))
            TEnsinoQ51::GeraQuadroA(leitura, p, t);
        else if (quadro == QLatin1String("Q51B"))
            TEnsinoQ51::GeraQuadroB(leitura, p, t);
        else if (quadro == QLatin1String("Q51C"))
            TEnsinoQ51::GeraQuadroC(leitura, p, t);
        else
            TEnsinoQ4::GeraQuadro(leitura, p, t);
        // emplace returns the iterator to the new element, so the reference returned points into
        // the map, not at the moved-from local.
        return tabelas.emplace(chave, std::move(t)).first->second;
    }

    // Returns the first column of the first row as an integer, or -1 when the query returns no
    // row. An empty result therefore fails the count comparisons against 0 instead of passing as
    // zero.
    qint64 inteiro(const QString &sql)
    {
        fb::Conexao c;
        c.conecta(params);
        auto q = c.consulta(sql);
        return q.proxima() ? q.valor(0).toLongLong() : -1;
    }

private Q_SLOTS:
    // Runs once before the other slots. Seed 1 is the one mesmaSementeMesmoExercicio regenerates
    // to compare against.
    void initTestCase()
    {
        demo = gera(QStringLiteral("ano"), linhas, 1);
        params = teste::parametrosTeste(demo.banco);
    }

    // Each row is a WHERE fragment over the joined journal. It must select at least one entry up
    // to the period end, with a credit-minus-debit balance that is not zero. A failing row means
    // the demo data no longer contains entries of the kind that statement's SQL looks for.
    void linhasDosDemonstrativos_data()
    {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("fim"); // period end: the first quarter, or the year where the entries come later

        // The Q1 B rows restrict to IE up to 32, leaving out the later entries that the
        // "encerramento" row selects.
        const QString q1 = QStringLiteral("(P.IE <= 32) AND ");
        QTest::newRow("Q1 B previsão adicional") << q1 + "(P.BALCO LIKE '521210301%')" << "31.12";
        QTest::newRow("Q1 B dedução a crédito") << q1 + "(P.BALCO LIKE '621310100%') AND P.CREDI > 0" << "31.12";

        const QString deducao = QStringLiteral("(P.BALCO LIKE '6213%') AND ");
        QTest::newRow("deduções de impostos") << deducao + "(P.CODRE LIKE '111%')" << "31.03";
        QTest::newRow("deduções de transferências vinculadas") << deducao + "(P.CODRE LIKE '1714%')" << "31.03";
        QTest::newRow("deduções do FUNDEB") << deducao + "(P.CODRE LIKE '175150%')" << "31.03";

        // Budget credit entries whose resolved function, by the funcao precedence, is 12.
        QTest::newRow("Q3 créditos adicionais") << "(P.BALCO LIKE '52212%') AND " + funcao << "31.12";
        // Requiring both P.CDFUNCAO and D.FUNCAO to be null forces funcao and tipicas to resolve
        // from E.CFPRO_ANT. The row thus proves the fallback branch of both COALESCE expressions
        // is exercised.
        QTest::newRow("Q3 restos a pagar pela programação anterior")
            << pago + " AND P.CDFUNCAO IS NULL AND D.FUNCAO IS NULL AND " + funcao + " AND " + tipicas + " AND " + execucao << "31.12";
        QTest::newRow("Q3 excluídos: PASEP") << empenhado + " AND " + catec + " LIKE '3.3.90.47.12%'" << "31.03";
        QTest::newRow("Q3 excluídos: modalidades 71, 73, 74") << empenhado + " AND D.MODALIDADE IN (71, 73, 74)" << "31.03";
        // With P.CDCATEC and E.CATEC null, catec resolves from D.CATEC. The next row leaves
        // E.CATEC set so the commitment's category wins instead.
        QTest::newRow("Q3 categoria pela ficha") << empenhado + " AND P.CDCATEC IS NULL AND E.CATEC IS NULL AND D.CATEC IS NOT NULL" << "31.03";
        QTest::newRow("Q3 categoria pelo empenho") << empenhado + " AND P.CDCATEC IS NULL AND E.CATEC IS NOT NULL" << "31.03";

        // The union of the bank accounts of the single-account rows. It is used where the account
        // falls back to the DESCON row.
        const QString bancos = QStringLiteral("((P.BALCO LIKE '111110200') OR (P.BALCO LIKE '1111106%') OR "
                                              "(P.BALCO LIKE '111111900') OR (P.BALCO LIKE '111113000'))");
        QTest::newRow("Q4 conta única") << "(P.BALCO LIKE '1111106%') AND " + movimentoBanco << "31.03";
        QTest::newRow("Q4 outras contas bancárias") << "(P.BALCO LIKE '111111900') AND " + movimentoBanco << "31.12";
        QTest::newRow("Q4 contas vinculadas") << "(P.BALCO LIKE '111113000') AND " + movimentoBanco << "31.03";
        // P.VINGRUPO null with C.VINGRUPO '2%' makes movimentoBanco-style conditions rely on the
        // COALESCE fallback to the account.
        QTest::newRow("Q4 bancos: vínculo só na conta") << bancos + " AND P.VINGRUPO IS NULL AND C.VINGRUPO LIKE '2%'" << "31.03";
        QTest::newRow("Q4 CDB") << "(P.BALCO LIKE '111115004') AND " + movimentoBanco << "31.03";

        QTest::newRow("Q6 G4 modalidade 91 admitida") << empenhado + " AND " + catec + " LIKE '3.3.91.39.44%'" << "31.03";

        // The complement of movimentoBanco's IE range: transfer entries outside 4 to 32 must exist
        // for the statements to ignore.
        QTest::newRow("Q7 repasses ignorados") << "(P.BALCO LIKE '8951102%') AND (P.IE <= 3 OR P.IE >= 33)" << "31.12";

        // U is the unit (TABEMPRESA on P.UG). A null INCORPORADO counts as 'N'.
        QTest::newRow("lançamentos sem conta a acertar")
            << "(NOT P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND COALESCE(U.INCORPORADO,'N') = 'N'" << "31.12";
        QTest::newRow("encerramento ignorado pelos quadros") << "P.IE >= 33 AND P.DATAE = '31.12.2022'" << "31.12";
    }

    // The condition is wrapped in parentheses so an OR inside it cannot escape the date limit. N
    // must be positive first, because SUM over no rows is null. The balance must then be non-zero,
    // so entries whose credits and debits cancel exactly also fail the row.
    void linhasDosDemonstrativos()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, fim);
        fb::Conexao c;
        c.conecta(params);
        auto q = c.consulta(QStringLiteral(
                                "SELECT COUNT(*) AS N, CAST(SUM(P.CREDI) - SUM(P.DEBIT) AS NUMERIC(18,2)) AS SALDO "
                                "FROM CONDIA_TCE P LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES "
                                "LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP LEFT JOIN DESCON C ON C.CONTA = P.CONTA "
                                "LEFT JOIN TABEMPRESA U ON U.EMPRESA = P.UG WHERE (%1) AND (P.DATAE <= '%2.2022')")
                                .arg(condicao, fim));
        QVERIFY(q.proxima());
        QVERIFY2(q.inteiro(QStringLiteral("N")) > 0, "nenhum lançamento");
        QVERIFY2(q.real(QStringLiteral("SALDO")) != 0.0, "soma nula");
    }

    // Every line and column of the statements built so far has figures in the demo year.
    void linhasDosQuadros_data()
    {
        // One row per statement cell: the statement key, the period end, a TabelaLinhas filter,
        // and the column whose filtered sum must not be zero.
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("coluna");
        // Inside this function, linhas names this table and hides the namespace-level entry count.
        const struct {
            const char *nome, *quadro, *fim, *filtro, *coluna;
        } linhas[] = {
            {"Q1 impostos previsão inicial", "Q1", "31.03", "SEQ = 4", "PREV_INICIAL"},
            {"Q1 dívida ativa previsão atualizada", "Q1", "31.03", "SEQ = 11", "PREV_ATUAL"},
            {"Q1 impostos arrecadados", "Q1", "31.03", "SEQ = 4", "ACUMULADO"},
            {"Q1 dívida ativa arrecadada", "Q1", "31.03", "SEQ = 11", "ACUMULADO"},
            {"Q1 juros e multas arrecadados", "Q1", "31.03", "SEQ = 21", "ACUMULADO"},
            {"Q1 transferências federais", "Q1", "31.03", "SEQ = 32", "ACUMULADO"},
            {"Q1 transferências estaduais", "Q1", "31.03", "SEQ = 41", "ACUMULADO"},
            {"Q1 B previsão inicial federal", "Q1", "31.03", "SEQ = 63", "PREV_INICIAL"},
            {"Q1 B previsão atualizada estadual", "Q1", "31.03", "SEQ = 71", "PREV_ATUAL"},
            {"Q1 B deduções federais", "Q1", "31.03", "SEQ = 63", "ACUMULADO"},
            {"Q1 B deduções estaduais", "Q1", "31.03", "SEQ = 71", "ACUMULADO"},
            {"Q2 linha 1 previsão, fontes 02 e 05", "Q2", "31.03", "SEQ = 1 AND FONGRUPO IN ('02','05')", "PREV_INICIAL"},
            {"Q2 linha 1 previsão, fonte 07", "Q2", "31.03", "SEQ = 1 AND FONGRUPO = '07'", "PREV_INICIAL"},
            {"Q2 linha 1 previsão, 17225201", "Q2", "31.03", "SEQ = 1 AND CODRE = '17225201*'", "PREV_INICIAL"},
            {"Q2 linha 1 previsão atualizada, fonte 06", "Q2", "31.12", "SEQ = 1 AND FONGRUPO = '06'", "PREV_ATUAL"},
            {"Q2 linha 1 arrecadação, fontes 02 e 05", "Q2", "31.03", "SEQ = 1 AND FONGRUPO IN ('02','05')", "ACUMULADO"},
            {"Q2 linha 1 arrecadação, fonte 07", "Q2", "31.12", "SEQ = 1 AND FONGRUPO = '07'", "ACUMULADO"},
            {"Q2 linha 1 arrecadação, 17225201", "Q2", "31.12", "SEQ = 1 AND CODRE = '17225201*'", "ACUMULADO"},
            {"Q2 linha 2 rendimentos", "Q2", "31.03", "SEQ = 2", "ACUMULADO"},
            {"Q2 linha 3 previsão FUNDEB", "Q2", "31.03", "SEQ = 3", "PREV_INICIAL"},
            {"Q2 linha 3 arrecadação FUNDEB", "Q2", "31.03", "SEQ = 3", "ACUMULADO"},
            {"Q2 linha 4 rendimentos FUNDEB", "Q2", "31.03", "SEQ = 4", "ACUMULADO"},
            {"Q2 VAAF", "Q2C", "31.03", "SEQ = 22", "ACUMULADO"},
            {"Q2 VAAT", "Q2C", "31.03", "SEQ = 23", "ACUMULADO"},
            {"Q3 dotação inicial típicas", "Q3", "31.03", "QUADRO = 1", "INICIAL"},
            {"Q3 dotação atualizada atípicas", "Q3", "31.03", "QUADRO = 2", "ATUALIZADO"},
            {"Q3 empenhado típicas", "Q3", "31.03", "QUADRO = 1", "EMPENHADO"},
            {"Q3 liquidado atípicas", "Q3", "31.03", "QUADRO = 2", "LIQUIDADO"},
            {"Q3 pago típicas", "Q3", "31.03", "QUADRO = 1", "PAGO"},
            {"Q4 caixa abertura", "Q4", "31.03", "SEQ = 1", "SALDO_ANT"},
            {"Q4 caixa movimento", "Q4", "31.03", "SEQ = 1", "ENTRADAS"},
            {"Q4 bancos abertura", "Q4", "31.03", "SEQ = 2", "SALDO_ANT"},
            {"Q4 bancos movimento", "Q4", "31.03", "SEQ = 2", "SAIDAS"},
            {"Q4 poupança abertura", "Q4", "31.03", "SEQ = 3", "SALDO_ANT"},
            {"Q4 poupança movimento", "Q4", "31.03", "SEQ = 3", "ENTRADAS"},
            {"Q4 fundos de aplicação abertura", "Q4", "31.03", "SEQ = 4", "SALDO_ANT"},
            {"Q4 fundos de aplicação movimento", "Q4", "31.03", "SEQ = 4", "ENTRADAS"},
            {"Q4 outras aplicações abertura", "Q4", "31.03", "SEQ = 5", "SALDO_ANT"},
            {"Q4 outras aplicações movimento", "Q4", "31.03", "SEQ = 5", "ENTRADAS"},
            {"Q4 DDR do exercício abertura", "Q4", "31.03", "SEQ = 6", "SALDO_ANT"},
            {"Q4 DDR do exercício movimento", "Q4", "31.03", "SEQ = 6", "ENTRADAS"},
            {"Q4 DDR de exercícios anteriores abertura", "Q4", "31.03", "SEQ = 7", "SALDO_ANT"},
            {"Q4 DDR de exercícios anteriores movimento", "Q4", "31.12", "SEQ = 7", "SAIDAS"},
            {"Q4 unidade da administração indireta", "Q4", "31.03", "ADM = 'I'", "ENTRADAS"},
            {"Q5 receitas do FUNDEB", "Q5A", "31.03", "ORDEM = 1 OR ORDEM = 2", "VALOR2"},
            {"Q5 retenções", "Q5B", "31.03", "ORDEM = 1", "VALOR2"},
            {"Q5 magistério", "Q5C", "31.03", "ORDEM = 2", "EMPENHADO"},
            {"Q5 outras", "Q5C", "31.03", "ORDEM = 3", "EMPENHADO"},
            {"Q5 aposentadorias magistério", "Q5C", "31.03", "ORDEM = 10", "EMPENHADO"},
            {"Q5 pensões magistério", "Q5C", "31.03", "ORDEM = 11", "EMPENHADO"},
            {"Q5 inativos magistério", "Q5C", "31.03", "ORDEM = 12", "EMPENHADO"},
            {"Q5 aposentadorias outras", "Q5C", "31.03", "ORDEM = 20", "EMPENHADO"},
            {"Q5 pensões outras", "Q5C", "31.03", "ORDEM = 21", "EMPENHADO"},
            {"Q5 inativos outras", "Q5C", "31.03", "ORDEM = 22", "EMPENHADO"},
            {"Q5 VAAT capital", "Q5D", "31.12", "ORDEM = 1", "EMPENHADO_PER"},
            {"Q5 VAAT infantil", "Q5E", "31.03", "ORDEM = 1", "EMPENHADO_PER"},
            {"Q6 dotação infantil", "Q6C", "31.03", "ORDEM = 2", "DOTACAO"},
            {"Q6 execução infantil", "Q6C", "31.03", "ORDEM = 2", "EMPENHADO"},
            {"Q6 dotação fundamental", "Q6C", "31.03", "ORDEM = 1", "DOTACAO"},
            {"Q6 execução fundamental", "Q6C", "31.03", "ORDEM = 1", "EMPENHADO"},
            {"Q6 ganhos de aplicação infantil", "Q6C", "31.03", "ORDEM = 20", "EMPENHADO"},
            {"Q6 ganhos de aplicação fundamental", "Q6C", "31.03", "ORDEM = 10", "EMPENHADO"},
            {"Q6 FUNDEB retido e não aplicado", "Q6C", "31.01", "ORDEM = 25", "PAGO"},
            {"Q8 recursos vinculados arrecadados", "Q7V", "31.03", "SEQ = 1", "ARRECADADO"},
            {"Q8 saldos vinculados anteriores", "Q7V", "31.03", "SEQ = 1", "SALDO_ANT"},
        };
        // Only the filter goes through fromUtf8; the keys, dates and column names are plain ASCII.
        for (const auto &l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.quadro) << QString::fromLatin1(l.fim)
                                  << QString::fromUtf8(l.filtro) << QString::fromLatin1(l.coluna);
    }
    // Rows that share a statement and period end reuse one cached table. Each row checks that its
    // filter selects at least one line and that the column sums to non-zero over those lines.
    void linhasDosQuadros()
    {
        QFETCH(QString, quadro);
        QFETCH(QString, fim);
        QFETCH(QString, filtro);
        QFETCH(QString, coluna);
        const TabelaLinhas &t = tabela(quadro, fim);
        QVERIFY2(!t.filtra(filtro).isEmpty(), "nenhuma linha");
        QVERIFY2(t.soma(coluna, filtro) != 0.0, "soma nula");
    }

    // The ten-day transfers of the first quarter are booked: the estimate has a percentage to judge.
    void repasseDecendial()
    {
        // The "Q7" key builds TEnsinoQ8's table. It must have exactly four rows. The checks
        // compare formatted text, so the second row's value is expected to carry a percent sign.
        const TabelaLinhas &t = tabela(QStringLiteral("Q7"), QStringLiteral("31.03"));
        QCOMPARE(t.linhas(), 4);
        QVERIFY(t.texto(1, QStringLiteral("VALOR")) != QStringLiteral("0,00"));
        QVERIFY(t.texto(2, QStringLiteral("VALOR")) != QStringLiteral("0,00 %"));
    }

    // Every figure Quadro 5.1 can have is in the first quarter of the demo year (the deduction and
    // net lines have no appropriation), and the FUNDEF balance booked after January stays out of
    // the balance carried over whatever the period.
    void quadro51Completo()
    {
        // Every row of parts A and C must have a non-zero VALOR. The failure message is that row's
        // TITULO.
        for (const char *quadro : {"Q51A", "Q51C"}) {
            const TabelaLinhas &t = tabela(QString::fromLatin1(quadro), QStringLiteral("31.03"));
            for (int r = 0; r < t.linhas(); ++r)
                QVERIFY2(t.real(r, QStringLiteral("VALOR")) != 0.0, qPrintable(t.texto(r, QStringLiteral("TITULO"))));
        }
        // Part B must have twelve rows. Rows with ORDEM up to 3 must be non-zero in every Real
        // field. Rows with a higher ORDEM are exempt only in fields whose name starts with
        // DOTACAO. A row with ORDEM 4 may have zero there, but every other Real field of that row
        // must still be non-zero.
        const TabelaLinhas &b = tabela(QStringLiteral("Q51B"), QStringLiteral("31.03"));
        QCOMPARE(b.linhas(), 12);
        for (int r = 0; r < b.linhas(); ++r) {
            const bool temDotacao = b.valor(r, QStringLiteral("ORDEM")).toInt() <= 3;
            for (const DefCampo &c : b.campos())
                if (c.tipo == TipoCampo::Real && (temDotacao || !c.nome.startsWith(QLatin1String("DOTACAO"))))
                    QVERIFY2(b.real(r, c.nome) != 0.0,
                             qPrintable(b.texto(r, QStringLiteral("ORDEM")) + QLatin1Char(' ') + c.nome));
        }
        // The two calls use different keys, so both tables are built and cached separately. The
        // reference from the first call stays valid after the second inserts.
        QCOMPARE(tabela(QStringLiteral("Q51A"), QStringLiteral("31.12")).real(0, QStringLiteral("VALOR")),
                 tabela(QStringLiteral("Q51A"), QStringLiteral("31.03")).real(0, QStringLiteral("VALOR")));
    }

    // The generator's reported count, the row count and the highest ID must all equal linhas.
    void exercicioCompleto()
    {
        QCOMPARE(demo.lancamentos, linhas);
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE")), linhas);
        QCOMPARE(inteiro(QStringLiteral("SELECT MAX(ID) FROM CONDIA_TCE")), linhas);
        // Entries with IE 4 to 32 must fall in all twelve months, and no entry may be dated
        // outside 2022.
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(DISTINCT EXTRACT(MONTH FROM DATAE)) FROM CONDIA_TCE "
                                        "WHERE IE BETWEEN 4 AND 32")),
                 qint64(12));
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) <> 2022")), qint64(0));
        // the journal's indexes, switched off during the load, are active again
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE' "
                                        "AND RDB$INDEX_INACTIVE = 1")),
                 qint64(0));
        // Exactly four indexes must exist on CONDIA_TCE. Together with the inactive check, none
        // may be missing or left switched off.
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE'")), qint64(4));
        // every journal account is at the nine-digit PCASP level
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CHAR_LENGTH(BALCO) <> 9")), qint64(0));
    }

    // Exactly one CADCLI row, with the prefeitura name prefix, exercise 2022 and the CGC in the
    // 00.000.000/0000-00 mask. VERSAO must hold exactly that script number, and the logo must
    // decode as a PNG. The four units come back in EMPRESA order, each with TRAVADIARIO set and
    // every signer column filled.
    void entidade()
    {
        fb::Conexao c;
        c.conecta(params);
        auto cli = c.consulta(QStringLiteral("SELECT CGC, CLNT1, ENDERE, MEXER, EST, CID, EMPRESA, PCASP, DB FROM CADCLI"));
        QVERIFY(cli.proxima());
        QVERIFY(cli.texto(QStringLiteral("CLNT1")).startsWith(QStringLiteral("PREFEITURA MUNICIPAL DE ")));
        QCOMPARE(cli.texto(QStringLiteral("MEXER")), QStringLiteral("2022"));
        QCOMPARE(cli.texto(QStringLiteral("PCASP")), QStringLiteral("S"));
        QCOMPARE(cli.inteiro(QStringLiteral("DB")), qint64(1));
        QCOMPARE(cli.inteiro(QStringLiteral("EMPRESA")), qint64(1));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d{3}\\.\\d{3}/\\d{4}-\\d\\d$")).match(cli.texto(QStringLiteral("CGC"))).hasMatch());
        QVERIFY(!cli.proxima());

        auto versao = c.consulta(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
        QVERIFY(versao.proxima());
        QCOMPARE(versao.inteiro(QStringLiteral("NROSCRIPT")), qint64(15344));

        auto logo = c.consulta(QStringLiteral("SELECT LOGO, MOSTRA FROM LOGO"));
        QVERIFY(logo.proxima());
        QCOMPARE(logo.texto(QStringLiteral("MOSTRA")), QStringLiteral("S"));
        QImage imagem;
        // The "PNG" format hint makes loading fail unless the blob decodes as a PNG image; a zero
        // width would mean an empty image.
        QVERIFY(imagem.loadFromData(logo.valor(QStringLiteral("LOGO")).toByteArray(), "PNG"));
        QVERIFY(imagem.width() > 0);

        auto ug = c.consulta(QStringLiteral("SELECT EMPRESA, ADM, TRAVADIARIO, NOME_AUTORID, CPF_AUTORID, NOME_CONT, "
                                            "CARGO_CONTADOR, NOME_TESOU, NOME_ORDENA, NOME_FINAN, CPF_FINAN "
                                            "FROM TABEMPRESA ORDER BY EMPRESA"));
        QStringList adm;
        while (ug.proxima()) {
            adm << ug.texto(QStringLiteral("ADM"));
            QVERIFY(!ug.nulo(QStringLiteral("TRAVADIARIO")));
            // A missing or empty role column fails with the column name as the message.
            for (const char *coluna : {"NOME_AUTORID", "CPF_AUTORID", "NOME_CONT", "CARGO_CONTADOR", "NOME_TESOU",
                                       "NOME_ORDENA", "NOME_FINAN", "CPF_FINAN"})
                QVERIFY2(!ug.texto(QString::fromLatin1(coluna)).isEmpty(), coluna);
        }
        // Only the third unit has ADM 'I'. The Q4 row filtered on ADM = 'I' in linhasDosQuadros
        // depends on that unit.
        QCOMPARE(adm, QStringList({QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("D")}));
        QVERIFY(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONFIG_VEXA WHERE DB = 1")) > 0);
    }

    // The roles the signature dialog fills blocks from: every unit has them all, with CPFs of the
    // form 000.000.000-00 and right check digits. The prefeitura's stored signature set signs with
    // its authority, accountant and treasurer.
    void assinaturas()
    {
        // SELECT * lets the loop read each role's columns by composed name.
        fb::Conexao c;
        c.conecta(params);
        auto ug = c.consulta(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
        const QRegularExpression formato(QStringLiteral("^\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}$"));
        int unidades = 0;
        while (ug.proxima()) {
            ++unidades;
            for (const char *papel : {"AUTORID", "CONT", "TESOU", "ORDENA", "FINAN"}) {
                const QString p = QString::fromLatin1(papel);
                // The accountant's position column is CARGO_CONTADOR, not CARGO_CONT, hence the
                // special case. The others compose directly, e.g. "TESOU" gives "CARGO_TESOU".
                const QString cargo = p == QLatin1String("CONT") ? QStringLiteral("CARGO_CONTADOR") : QStringLiteral("CARGO_") + p;
                QVERIFY2(!ug.texto(QStringLiteral("NOME_") + p).isEmpty() && !ug.texto(cargo).isEmpty(), papel);
                const QString cpf = ug.texto(QStringLiteral("CPF_") + p);
                QVERIFY2(formato.match(cpf).hasMatch(), qPrintable(cpf));
                // SoNumeros keeps the eleven digits and left(9) drops the two check digits.
                // cpfFormatado recomputes them, so the stored string matches only if its check
                // digits are right.
                QCOMPARE(db::demo::cpfFormatado(SoNumeros(cpf).left(9)), cpf);
            }
        }
        QCOMPARE(unidades, 4);

        // The stored signature XML must begin with exactly this header, including the two spaces
        // before DATAPACKET.
        ArmazemXml armazem(c, {});
        QVERIFY(armazem.le(CdsAssinatura::NOME_XML_ASSINATURA())->startsWith(
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"));
        // The pack must hold one record, found under key "1". Its first three sides match the
        // signatarios slices in order: side 0 against entries 0 to 2, side 1 against 3 to 5, side
        // 2 against 6 to 8. Each side must be shown, with tipo 1, 2 and 3.
        CdsAssinatura cds;
        cds.carrega(armazem);
        QCOMPARE(cds.pacote().linhas(), 1);
        const std::optional<RegistroAssinatura> r = cds.localiza(QStringLiteral("1"));
        QVERIFY(r);
        const QStringList pessoas = signatarios(c);
        for (int l = 0; l < 3; ++l) {
            const LadoAssinatura &lado = r->lados[l];
            QCOMPARE((QStringList{lado.nome, lado.cargo, lado.cpf}), pessoas.mid(3 * l, 3));
            QVERIFY(lado.mostra);
            QCOMPARE(lado.tipo, l + 1);
        }
    }

    // Names come through the statements' join (CODRENUMERO = code || '0000') for every journal
    // code, and RECTAB's formatted code normalises to the journal code's digits.
    void nomesDasReceitas()
    {
        // Every distinct journal CODRE must find a RECTAB row with a name, where CODRENUMERO is
        // the code followed by four zeros: a code X joins 'X0000'. A missing row or a null NOMRE
        // both count as failures.
        QCOMPARE(inteiro(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT DISTINCT CODRE FROM CONDIA_TCE WHERE CODRE IS NOT NULL) J "
                     "LEFT JOIN RECTAB R ON R.CODRENUMERO = (J.CODRE||'0000') WHERE R.NOMRE IS NULL")),
                 qint64(0));
        // Rebuilds digits from the formatted CODRE by taking positions 1-4, 6-7, 9-10 and 12-13,
        // skipping the separators at 5, 8 and 11. 'AAAA.BB.CC.DD' gives 'AAAABBCCDD', which must
        // equal the first ten characters of CODRENUMERO.
        QCOMPARE(inteiro(QStringLiteral(
                     "SELECT COUNT(*) FROM RECTAB R WHERE CAST(SUBSTRING(R.CODRE FROM 1 FOR 4)|| SUBSTRING(R.CODRE FROM 6 FOR 2)|| "
                     "SUBSTRING(R.CODRE FROM 9 FOR 2)|| SUBSTRING(R.CODRE FROM 12 FOR 2) AS VARCHAR(13)) "
                     "<> SUBSTRING(R.CODRENUMERO FROM 1 FOR 10)")),
                 qint64(0));
    }

    // The account repair pairs each DESCON row with the entries whose code and check digit match;
    // every entry without its account must find exactly one bank account that way.
    void contasAAcertar()
    {
        // For each bank account, tiraConta fills the entry's contaXml and dvContaXml, and the
        // query counts unrepaired entries with that pair. The total must equal all entries without
        // CONTA but with CONTA_XML. An entry matching two accounts would be counted twice, and one
        // matching none would leave the total short.
        fb::Conexao c;
        c.conecta(params);
        qint64 casados = 0;
        for (const db::demo::ContaBancaria &conta : db::demo::contasBancarias()) {
            db::demo::Lancamento l;
            db::demo::tiraConta(l, conta);
            auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM CONDIA_TCE WHERE CONTA_XML = ? AND DVCONTA_XML = ? "
                                               "AND CONTA IS NULL"),
                                {l.contaXml, l.dvContaXml});
            QVERIFY(q.proxima());
            casados += q.inteiro(QStringLiteral("N"));
        }
        const qint64 semConta = inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA IS NULL AND CONTA_XML IS NOT NULL"));
        QVERIFY(semConta >= 3);
        QCOMPARE(casados, semConta);
        // The data must include unrepaired entries whose check digit is an empty string.
        QVERIFY(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA IS NULL AND DVCONTA_XML = ''")) > 0);
    }

    void ini()
    {
        // The INI must match byte for byte: CRLF line ends, the base path with a trailing slash,
        // an empty Servidor. toLatin1 means a path outside Latin-1 would not compare equal.
        QFile f(demo.ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString base = QFileInfo(pasta.caminho(QStringLiteral("ano"))).absoluteFilePath() + QLatin1Char('/');
        QCOMPARE(f.readAll(), QStringLiteral("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=%1\r\nServidor=\r\nSO_Servidor=LINUX\r\n")
                                  .arg(base)
                                  .toLatin1());
        // The database sits under ARQ<year>/VEXA<year>.FDB inside the folder the INI points at.
        QCOMPARE(demo.banco, base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
    }

    // Regenerates seed 1 in "igual" and seed 2 in "outra", both at full size. The seed-1
    // fingerprint must equal the shared year's, and the seed-2 one must differ.
    void mesmaSementeMesmoExercicio()
    {
        const QString a = checksum(params);
        const QString b = checksum(teste::parametrosTeste(gera(QStringLiteral("igual"), linhas, 1).banco));
        const QString d = checksum(teste::parametrosTeste(gera(QStringLiteral("outra"), linhas, 2).banco));
        QCOMPARE(b, a);
        QVERIFY(d != a);
    }

    // Generating again into "ano", even with another seed, must throw Erro and leave the file size
    // unchanged. A non-empty checksum shows the existing database still opens and holds entries.
    void bancoExistenteNaoESubstituido()
    {
        const QFileInfo antes(demo.banco);
        QVERIFY_THROWS_EXCEPTION(Erro, gera(QStringLiteral("ano"), linhas, 7));
        QCOMPARE(QFileInfo(demo.banco).size(), antes.size());
        QCOMPARE(checksum(params).isEmpty(), false);
    }

    // One entry below the minimum must be refused with a message containing "pelo menos", and no
    // database file may be left behind.
    void poucosLancamentosRecusados()
    {
        try {
            gera(QStringLiteral("pequeno"), db::demo::minimoDeLancamentos() - 1, 1);
            QFAIL("deveria recusar");
        } catch (const Erro &e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("pelo menos")));
        }
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("pequeno/ARQ2022/VEXA2022.FDB"))));
    }

    // Each row gives the arguments after "demo" and a substring the tool's stderr must contain.
    void linhaDeComando_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano não numérico") << QStringList{"--ano", "dois mil"} << "Ano inválido: \"dois mil\"";
        // A number outside the accepted range is echoed without quotes; a non-numeric value is
        // quoted.
        QTest::newRow("ano fora da faixa") << QStringList{"--ano", "22"} << "Ano inválido: 22";
        QTest::newRow("lançamentos não numéricos") << QStringList{"--lancamentos=muitos"} << "Número de lançamentos inválido";
        QTest::newRow("semente negativa") << QStringList{"--semente", "-3"} << "Semente inválida";
        QTest::newRow("opção desconhecida") << QStringList{"--linhas", "10"} << "Opção desconhecida: \"--linhas\"";
        QTest::newRow("valor ausente") << QStringList{"--pasta"} << "A opção --pasta exige um valor";
    }

    // Runs the ensino binary found through ENSINO_BIN, from the test folder root. It must exit
    // non-zero within 60 s, and stderr must carry the expected message. No "demo" folder may
    // appear in the working directory, so a rejected option writes nothing.
    void linhaDeComando()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensagem);
        QProcess p;
        p.setWorkingDirectory(pasta.caminho());
        p.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"), QStringList{"demo"} + argumentos);
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(mensagem), qPrintable(mensagem));
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("demo"))));
    }

    // A folder that already holds a year (the suite's VEXA.INI, a database) is replaced only with
    // --substituir, and never while another program has the database open.
    void pastaComExercicio_data()
    {
        QTest::addColumn<QString>("existente"); // "ini", "banco", "banco em uso"
        QTest::addColumn<bool>("substituir");
        QTest::addColumn<QString>("mensagem"); // empty: the run succeeds
        // %1 is filled with the destination folder through mensagem.arg when the refusal is
        // checked.
        QTest::newRow("VEXA.INI da suíte") << "ini" << false
                                           << "já tem o arquivo de configuração da suíte \"%1/VEXA.INI\". Use "
                                              "--substituir para trocá-lo pelo do exercício de demonstração.";
        QTest::newRow("VEXA.INI, --substituir") << "ini" << true << "";
        QTest::newRow("banco do ano") << "banco" << false
                                      << "O banco de dados \"%1/ARQ2022/VEXA2022.FDB\" já existe. Remova-o ou use "
                                         "--substituir";
        QTest::newRow("banco do ano, --substituir") << "banco" << true << "";
        QTest::newRow("banco em uso, --substituir")
            << "banco em uso" << true << "O banco de dados \"%1/ARQ2022/VEXA2022.FDB\" está em uso por outro programa";
    }
    // The destination name is unique per row, e.g. "banco" with --substituir gives
    // "existente-banco-s", so the rows never share a folder.
    void pastaComExercicio()
    {
        QFETCH(QString, existente);
        QFETCH(bool, substituir);
        QFETCH(QString, mensagem);
        const QString destino = pasta.caminho(QStringLiteral("existente-%1%2").arg(existente, substituir ? "-s" : ""));
        const QString ini = destino + QStringLiteral("/VEXA.INI");
        const QString banco = destino + QStringLiteral("/ARQ2022/VEXA2022.FDB");
        // A suite INI with an extra section. When the run is refused it must come back unchanged,
        // byte for byte.
        const QByteArray iniDaSuite = "[VEXA]\r\nAno=2022\r\nServidor=srv01\r\n[ENSINOCORVEX]\r\nQUADRO2=C\r\n";
        QVERIFY(QDir().mkpath(destino + QStringLiteral("/ARQ2022")));
        if (existente == QLatin1String("ini")) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(iniDaSuite) == iniDaSuite.size());
        } else {
            TESTE_SEM_ERRO(teste::criaBancoTeste(banco)); // a year without entity: replaced, it has one
        }
        // Keeps the database open through the whole run. It is released right after the process
        // ends and before this test connects to count entities.
        std::unique_ptr<teste::BancoEmUso> outroPrograma;
        if (existente == QLatin1String("banco em uso")) {
            outroPrograma = std::make_unique<teste::BancoEmUso>(banco);
            QVERIFY2(outroPrograma->aberto(), qPrintable(outroPrograma->saida()));
        }

        QProcess p;
        QStringList argumentos{"demo", "--pasta", destino, "--lancamentos",
                               QString::number(db::demo::minimoDeLancamentos())};
        if (substituir)
            argumentos << QStringLiteral("--substituir");
        p.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"), argumentos);
        QVERIFY(p.waitForFinished(120000));
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        outroPrograma.reset();

        QFile lido(ini);
        // A missing INI reads as an empty array, which the refusal branch expects for the database
        // rows.
        const QByteArray iniDepois = lido.open(QIODevice::ReadOnly) ? lido.readAll() : QByteArray();
        qint64 entidades = -1; // no database
        if (QFile::exists(banco)) {
            fb::Conexao c;
            TESTE_SEM_ERRO(c.conecta(teste::parametrosTeste(banco)));
            auto q = c.consulta(QStringLiteral("SELECT COUNT(*) FROM CADCLI"));
            QVERIFY(q.proxima());
            entidades = q.valor(0).toLongLong();
        }
        // On success: exit 0 and an INI pointing at destino with a trailing slash. The database
        // must hold one entity, where the prepared one had none, and no hidden .tmp files may
        // remain. On refusal: exit code exactly 1 and the message naming destino, with the INI
        // unchanged. There is no database beside a refused INI, and the prepared entity-less
        // database stays in the other cases.
        if (mensagem.isEmpty()) {
            QVERIFY2(p.exitCode() == 0, qPrintable(erro));
            QVERIFY(iniDepois.contains("Caminho_Base_Dados=" + QFile::encodeName(destino) + "/\r\n"));
            QCOMPARE(entidades, qint64(1));
            // QDir::Hidden is needed because the pattern starts with a dot; without it those
            // leftovers would not be listed.
            QCOMPARE(QDir(destino + QStringLiteral("/ARQ2022")).entryList({QStringLiteral(".*.tmp")},
                                                                         QDir::Files | QDir::Hidden),
                     QStringList());
        } else {
            QCOMPARE(p.exitCode(), 1);
            QVERIFY2(erro.contains(mensagem.arg(destino)), qPrintable(erro));
            QCOMPARE(iniDepois, existente == QLatin1String("ini") ? iniDaSuite : QByteArray());
            // the database from before, untouched (none beside a refused INI)
            QCOMPARE(entidades, existente == QLatin1String("ini") ? qint64(-1) : qint64(0));
        }
    }

    // Run as from cron on a machine without pt_BR (locale C, no runtime folder): only the tool's own
    // messages, in the Brazilian formats, and statements that read the Brazilian way, with a name on
    // every revenue line (Quadro 2 runs after Quadro 1 has normalised RECTAB).
    void linhaDeComandoCriaOExercicio()
    {
        // Strips the locale variables and XDG_RUNTIME_DIR and sets LC_ALL=C. Any number or date
        // formatting that depended on the system locale would then show in the output checks
        // below.
        QProcess p;
        const QString destino = pasta.caminho(QStringLiteral("cli"));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *variavel : {"LANG", "LANGUAGE", "LC_NUMERIC", "LC_TIME", "XDG_RUNTIME_DIR"})
            ambiente.remove(QString::fromLatin1(variavel));
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(ambiente);
        // Year 2023 and seed 5 differ from the fixture's, so paths and dates must follow --ano
        // rather than a fixed 2022.
        p.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"),
                {"demo", "--pasta", destino, "--ano", "2023", "--lancamentos", QString::number(db::demo::minimoDeLancamentos()),
                 "--semente", "5"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Stderr must be completely empty: any warning printed by the tool or its libraries fails
        // the test.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        // The count needs at least one dot-separated thousands group, so the minimum run must load
        // 1000 entries or more. The time must use a decimal comma with one digit.
        QVERIFY2(saida.contains(QRegularExpression(QStringLiteral("Diário: \\d{1,3}(\\.\\d{3})+ lançamentos carregados em "
                                                                  "\\d+,\\d s"))),
                 qPrintable(saida));
        QVERIFY2(saida.contains(QRegularExpression(QStringLiteral("QUADRO 1 gerado em \\d+,\\d\\d s"))), qPrintable(saida));
        QVERIFY(saida.contains(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        QVERIFY(saida.contains(destino + QStringLiteral("/VEXA.INI")));
        QVERIFY(QFile::exists(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        // every event of this seed stays within the year, and the first quarter printed
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) <> 2023"));
        QVERIFY(q.proxima());
        QCOMPARE(q.valor(0).toLongLong(), qint64(0));
        // brasileiro matches amounts like 1.234,56, and outroLocal the 1,234.56 form, which must
        // never appear. semNome matches a 6 to 10 digit code, a spaced dash and then an amount
        // straight away: "123456 - 1.234,56" would fail, "123456 - IMPOSTOS 1.234,56" would not.
        const QRegularExpression brasileiro(QStringLiteral("\\d{1,3}(\\.\\d{3})+,\\d\\d"));
        const QRegularExpression outroLocal(QStringLiteral("\\d{1,3}(,\\d{3})+\\.\\d\\d"));
        const QRegularExpression semNome(QStringLiteral("\\d{6,10} +- +-?\\d{1,3}(\\.\\d{3})*,\\d\\d"));
        for (const char *quadro : {"1", "2", "3", "4"}) {
            const QString texto = teste::textoDoPdf(destino + QStringLiteral("/pdf/Quadro%1.pdf").arg(QLatin1String(quadro)));
            QVERIFY2(texto.contains(brasileiro), quadro);
            QVERIFY2(!texto.contains(outroLocal), quadro);
            // Selects Quadro 1 and 2, the two statements with "code - name" revenue lines.
            if (quadro[0] <= '2') // revenue lines: "code - name"
                QVERIFY2(!texto.contains(semNome), qPrintable(semNome.match(texto).captured()));
        }
        // every statement ends with the three signatures
        QVERIFY2(!QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("assinaturas")), "sem aviso");
        // The nine signer strings are read from the 2023 database. Each must appear on the last
        // page of every PDF in the pdf folder, of which there must be at least four.
        const QStringList pessoas = signatarios(c);
        QCOMPARE(pessoas.size(), 9);
        const QStringList impressos = QDir(destino + QStringLiteral("/pdf")).entryList({QStringLiteral("*.pdf")});
        QVERIFY(impressos.size() >= 4);
        for (const QString &impresso : impressos) {
            const QString ultima = teste::paginasDoPdf(destino + QStringLiteral("/pdf/") + impresso).last();
            for (const QString &texto : pessoas)
                QVERIFY2(ultima.contains(texto), qPrintable(impresso + QStringLiteral(": ") + texto));
        }

        // without the entity's signature set the command line prints without them and says so
        q.fecha();
        // The query is closed and the connection dropped after emptying XMLFORFILES, so the second
        // run starts with no stored signature set and no open handle from this test.
        c.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
        c.desconecta();
        // Prints Quadro 2 for the first quarter with dd/mm/yyyy dates. The run must still exit 0,
        // warn on stderr that entity 1 has no signature set, and produce a PDF without the
        // authority's name.
        QProcess quadro;
        const QString pdf = destino + QStringLiteral("/sem-assinaturas.pdf");
        quadro.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"),
                     {"quadro", "2", "--ini", destino + QStringLiteral("/VEXA.INI"), "--de", "01/01/2023", "--ate",
                      "31/03/2023", "--pdf", pdf});
        QVERIFY(quadro.waitForFinished(60000));
        QCOMPARE(quadro.exitCode(), 0);
        const QString erro = QString::fromUtf8(quadro.readAllStandardError());
        QVERIFY2(erro.contains(QStringLiteral("A entidade 1 não tem assinaturas definidas (ASSINATURA_RELATORIO_ENSINO.XML): "
                                              "o relatório sai sem as assinaturas.")),
                 qPrintable(erro));
        QVERIFY(!teste::textoDoPdf(pdf).contains(pessoas.first()));
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TesteDemo)
#include "tst_demo.moc"
