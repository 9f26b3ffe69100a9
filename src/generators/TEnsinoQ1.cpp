/*
 * Fills the table of operation "TEnsinoQ1.GeraQuadro" in two sections, QUADRO 1 and QUADRO 2, by
 * putting heading rows, detail rows and totals in a fixed order of SEQ values. Detail rows come
 * from up to four grouped queries per list of revenue codes, one per value column, each merged
 * into the table by mesclaColuna. The first query opens a row per code, and the later ones find
 * that row by QUADRO and RECEITA. A total must come after the rows it reads, so the order of calls
 * in gera matters.
 */
#include "generators/TEnsinoQ1.h"

#include "firebird/FbConsulta.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/MesclaColuna.h"
#include "run/NomesReceita.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "run/TotalizaFormula.h"

namespace ensino {

namespace {

// Each entry is a code prefix: fragmentos turns it into a term P.CODRE like 'entry%', so one entry
// matches every code that starts with it.
const QStringList kImpostos = {QStringLiteral("11130311"), QStringLiteral("11130341"), QStringLiteral("11125001"),
                               QStringLiteral("11125301"), QStringLiteral("11145111"), QStringLiteral("11145121")};
const QStringList kDividaAtiva = {QStringLiteral("11130313"), QStringLiteral("11130343"), QStringLiteral("11125003"),
                                  QStringLiteral("11125303"), QStringLiteral("11145113"), QStringLiteral("11145123")};
const QStringList kJurosMultas = {
    QStringLiteral("11125002"), QStringLiteral("11125004"), QStringLiteral("11125005"), QStringLiteral("11125006"),
    QStringLiteral("11125007"), QStringLiteral("11125008"), QStringLiteral("11125302"), QStringLiteral("11125304"),
    QStringLiteral("11125305"), QStringLiteral("11125306"), QStringLiteral("11125307"), QStringLiteral("11125308"),
    QStringLiteral("11130312"), QStringLiteral("11130314"), QStringLiteral("11130315"), QStringLiteral("11130316"),
    QStringLiteral("11130317"), QStringLiteral("11130318"), QStringLiteral("11130342"), QStringLiteral("11130344"),
    QStringLiteral("11130345"), QStringLiteral("11130346"), QStringLiteral("11130347"), QStringLiteral("11130348"),
    QStringLiteral("11145112"), QStringLiteral("11145114"), QStringLiteral("11145115"), QStringLiteral("11145116"),
    QStringLiteral("11145117"), QStringLiteral("11145118"), QStringLiteral("11145122"), QStringLiteral("11145124"),
    QStringLiteral("11145125"), QStringLiteral("11145126"), QStringLiteral("11145127"), QStringLiteral("11145128")};
const QStringList kFederais = {QStringLiteral("171151"), QStringLiteral("171152"), QStringLiteral("171155"),
                               QStringLiteral("171961")};
const QStringList kEstaduais = {QStringLiteral("172150"), QStringLiteral("172151"), QStringLiteral("172152")};

// The sign of the sum depends on debitoMenosCredito: the two forecasts use debit minus credit and
// the accumulated values use credit minus debit. The sum is cast to NUMERIC(14,2) under the quoted
// alias. Grouping by code and name gives one result row per code. `where` is appended as it is, so
// it must begin with " WHERE".
QString consulta(const QString &alias, bool debitoMenosCredito, const QString &where)
{
    const QString soma = debitoMenosCredito ? QStringLiteral("SUM(P.DEBIT)-SUM(P.CREDI)")
                                            : QStringLiteral("SUM(P.CREDI)-SUM(P.DEBIT)");
    return QStringLiteral("SELECT P.CODRE, R.NOMRE, CAST(") + soma + QStringLiteral(" AS NUMERIC(14,2)) AS \"") + alias
        + QLatin1Char('"') + diario::de(diario::Receita) + where + QStringLiteral(" GROUP BY P.CODRE, R.NOMRE ");
}

const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("RECEITA"), TipoCampo::Texto, 13},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("PREV_INICIAL"), TipoCampo::Real},
    {QStringLiteral("PREV_ATUAL"), TipoCampo::Real},
    {QStringLiteral("ACUMULADO"), TipoCampo::Real},
};

} // namespace

