/*
 * Fills the education revenue table. gera builds four sections of code rows (quadro 1 with seq
 * 1–2, quadro 2 with seq 3–4), each from four column queries. gera2 builds only the two Union
 * complement totals, over a shorter field list. fragmentos turns a section number into the four
 * WHERE texts, consulta wraps each one in the shared SELECT with its sum and alias, and
 * InsereLinhas hands them to mesclaColuna together with a row key and a row opener. Each public
 * entry point runs its builder inside Conexao.reutiliza under its own label, and each builder
 * calls prepara before adding rows and defineIndice and abre after.
 */
#include "generators/TEnsinoQ2.h"

#include "firebird/FbConsulta.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/MesclaColuna.h"
#include "run/NomesReceita.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <QStringList>

namespace ensino {

namespace {

// Transfers of line 1 (forecasts, groups 02/05/06).
const QStringList kT1 = {
    QStringLiteral("17145001"), QStringLiteral("17145101"), QStringLiteral("17145201"), QStringLiteral("17145301"),
    QStringLiteral("17145501"), QStringLiteral("17145601"), QStringLiteral("17145801"), QStringLiteral("17149901"),
    QStringLiteral("17245101"), QStringLiteral("17295201"), QStringLiteral("17615101"), QStringLiteral("17915101"),
    QStringLiteral("241250"),   QStringLiteral("24145101"), QStringLiteral("24295101"), QStringLiteral("24325101"),
    QStringLiteral("24415101"), QStringLiteral("24615101"), QStringLiteral("24915101")};
// Transfers of line 1 under source group 07.
const QStringList kT2 = {QStringLiteral("21125001"), QStringLiteral("21225001")};
// Earmarking groups of the 17225201 transfers.
const QStringList kT3 = {QStringLiteral("204"), QStringLiteral("205"), QStringLiteral("206")};
// Earmarking groups of the collections of line 1.
const QStringList kT4 = {
    QStringLiteral("200"), QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("207"), QStringLiteral("210"),
    QStringLiteral("212"), QStringLiteral("213"), QStringLiteral("220"), QStringLiteral("230"), QStringLiteral("232"),
    QStringLiteral("233"), QStringLiteral("240"), QStringLiteral("242"), QStringLiteral("243"), QStringLiteral("280"),
    QStringLiteral("281"), QStringLiteral("282"), QStringLiteral("283"), QStringLiteral("284"), QStringLiteral("285"),
    QStringLiteral("286"), QStringLiteral("287"), QStringLiteral("288"), QStringLiteral("291"), QStringLiteral("292"),
    QStringLiteral("293"), QStringLiteral("294"), QStringLiteral("295"), QStringLiteral("296"), QStringLiteral("297"),
    QStringLiteral("298"), QStringLiteral("299")};

// Forecast and collection accounts are chosen by BALCO prefix; the initial-forecast prefix 5211 is
// a narrower case of 521, so the updated forecast also sums every account the initial one does.
const QString kPrevInicial = QStringLiteral("(P.BALCO LIKE '5211%')");
const QString kPrevAtual = QStringLiteral("(P.BALCO LIKE '521%')");
const QString kArrecadado = QStringLiteral("(P.BALCO like '6212%')");

// Value column names handed to acrescentaLinha with kTextos for every new row; they match the
// three Real fields of kCampos.
const QStringList kValores = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};
const QStringList kTextos = {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC"), QStringLiteral("VINGRUPO"),
                             QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME"), QStringLiteral("CODRE"),
                             QStringLiteral("CATEC")};

// "(P.CODRE LIKE 'c%' OR ...)" or "(P.VINGRUPO LIKE 'g%' OR ...)".
QString prefixos(const QString &coluna, const QStringList &lista)
{
    // Example: prefixos("P.CODRE", kT2) gives "(P.CODRE LIKE '21125001%' OR P.CODRE LIKE
    // '21225001%')". The outer parentheses keep the ORs together when the result is joined with
    // AND. An empty list would give "()", so only the non-empty lists above are passed.
    QStringList termos;
    for (const QString &p : lista)
        termos << coluna + QStringLiteral(" LIKE '") + p + QStringLiteral("%'");
    return QLatin1Char('(') + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// where must end with a space, since GROUP BY is appended straight after it, and every text from
// fragmentos does. The sum is the eighth selected column, after seven grouped ones and before
// CATEC, and it is cast to NUMERIC(14,2) under the given alias; the other eight columns are
// repeated in GROUP BY and ORDER BY.
QString consulta(const QString &soma, const QString &alias, const QString &where)
{
    return QStringLiteral("SELECT P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, "
                          "R.NOMRE, CAST(")
        + soma + QStringLiteral(" AS NUMERIC(14,2)) AS \"") + alias + QStringLiteral("\", T.CATEC")
        + diario::de(diario::Fonte | diario::Vinculo | diario::Receita | diario::Categoria) + where
        + QStringLiteral("GROUP BY P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, "
                         "R.NOMRE, T.CATEC ")
        + QStringLiteral("ORDER BY P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, "
                         "R.NOMRE, T.CATEC");
}

// Field list of the four code sections; the three Real columns receive the PREV_INICIAL,
// PREV_ATUAL and ACUMULADO sums.
const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("FONGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("FONGRUPODESC"), TipoCampo::Texto, 70},
    {QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("VINCODIGO"), TipoCampo::Texto, 3},
    {QStringLiteral("VINCODIGONOME"), TipoCampo::Texto, 70},
    {QStringLiteral("CODRE"), TipoCampo::Texto, 13},
    {QStringLiteral("CATEC"), TipoCampo::Texto, 13},
    {QStringLiteral("NOMRE"), TipoCampo::Texto, 60},
    {QStringLiteral("PREV_INICIAL"), TipoCampo::Real},
    {QStringLiteral("PREV_ATUAL"), TipoCampo::Real},
    {QStringLiteral("ACUMULADO"), TipoCampo::Real},
};

// gera2 prepares the table with only these four fields, so its rows carry no codes, just a titled
// total in ACUMULADO.
const QVector<DefCampo> kCamposComplementacao = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("ACUMULADO"), TipoCampo::Real},
};

