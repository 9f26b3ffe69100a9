/*
 * Builds the education cash and investment balance table. gera walks seven sections: block 1
 * (quadro 1, seq 1–5) per cash, bank and investment account, and block 2 (quadro 2, seq 6–7) per
 * source group as well. Each section gets an opening filter and a movement filter. InsereLinhas
 * builds the opening, inflow and outflow queries through consultas and merges them into one row
 * per unit, earmarking and account. It then recomputes the closing balance and its D/C type for
 * every row. All sections share one table, prepared once by gera and indexed after the last
 * section.
 */
#include "generators/TEnsinoQ4.h"

#include "firebird/FbConsulta.h"
#include "table/Arredonda.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/MesclaColuna.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <QStringList>
#include <QVariantList>

namespace ensino {

namespace {

// SELECT heads: the columns before the value column, and the tables after it.
const QString kColunasBloco1 = QStringLiteral(
    R"sql(SELECT P.UG, E.NOME, E.ADM, COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AS "VINGRUPO", COALESCE(P.VINCODIGO, C.VINCODIGO,'000') AS "VINCODIGO", V.VINCODIGONOME, C.BANCO, C.AGENCIA, P.CONTA, C.RECUR, )sql");
// Block 1 selects ten columns before the value and block 2 twelve, adding FONGRUPO and
// FONGRUPODESC. The value column follows directly, so both heads end with ", ", and the GROUP BY
// lists below count 10 and 12.
const QString kColunasBloco2 = QStringLiteral(
    R"sql(SELECT P.UG, E.NOME, E.ADM, P.FONGRUPO, F.FONGRUPODESC, COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AS "VINGRUPO", COALESCE(P.VINCODIGO, C.VINCODIGO,'000') AS "VINCODIGO", V.VINCODIGONOME, C.BANCO, C.AGENCIA, P.CONTA, C.RECUR, )sql");
// The opening balances of block 1 need no source group's name; the other queries join it.
const QString kTabelasBloco1Abertura = diario::de(diario::Conta | diario::Vinculo | diario::Unidade);
const QString kTabelas = diario::de(diario::Conta | diario::Fonte | diario::Vinculo | diario::Unidade);

const QString kAgrupaBloco1 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ");
// ORDER BY positions refer to the head columns: for block 1 these are UG, ADM, VINGRUPO, VINCODIGO
// and BANCO.
const QString kOrdenaBloco1 = QStringLiteral("ORDER BY 1,3,4,5,7");
const QString kAgrupaBloco2 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ");
// For block 2 the positions are UG, ADM, FONGRUPO, FONGRUPODESC and VINGRUPO.
const QString kOrdenaBloco2 = QStringLiteral("ORDER BY 1,3,4,5,6");

const QString kDebitos = QStringLiteral("SUM(P.DEBIT)");
const QString kCreditos = QStringLiteral("SUM(P.CREDI)");
const QString kDebitosMenosCreditos = QStringLiteral("SUM(P.DEBIT)-SUM(P.CREDI)");
const QString kCreditosMenosDebitos = QStringLiteral("SUM(P.CREDI)-SUM(P.DEBIT)");

// Further conditions of the filters: the education earmarking, the bank accounts' exclusion and
// the source groups of the current year and of earlier years.
const QString kVinculoEducacao = QStringLiteral(" AND (COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '2%') ");
// Removes a row only when its earmarking group starts with 200 and its code starts with 003
// together. Each test takes the journal's value and falls back to C's.
const QString kSemVinculo200003 = QStringLiteral(
    " AND ( NOT ((COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '200%') and (COALESCE(P.VINCODIGO, C.VINCODIGO) LIKE '003%'))) ");
// Sections 6 and 7 are split by these source group lists; a group outside both lists appears in
// neither.
const QString kFontesExercicio = QStringLiteral("  AND (P.FONGRUPO IN ('01','02','03','04','05','07','08')) ");
const QString kFontesAnteriores = QStringLiteral("  AND (P.FONGRUPO IN ('91','92','93','94','95','97','98')) ");

QString colunaValor(const QString &soma, const QString &alias)
{
    // COALESCE turns a null sum into 0 before the cast to NUMERIC(14,2).
    return QStringLiteral("CAST(COALESCE(") + soma + QStringLiteral(",0) AS NUMERIC(14,2)) AS \"") + alias
        + QLatin1Char('"');
}

struct Consultas {
    QString abertura, entradas, saidas;
};

// The three queries of a section with their signs: block 1 opens with debits - credits and moves
// debits in, credits out; block 2 moves credits in, debits out and opens with credits - debits,
// except section 7, which opens with debits - credits.
Consultas consultas(int quadro, int seq, const QString &filtroAbertura, const QString &filtroMovimento)
{
    // Block 1 opening queries use the joins without the source group. Any quadro other than 1 is
    // treated as block 2.
    if (quadro == 1) {
        const QString fim = kAgrupaBloco1 + kOrdenaBloco1;
        auto movimento = [&](const QString &soma, const QString &alias) {
            return kColunasBloco1 + colunaValor(soma, alias) + kTabelas + filtroMovimento + fim;
        };
        return {kColunasBloco1 + colunaValor(kDebitosMenosCreditos, QStringLiteral("SALDO")) + kTabelasBloco1Abertura
                    + filtroAbertura + fim,
                movimento(kDebitos, QStringLiteral("ENTRADAS")), movimento(kCreditos, QStringLiteral("SAIDAS"))};
    }
    const QString fim = kAgrupaBloco2 + kOrdenaBloco2;
    auto consulta = [&](const QString &soma, const QString &alias, const QString &filtro) {
        return kColunasBloco2 + colunaValor(soma, alias) + kTabelas + filtro + fim;
    };
    return {consulta(seq == 7 ? kDebitosMenosCreditos : kCreditosMenosDebitos, QStringLiteral("SALDO"), filtroAbertura),
            consulta(kCreditos, QStringLiteral("ENTRADAS"), filtroMovimento),
            consulta(kDebitos, QStringLiteral("SAIDAS"), filtroMovimento)};
}

const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("ADM"), TipoCampo::Texto, 3},
    {QStringLiteral("FONGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("FONGRUPODESC"), TipoCampo::Texto, 70},
    {QStringLiteral("UG"), TipoCampo::Inteiro},
    {QStringLiteral("NOMEEMPRESA"), TipoCampo::Texto, 80},
    {QStringLiteral("GRUPO"), TipoCampo::Texto, 60},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("VINCODIGO"), TipoCampo::Texto, 3},
    {QStringLiteral("VINCODIGONOME"), TipoCampo::Texto, 70},
    {QStringLiteral("BANCO"), TipoCampo::Texto, 3},
    {QStringLiteral("AGENCIA"), TipoCampo::Texto, 6},
    {QStringLiteral("CONTA"), TipoCampo::Texto, 12},
    {QStringLiteral("CONTANOME"), TipoCampo::Texto, 16},
    {QStringLiteral("SALDO_ANT"), TipoCampo::Real},
    {QStringLiteral("ENTRADAS"), TipoCampo::Real},
    {QStringLiteral("SAIDAS"), TipoCampo::Real},
    {QStringLiteral("SALDO"), TipoCampo::Real},
    {QStringLiteral("TIPO"), TipoCampo::Texto, 3},
    {QStringLiteral("TIPOANT"), TipoCampo::Texto, 3},
};

} // namespace