// Only QUADRO, SEQ and TITULO are set, and RECEITA stays empty on heading rows.
void TEnsinoQ1::cabecalho(int quadro, int seq, const QString &titulo, TabelaLinhas &cds)
{
    const int r = cds.acrescenta();
    cds.define(r, QStringLiteral("QUADRO"), quadro);
    cds.define(r, QStringLiteral("SEQ"), seq);
    cds.define(r, QStringLiteral("TITULO"), titulo);
}

// Builds one WHERE clause per value column from the same code filter. Example: codes
// {"172150","172151"} give AND (P.CODRE like '172150%' OR P.CODRE like '172151%'). For quadro 2
// the last clause is an empty string.
TEnsinoQ1::Fragmentos TEnsinoQ1::fragmentos(int quadro, int seq, const QStringList &codigos,
                                            const ParametrosExecucao &p)
{
    QStringList termos;
    for (const QString &c : codigos)
        termos << QStringLiteral("P.CODRE like '") + c + QStringLiteral("%'");
    // p.DataFimSQL is concatenated as it is, so it must already be SQL literal text.
    const QString resto = QStringLiteral("  AND (") + termos.join(QStringLiteral(" OR ")) + QStringLiteral(")  AND (P.DATAE <= ")
        + p.DataFimSQL + QStringLiteral(") AND (P.IE <= 32) ");
    auto where = [&](const QString &conta) { return QStringLiteral(" WHERE ") + conta + resto; };
    if (quadro == 2)
        return {where(QStringLiteral("(P.BALCO LIKE '521120101%')")),
                where(QStringLiteral("((P.BALCO LIKE '521120101%') OR (P.BALCO LIKE '521210301%'))")),
                where(QStringLiteral("(P.BALCO LIKE '621310100%')")), QString()};
    return {where(QStringLiteral("((P.BALCO like '5211%') AND (P.BALCO not like '521120101%'))")),
            where(QStringLiteral("((P.BALCO like '521%') AND (P.BALCO not like '521120101%') AND "
                                 "(P.BALCO not like '521210301%'))")),
            where(seq == 21 ? QStringLiteral("(P.BALCO LIKE '621200000%')") : QStringLiteral("(P.BALCO like '6212%')")),
            where(QStringLiteral("((P.BALCO like '62132%') OR (P.BALCO like '62139%'))"))};
}