// "(P.VINGRUPO = '260' AND P.VINCODIGO='701') OR ..."
QString pares(const QList<std::pair<const char *, const char *>> &lista)
{
    // Example: pares({{"260","701"}}) gives "(P.VINGRUPO = '260' AND P.VINCODIGO='701')". Terms
    // are joined with OR but the whole is not wrapped, so the caller must enclose it, as gera2's
    // where does with "AND (" and ")".
    QStringList termos;
    for (const auto &[grupo, codigo] : lista)
        termos << QStringLiteral("(P.VINGRUPO = '%1' AND P.VINCODIGO='%2')")
                      .arg(QLatin1String(grupo), QLatin1String(codigo));
    return termos.join(QStringLiteral(" OR "));
}

} // namespace

// Each case returns the four WHERE texts in the order prevInicial, prevAtual, acumulado, deducoes.
// Section 2 takes codes starting 1321 under earmarking groups starting 2 other than 26/27, and
// section 4 takes the same codes under 26/27. Section 1's collections leave 1321 codes out.
TEnsinoQ2::Fragmentos TEnsinoQ2::fragmentos(int seq, const ParametrosExecucao &p)
{
    // Every case bounds the journal date by DataFimSQL and keeps IE at most 32.
    const QString data = QStringLiteral("(P.DATAE <= ") + p.DataFimSQL + QLatin1Char(')');
    const QString ie = QStringLiteral("(P.IE <= 32)");
    switch (seq) {
    case 1: {
        // b3 is shared by forecast and collection: code 17225201 under source groups 02/05 counts
        // only for earmarking groups starting 204, 205 or 206.
        const QString b3 = QStringLiteral("(P.FONGRUPO IN ('02','05') AND ") + prefixos(QStringLiteral("P.VINGRUPO"), kT3)
            + QStringLiteral(" AND (P.CODRE LIKE '17225201%'))");
        // previsao starts with " OR ", and its last ")" closes the "AND (" that where opens. It
        // must therefore follow another condition block inside that parenthesis, as the kT1 block
        // does below.
        const QString previsao = QStringLiteral(" OR (P.FONGRUPO IN ('07') AND ")
            + prefixos(QStringLiteral("P.CODRE"), kT2) + QStringLiteral(") OR ") + b3 + QLatin1Char(')');
        // Collections are selected by earmarking group rather than by the kT1 code list. For
        // source groups 02/05 they take any non-1321 code under the kT4 earmarking prefixes, and
        // for group 07 the kT2 codes under earmarking 203; b3 is added to both.
        const QString arrecadacao = QStringLiteral("(P.FONGRUPO IN ('02','05') AND ")
            + prefixos(QStringLiteral("P.VINGRUPO"), kT4)
            + QStringLiteral(" AND (P.CODRE NOT LIKE '1321%')) OR (P.FONGRUPO IN ('07') AND P.VINGRUPO LIKE '203%' AND ")
            + prefixos(QStringLiteral("P.CODRE"), kT2) + QStringLiteral(") OR ") + b3 + QLatin1Char(')');
        // The "AND (" left open here is closed by the last ")" of blocos, and the trailing space
        // keeps GROUP BY apart when consulta appends it.
        auto where = [&](const QString &conta, const QString &blocos) {
            return QStringLiteral("WHERE ") + data + QStringLiteral(" AND ") + ie + QStringLiteral(" AND ") + conta
                + QStringLiteral(" AND (") + blocos + QLatin1Char(' ');
        };
        const QString t1 = prefixos(QStringLiteral("P.CODRE"), kT1);
        // The updated forecast also admits source group 06 for the kT1 codes, which the initial
        // forecast leaves out. The deductions column reuses the collection blocks with accounts
        // 62132/62139 in place of 6212.
        return {where(kPrevInicial, QStringLiteral("(P.FONGRUPO IN ('02','05') AND ") + t1 + QLatin1Char(')') + previsao),
                where(kPrevAtual,
                      QStringLiteral("(P.FONGRUPO IN ('02','05', '06') AND ") + t1 + QLatin1Char(')') + previsao),
                where(kArrecadado, arrecadacao),
                where(QStringLiteral("(P.BALCO like '62132%' or P.BALCO like '62139%')"), arrecadacao)};
    }
    case 2: {
        // Section 2 needs no code lists: one fixed condition serves all four columns and only the
        // account prefix changes. Source group 01 is admitted here alongside 02, 05 and 07.
        auto where = [&](const QString &conta) {
            return QStringLiteral("WHERE ") + conta + QStringLiteral(" AND ") + data
                + QStringLiteral(" AND (P.FONGRUPO IN ('01','02','05','07')) AND (P.CODRE LIKE '1321%') AND "
                                 "(((P.VINGRUPO NOT LIKE '26%') AND (P.VINGRUPO NOT LIKE '27%')) AND "
                                 "(P.VINGRUPO LIKE '2%')) AND ")
                + ie + QLatin1Char(' ');
        };
        return {where(kPrevInicial), where(kPrevAtual), where(kArrecadado),
                where(QStringLiteral("(P.BALCO like '62132%' or P.BALCO like '62139%')"))};
    }
    default: {
        // FUNDEB: transfers (line 3) and financial investments (line 4)
        auto where = [&](const QString &conta, const QString &condicoes) {
            return QStringLiteral("WHERE ") + data + QStringLiteral(" AND ") + conta
                + QStringLiteral(" AND (P.FONGRUPO IN ('02','05')) AND ") + condicoes + QStringLiteral(" AND ") + ie
                + QLatin1Char(' ');
        };
        // Deductions use the same 62132/62139 accounts as sections 1 and 2, but here the
        // conditions follow the account test.
        const QString deducoes = QStringLiteral("((P.BALCO LIKE '62132%') OR (P.BALCO LIKE '62139%'))");
        if (seq == 3) {
            // Forecasts use the full code 17515001, while collections take any 175150 code under
            // earmarking groups 26x/27x other than exactly 263, since that pattern has no
            // wildcard.
            const QString previsao = QStringLiteral("(P.CODRE LIKE '17515001%')");
            const QString arrecadacao = QStringLiteral("(P.CODRE LIKE '175150%') AND ((P.VINGRUPO LIKE '26%' OR "
                                                       "P.VINGRUPO LIKE '27%') AND P.VINGRUPO NOT LIKE '263')");
            return {where(kPrevInicial, previsao), where(kPrevAtual, previsao), where(kArrecadado, arrecadacao),
                    where(deducoes, arrecadacao)};
        }
        // Section 4, and any seq other than 1, 2 or 3, uses one condition for all four columns:
        // 1321 codes under earmarking groups 26x/27x.
        const QString aplicacoes =
            QStringLiteral("(P.CODRE LIKE '1321%') AND (P.VINGRUPO LIKE '26%' OR P.VINGRUPO LIKE '27%')");
        return {where(kPrevInicial, aplicacoes), where(kPrevAtual, aplicacoes), where(kArrecadado, aplicacoes),
                where(deducoes, aplicacoes)};
    }
    }
}