void TEnsinoQ4::InsereLinhas(int quadro, int seq, const QString &grupo, const QString &titulo,
                             const QString &filtroAbertura, const QString &filtroMovimento, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p)
{
    cds.abre();
    const bool porFonte = quadro == 2;
    const Consultas sql = consultas(quadro, seq, filtroAbertura, filtroMovimento);

    // The key takes QUADRO, GRUPO and TITULO from the section rather than the query, so sections
    // never share a row, and block 2 adds FONGRUPO. Sections 6 and 7 both have an empty TITULO and
    // differ only in GRUPO.
    QStringList campos = {QStringLiteral("QUADRO"), QStringLiteral("GRUPO"), QStringLiteral("TITULO"),
                          QStringLiteral("UG"), QStringLiteral("ADM")};
    if (porFonte)
        campos << QStringLiteral("FONGRUPO");
    campos << QStringLiteral("VINGRUPO") << QStringLiteral("VINCODIGO") << QStringLiteral("CONTA");
    // Values come in the same order as campos, with UG read as an integer and the rest as text.
    const ChaveLinha daConta{campos, [&](const fb::Consulta &q) {
                                 QVariantList v = {quadro, grupo, titulo, q.inteiro(QStringLiteral("UG")),
                                                   q.texto(QStringLiteral("ADM"))};
                                 if (porFonte)
                                     v << q.texto(QStringLiteral("FONGRUPO"));
                                 v << q.texto(QStringLiteral("VINGRUPO")) << q.texto(QStringLiteral("VINCODIGO"))
                                   << q.texto(QStringLiteral("CONTA"));
                                 return v;
                             }};
    // A new row with the descriptive fields of the result.
    auto novaLinha = [&](const fb::Consulta &q) {
        // FONGRUPO and its description exist only in block 2 results, so they are copied only when
        // porFonte. NOMEEMPRESA and CONTANOME come from the NOME and RECUR result columns.
        QStringList textos = {QStringLiteral("ADM")};
        if (porFonte)
            textos << QStringLiteral("FONGRUPO") << QStringLiteral("FONGRUPODESC");
        textos << QStringLiteral("VINGRUPO") << QStringLiteral("VINCODIGO") << QStringLiteral("VINCODIGONOME")
               << QStringLiteral("BANCO") << QStringLiteral("AGENCIA") << QStringLiteral("CONTA");
        return acrescentaLinha(cds,
                               {{QStringLiteral("QUADRO"), quadro},
                                {QStringLiteral("SEQ"), seq},
                                {QStringLiteral("GRUPO"), grupo},
                                {QStringLiteral("TITULO"), titulo},
                                {QStringLiteral("UG"), q.inteiro(QStringLiteral("UG"))},
                                {QStringLiteral("NOMEEMPRESA"), q.texto(QStringLiteral("NOME"))},
                                {QStringLiteral("CONTANOME"), q.texto(QStringLiteral("RECUR"))}},
                               q, textos, {});
    };

    // Every opening balance opens a row; the type is decided on the journal's sum, before the unit scales it.
    mesclaColuna(
        conexao, p, cds, {sql.abertura, QStringLiteral("SALDO"), QStringLiteral("SALDO_ANT")}, {},
        [&](const fb::Consulta &q) {
            // A row opened by an opening balance starts with ENTRADAS and SAIDAS at 0, so both
            // hold a value when no movement for that account arrives.
            const int r = novaLinha(q);
            cds.define(r, QStringLiteral("ENTRADAS"), 0.0);
            cds.define(r, QStringLiteral("SAIDAS"), 0.0);
            return r;
        },
        [&](int r, double saldo) {
            // A balance of exactly 0 is typed C, as is any negative one.
            cds.define(r, QStringLiteral("TIPOANT"), saldo > 0 ? QStringLiteral("D") : QStringLiteral("C"));
        });
    // Movements find their account's row or open one without an opening balance.
    auto movimento = [&](const QString &texto, const QString &coluna) {
        mesclaColuna(conexao, p, cds, {texto, coluna, coluna}, daConta, [&](const fb::Consulta &q) {
            // A row first met in a movement has no opening balance, so it gets SALDO_ANT 0 and
            // TIPOANT C.
            const int r = novaLinha(q);
            cds.define(r, QStringLiteral("SALDO_ANT"), 0.0);
            cds.define(r, QStringLiteral("TIPOANT"), QStringLiteral("C"));
            // The inflow pass runs first, so a row opened by the outflow pass gets ENTRADAS 0
            // here.
            if (coluna == QLatin1String("SAIDAS"))
                cds.define(r, QStringLiteral("ENTRADAS"), 0.0);
            return r;
        });
    };
    // Inflows must run before outflows, because the ENTRADAS default above depends on that order.
    movimento(sql.entradas, QStringLiteral("ENTRADAS"));
    movimento(sql.saidas, QStringLiteral("SAIDAS"));

    // Every row of the table, earlier sections' too.
    for (int r = 0; r < cds.linhas(); ++r) {
        // Example: SALDO_ANT 100, ENTRADAS 50 and SAIDAS 30 give SALDO 120 and TIPO D. SALDO_ANT
        // 20 with SAIDAS 50 gives −30 and TIPO C, and a zero balance is also C.
        const Valor saldo = Arredonda(2, cds.guardado(r, QStringLiteral("SALDO_ANT"))
                                             + cds.guardado(r, QStringLiteral("ENTRADAS"))
                                             - cds.guardado(r, QStringLiteral("SAIDAS")));
        cds.guarda(r, QStringLiteral("SALDO"), saldo);
        cds.define(r, QStringLiteral("TIPO"), saldo.numero() > 0 ? QStringLiteral("D") : QStringLiteral("C"));
    }
}