void TEnsinoQ1::InsereLinhas(int quadro, int seq, const Fragmentos &f, TabelaLinhas &cds, Leitura &conexao,
                             const ParametrosExecucao &p)
{
    // Makes a detail row whose title is 11 spaces, the code, " - " and the name from nomeReceita.
    // acrescentaLinha receives the query and the three value columns.
    auto linhaDoCodigo = [&](const fb::Consulta &q) {
        const QString codigo = q.texto(QStringLiteral("CODRE"));
        return acrescentaLinha(
            cds,
            {{QStringLiteral("QUADRO"), quadro},
             {QStringLiteral("SEQ"), seq},
             {QStringLiteral("RECEITA"), codigo},
             {QStringLiteral("TITULO"),
              QString(11, QLatin1Char(' ')) + codigo + QStringLiteral(" - ") + nomeReceita(conexao, q)}},
            q, {}, {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")});
    };
    // The initial forecast opens a row per code; the other columns look the code up in the section.
    const ChaveLinha abre;
    // QUADRO is part of the key because kFederais and kEstaduais are read in both sections.
    // Without it, a section B column would find the section A row for the same code.
    const ChaveLinha doCodigo{{QStringLiteral("QUADRO"), QStringLiteral("RECEITA")},
                              [quadro](const fb::Consulta &q) {
                                  return QVariantList{quadro, q.texto(QStringLiteral("CODRE"))};
                              }};
    auto coluna = [&](const QString &where, const QString &alias, bool debitoMenosCredito, const QString &campo,
                      bool deducao, const ChaveLinha &chave) {
        // A clause left empty skips its whole column. This happens to the empty fourth clause that
        // fragmentos returns for quadro 2.
        if (!where.isEmpty())
            mesclaColuna(conexao, p, cds, {consulta(alias, debitoMenosCredito, where), alias, campo, deducao}, chave,
                         linhaDoCodigo);
    };
    coluna(f.prevInicial, QStringLiteral("PREVISAO"), true, QStringLiteral("PREV_INICIAL"), false, abre);
    coluna(f.prevAtual, QStringLiteral("ATUALIZAD0"), true, QStringLiteral("PREV_ATUAL"), false, doCodigo);
    coluna(f.acumulado, QStringLiteral("ACUMULADO"), false, QStringLiteral("ACUMULADO"), false, doCodigo);
    // Deductions write into the same ACUMULADO column under the same alias, with the deduction
    // flag set.
    coluna(f.deducoes, QStringLiteral("ACUMULADO"), false, QStringLiteral("ACUMULADO"), true, doCodigo);
}

// Hands gera to Conexao.reutiliza under the operation name, which nomeOperacao shows as "Quadro
// 1".
void TEnsinoQ1::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ1.GeraQuadro"), p, CDS, [&] { gera(Conexao, p, CDS); });
}

void TEnsinoQ1::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    // The fields must be prepared before the first row is added.
    CDS.prepara(kCampos);

    auto codigos = [&](int quadro, int seq, const QStringList &lista) {
        InsereLinhas(quadro, seq, fragmentos(quadro, seq, lista, p), CDS, conexao, p);
    };
    // Computes the row with this SEQ from a formula over other SEQ values. Example: total(2,
    // "3+10+20+") reads rows 3, 10 and 20, so it must follow the totals that fill those rows.
    auto total = [&](int seq, const char *formula) {
        TotalizaFormula(QStringLiteral("SEQ"), seq, CDS, QString::fromLatin1(formula));
    };

    // Each detail block sits one SEQ above its heading (3→4, 10→11, 20→21), and the heading's
    // total reads it.
    cabecalho(1, 1, QStringLiteral("A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"), CDS);
    cabecalho(1, 2, QStringLiteral("    PROPRIOS"), CDS);
    cabecalho(1, 3, QStringLiteral("       IMPOSTOS"), CDS);
    codigos(1, 4, kImpostos);
    total(3, "4+");
    cabecalho(1, 10, QStringLiteral("       DÍVIDA ATIVA DE IMPOSTOS"), CDS);
    codigos(1, 11, kDividaAtiva);
    total(10, "11+");
    cabecalho(1, 20, QStringLiteral("       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS"), CDS);
    // SEQ 21 makes fragmentos use its narrower pattern for the third clause.
    codigos(1, 21, kJurosMultas);
    total(20, "21+");
    total(2, "3+10+20+");
    cabecalho(1, 30, QStringLiteral("    TRANSFERÊNCIAS"), CDS);
    cabecalho(1, 31, QStringLiteral("       FEDERAIS"), CDS);
    codigos(1, 32, kFederais);
    total(31, "32+");
    cabecalho(1, 40, QStringLiteral("       ESTADUAIS"), CDS);
    codigos(1, 41, kEstaduais);
    total(40, "41+");
    total(30, "31+40+");
    cabecalho(1, 50, QStringLiteral("TOTAL DE RECEITAS"), CDS);
    total(50, "2+30+");
    // Section B runs the federal and state code lists again with quadro 2, which makes fragmentos
    // pick that section's account patterns.
    cabecalho(2, 60, QStringLiteral("B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"), CDS);
    cabecalho(2, 61, QStringLiteral("    REDUÇÕES DE TRANSFERÊNCIAS"), CDS);
    cabecalho(2, 62, QStringLiteral("       FEDERAIS"), CDS);
    codigos(2, 63, kFederais);
    total(62, "63+");
    cabecalho(2, 70, QStringLiteral("       ESTADUAIS"), CDS);
    codigos(2, 71, kEstaduais);
    total(70, "71+");
    total(61, "62+70+");

    // The index is set only after all rows exist, and the table is opened last.
    CDS.defineIndice(QStringLiteral("QUADRO;SEQ;RECEITA"));
    CDS.abre();
}

} // namespace ensino