void TEnsinoQ2::InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p)
{
    // The collection is matched without the economic category: on the first row of the code.
    auto chave = [quadro](bool comCategoria) {
        // With comCategoria the key fields are QUADRO, FONGRUPO, VINGRUPO, VINCODIGO, CODRE and
        // CATEC. Without it CATEC drops out, so rows that differ only in CATEC share one key.
        QStringList campos = {QStringLiteral("QUADRO"), QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),
                              QStringLiteral("VINCODIGO"), QStringLiteral("CODRE")};
        if (comCategoria)
            campos << QStringLiteral("CATEC");
        return ChaveLinha{campos, [quadro, campos](const fb::Consulta &q) {
                              // QUADRO comes from the parameter, because the queries return no
                              // such column; the other key fields are read as text from the result
                              // row in campos order.
                              QVariantList valores = {quadro};
                              for (qsizetype i = 1; i < campos.size(); ++i)
                                  valores << q.texto(campos[i]);
                              return valores;
                          }};
    };
    // A row opened by any column gets QUADRO, SEQ, TITULO and the revenue name from nomeReceita,
    // and kTextos and kValores are passed on to acrescentaLinha.
    auto novaLinha = [&](const fb::Consulta &q) {
        return acrescentaLinha(cds, {{QStringLiteral("QUADRO"), quadro}, {QStringLiteral("SEQ"), seq},
                                     {QStringLiteral("TITULO"), titulo},
                                     {QStringLiteral("NOMRE"), nomeReceita(conexao, q)}},
                               q, kTextos, kValores);
    };
    // Forecast columns sum debits minus credits, while collection and deduction columns sum
    // credits minus debits.
    const QString previsao = QStringLiteral("SUM(P.DEBIT)-SUM(P.CREDI)");
    const QString arrecadacao = QStringLiteral("SUM(P.CREDI)-SUM(P.DEBIT)");
    // Each alias names the sum in the SELECT and is also the result column named second in the
    // spec, so both uses take the same variable; the third member is the table column.
    const QString previsto = QStringLiteral("PREVISAO");
    const QString atualizado = QStringLiteral("ATUALIZAD0");
    const QString acumulado = QStringLiteral("ACUMULADO");
    // The initial forecast passes an empty key, while the later three columns pass a key built by
    // chave.
    mesclaColuna(conexao, p, cds, {consulta(previsao, previsto, f.prevInicial), previsto, QStringLiteral("PREV_INICIAL")},
                 {}, novaLinha);
    mesclaColuna(conexao, p, cds, {consulta(previsao, atualizado, f.prevAtual), atualizado, QStringLiteral("PREV_ATUAL")},
                 chave(true), novaLinha);
    // Collections are keyed without CATEC. Deductions go to the same ACUMULADO column but are
    // keyed with CATEC, and their spec carries a fourth member set to true.
    mesclaColuna(conexao, p, cds, {consulta(arrecadacao, acumulado, f.acumulado), acumulado, acumulado}, chave(false),
                 novaLinha);
    mesclaColuna(conexao, p, cds, {consulta(arrecadacao, acumulado, f.deducoes), acumulado, acumulado, true},
                 chave(true), novaLinha);
}