void TEnsinoQ4::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ4.GeraQuadro"), p, CDS, [&] { gera(Conexao, p, CDS); });
}

void TEnsinoQ4::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    CDS.prepara(kCampos);

    // contas selects the accounts by BALCO, and extras appends the earmarking and source group
    // conditions after the date.
    struct Secao {
        int quadro, seq;
        QString grupo, titulo, contas, extras;
    };
    const QString disponibilidades = QStringLiteral("DISPONIBILIDADES");
    const QString aplicacoes = QStringLiteral("APLICAÇÕES FINANCEIRAS");
    const Secao secoes[] = {
        {1, 1, disponibilidades, QStringLiteral("CAIXA"), QStringLiteral("(P.BALCO LIKE '111110100')"),
         kVinculoEducacao},
        {1, 2, disponibilidades, QStringLiteral("BANCOS"),
         QStringLiteral("((P.BALCO LIKE '111110200') OR (P.BALCO LIKE '1111106%') OR (P.BALCO LIKE '111111900') OR "
                        "(P.BALCO LIKE '111113000'))"),
         kVinculoEducacao + kSemVinculo200003},
        {1, 3, aplicacoes, QStringLiteral("POUPANÇA"), QStringLiteral("(P.BALCO LIKE '111115002')"), kVinculoEducacao},
        {1, 4, aplicacoes, QStringLiteral("FUNDO DE APLICAÇÃO FINANCEIRA"),
         QStringLiteral("((P.BALCO LIKE '111115001') OR (P.BALCO LIKE '111115003') OR (P.BALCO LIKE '111115004'))"),
         kVinculoEducacao},
        {1, 5, aplicacoes, QStringLiteral("OUTRAS APLICAÇÕES"), QStringLiteral("(P.BALCO LIKE '111115099')"),
         kVinculoEducacao},
        {2, 6, QStringLiteral("DO EXERCÍCIO"), QString(),
         QStringLiteral("((P.BALCO LIKE '821110100') OR (P.BALCO LIKE '82112%') OR (P.BALCO LIKE '82113%'))"),
         kVinculoEducacao + kFontesExercicio},
        {2, 7, QStringLiteral("DE EXERCÍCIOS ANTERIORES"), QString(), QStringLiteral("(P.BALCO LIKE '821110200')"),
         kVinculoEducacao + kFontesAnteriores},
    };
    for (const Secao &s : secoes) {
        // Block 1 opens with the entry kinds up to 3, block 2 with those below 2.
        const bool bloco1 = s.quadro == 1;
        const QString entre = QStringLiteral("  AND ");
        // Each IE value below 33 falls into exactly one of a block's two filters. IE 3 is opening
        // in block 1 but movement in block 2, and IE 33 or above is in neither.
        const QString ieAbertura = bloco1 ? QStringLiteral("(P.IE <= 3)") : QStringLiteral("(P.IE < 2)");
        const QString ieMovimento =
            bloco1 ? QStringLiteral("(P.IE > 3 AND P.IE < 33)") : QStringLiteral("(P.IE >= 2 AND P.IE < 33)");
        auto filtro = [&](const QString &ie) {
            // The filter ends with extras, and each extras text ends with a space, so the GROUP BY
            // that consultas appends stays apart.
            return QStringLiteral("WHERE ") + s.contas + entre + ie + entre + QStringLiteral("(P.DATAE <= ")
                + p.DataFimSQL + QStringLiteral(") ") + s.extras;
        };
        InsereLinhas(s.quadro, s.seq, s.grupo, s.titulo, filtro(ieAbertura), filtro(ieMovimento), CDS, conexao, p);
    }

    CDS.defineIndice(QStringLiteral("UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO"));
    CDS.abre();
}

} // namespace ensino