void TEnsinoQ2::insereTotal(int seq, const QString &titulo, const QString &where, TabelaLinhas &cds,
                            Leitura &conexao, const ParametrosExecucao &p)
{
    // The total reads CONDIA_TCE alone with no joins, so where may name only P columns, as gera2's
    // conditions do.
    const Valor v = somaConsulta(
        conexao,
        QStringLiteral("SELECT  CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\"  FROM CONDIA_TCE P ")
            + where,
        QStringLiteral("ACUMULADO"));
    const int r = cds.acrescenta();
    // QUADRO is fixed at 3 whatever seq is passed; gera2 calls with 22 and 23.
    cds.define(r, QStringLiteral("QUADRO"), 3);
    cds.define(r, QStringLiteral("SEQ"), seq);
    cds.define(r, QStringLiteral("TITULO"), titulo);
    cds.guarda(r, QStringLiteral("ACUMULADO"), p.valor(v));
}

void TEnsinoQ2::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS, const QString &tipo)
{
    Q_UNUSED(tipo); // the forecast option is carried for the callers; the rows do not depend on it
    // GeraQuadro and GeraQuadro2 pass distinct labels to reutiliza.
    Conexao.reutiliza(QStringLiteral("TEnsinoQ2.GeraQuadro"), p, CDS, [&] { gera(Conexao, p, CDS); });
}

void TEnsinoQ2::GeraQuadro2(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ2.GeraQuadro2"), p, CDS, [&] { gera2(Conexao, p, CDS); });
}

void TEnsinoQ2::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    // prepara comes before any row is added. The sections are added in SEQ order 1 to 4, and the
    // index is defined only after all of them.
    CDS.prepara(kCampos);
    InsereLinhas(1, 1, QStringLiteral("TRANSFERÊNCIAS"), fragmentos(1, p), CDS, conexao, p);
    InsereLinhas(1, 2, QStringLiteral("APLICAÇÕES FINANCEIRAS"), fragmentos(2, p), CDS, conexao, p);
    InsereLinhas(2, 3, QStringLiteral("TRANSFERÊNCIAS"), fragmentos(3, p), CDS, conexao, p);
    InsereLinhas(2, 4, QStringLiteral("APLICAÇÕES FINANCEIRAS"), fragmentos(4, p), CDS, conexao, p);
    CDS.defineIndice(QStringLiteral("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE"));
    CDS.abre();
}

void TEnsinoQ2::gera2(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    CDS.prepara(kCamposComplementacao);
    // Both totals share the end date, the accounts 6212, 62132 and 62139 summed together, source
    // group 05 and IE up to 32; only the code and the earmarking pairs differ.
    auto where = [&p](const QString &codigo, const QString &pares) {
        return QStringLiteral("WHERE (P.DATAE <= ") + p.DataFimSQL + QStringLiteral(") ")
            + QStringLiteral("AND (P.BALCO like '6212%' or P.BALCO like '62132%' or P.BALCO like '62139%') ")
            + QStringLiteral("AND (P.FONGRUPO IN ('05')) ") + QStringLiteral("AND ") + codigo + QStringLiteral("  ")
            + QStringLiteral("AND (") + pares + QStringLiteral("  ") + QStringLiteral(") AND (P.IE <= 32) ");
    };
    // VAAF takes codes 171551 with earmarking code 701 under 260 and 001 under 261–263 and
    // 271–274; VAAT takes codes 171550 with 702 and 002 under the same groups.
    const QString vaaf = where(QStringLiteral("(P.CODRE LIKE '171551%')"),
                               pares({{"260", "701"}, {"261", "001"}, {"262", "001"}, {"263", "001"},
                                      {"271", "001"}, {"272", "001"}, {"273", "001"}, {"274", "001"}}));
    const QString vaat = where(QStringLiteral("(P.CODRE LIKE '171550%')"),
                               pares({{"260", "702"}, {"261", "002"}, {"262", "002"}, {"263", "002"},
                                      {"271", "002"}, {"272", "002"}, {"273", "002"}, {"274", "002"}}));
    insereTotal(22, QStringLiteral("Complementação da União VAAF"), vaaf, CDS, conexao, p);
    insereTotal(23, QStringLiteral("Complementação da União VAAT"), vaat, CDS, conexao, p);
    CDS.defineIndice(QStringLiteral("QUADRO;SEQ"));
    CDS.abre();
}

} // namespace ensino
