/*
 * Builds the education expenditure table for function 12. gera fills section 1 (subfunctions 361
 * to 368) and section 2 (122, 128 and 306), each through InsereLinhas, which runs five column
 * queries and merges their results into rows matched on kChave. fragmentos yields the five WHERE
 * texts in kValores order, and consulta wraps each in the SELECT, choosing the sign from the
 * alias. GeraQuadro decides the extra exclusion from its QUADRO text and runs gera inside
 * Conexao.reutiliza.
 */
#include "generators/TEnsinoQ3.h"

#include "firebird/FbConsulta.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/MesclaColuna.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

namespace ensino {

namespace {

// Appended to the commitment, liquidation and payment conditions of the statement's own run.
QString exclusaoQuadro3()
{
    // The text starts with "  AND" and ends with a space because it is appended after "(P.IE <>
    // 34) " and followed by GROUP BY. The category test and all three modality inequalities must
    // hold together.
    return QStringLiteral("  AND (") + diario::categoria()
        + QStringLiteral(" not like '3.3.90.47.12%')   AND ((D.MODALIDADE <> 71) AND (D.MODALIDADE <> 73) AND "
                         "(D.MODALIDADE <> 74)) ");
}

// The texts that identify a line; FUNCAONOME, FONGRUPODESC, VINCODIGONOME and NOME ride along.
const QStringList kChave = {QStringLiteral("QUADRO"),   QStringLiteral("FUNCAO"),    QStringLiteral("SUBFUNCAO"),
                            QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),  QStringLiteral("VINCODIGO"),
                            QStringLiteral("CATEC")};
const QStringList kTextos = {QStringLiteral("FUNCAO"),        QStringLiteral("SUBFUNCAO"), QStringLiteral("FUNCAONOME"),
                             QStringLiteral("FONGRUPO"),      QStringLiteral("FONGRUPODESC"),
                             QStringLiteral("VINGRUPO"),      QStringLiteral("VINCODIGO"),
                             QStringLiteral("VINCODIGONOME"), QStringLiteral("CATEC"),     QStringLiteral("NOME")};
// Order matters: InsereLinhas pairs kValores[i] with the i-th Fragmentos text, and campos appends
// the Real columns in this same order.
const QStringList kValores = {QStringLiteral("INICIAL"), QStringLiteral("ATUALIZADO"), QStringLiteral("EMPENHADO"),
                              QStringLiteral("LIQUIDADO"), QStringLiteral("PAGO")};

QString consulta(const QString &alias, const QString &where)
{
    // The two appropriation columns sum debits minus credits and the three execution columns
    // credits minus debits; COALESCE turns a null sum into 0.
    const bool dotacao = alias == QLatin1String("INICIAL") || alias == QLatin1String("ATUALIZADO");
    const QString valor = dotacao ? QStringLiteral("CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS \"")
                                  : QStringLiteral("CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"");
    // The ten selected texts are grouped by positions 1 to 10 and the sum is the eleventh column.
    // A missing VINGRUPO or VINCODIGO becomes '000', so the row key still holds text.
    return QStringLiteral("SELECT ") + diario::funcao() + QStringLiteral(" AS \"FUNCAO\", ") + diario::subfuncao()
        + QStringLiteral(" AS \"SUBFUNCAO\", S.NOME AS \"FUNCAONOME\", P.FONGRUPO, F.FONGRUPODESC, "
                         "COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\", COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\", "
                         "V.VINCODIGONOME, ")
        + diario::categoria() + QStringLiteral(" AS \"CATEC\", T.NOME, ") + valor + alias + QLatin1Char('"')
        + diario::de(diario::Fonte | diario::Vinculo | diario::Categoria | diario::Subfuncao) + where
        + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ") + QStringLiteral("ORDER BY 1,2,3,5,6,8");
}

QVector<DefCampo> campos()
{
    QVector<DefCampo> c = {
        {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
        {QStringLiteral("SEQ"), TipoCampo::Inteiro},
        {QStringLiteral("FUNCAO"), TipoCampo::Texto, 3},
        {QStringLiteral("SUBFUNCAO"), TipoCampo::Texto, 3},
        {QStringLiteral("FUNCAONOME"), TipoCampo::Texto, 70},
        {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
        {QStringLiteral("FONGRUPO"), TipoCampo::Texto, 3},
        {QStringLiteral("FONGRUPODESC"), TipoCampo::Texto, 70},
        {QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3},
        {QStringLiteral("VINCODIGO"), TipoCampo::Texto, 3},
        {QStringLiteral("VINCODIGONOME"), TipoCampo::Texto, 70},
        {QStringLiteral("CATEC"), TipoCampo::Texto, 13},
        {QStringLiteral("NOME"), TipoCampo::Texto, 60},
    };
    for (const QString &v : kValores)
        c.append({v, TipoCampo::Real});
    return c;
}

} // namespace

TEnsinoQ3::Fragmentos TEnsinoQ3::fragmentos(const QString &subfuncao, const ParametrosExecucao &p,
                                            const QString &exclusao)
{
    // resto fixes the end date and function 12 and then appends the subfunction text, which must
    // start with "  AND".
    const QString resto = QStringLiteral("(P.DATAE <= ") + p.DataFimSQL + QStringLiteral(") ") + QStringLiteral("  AND (")
        + diario::funcao() + QStringLiteral(" = 12) ") + subfuncao;
    const QString dotacao = resto + QStringLiteral("AND (P.IE <> 34) ");
    // Execution columns also require an earmarking group starting with 2 or exactly 312, plus the
    // exclusion, which is empty outside statement 3.
    const QString execucao = resto + QStringLiteral("  AND (P.VINGRUPO LIKE '2%' or P.VINGRUPO = '312') AND (P.IE <> 34) ")
        + exclusao;
    // Patterns with no % act as exact matches, so '522110100' selects one account. The liquidation
    // accounts are a subset of the commitment ones, and the payment accounts a subset of the
    // liquidation ones.
    return {
        QStringLiteral("WHERE (P.BALCO LIKE '522110100')   AND ") + dotacao,
        QStringLiteral("WHERE (P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%')   AND ") + dotacao,
        QStringLiteral("WHERE ((P.BALCO LIKE '62213%') or (P.BALCO LIKE '853210000') or (P.BALCO LIKE '853220000') or "
                       "(P.BALCO LIKE '853230000') or (P.BALCO LIKE '853240000'))   AND ")
            + execucao,
        QStringLiteral("WHERE ((P.BALCO LIKE '622130300') OR (P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853230000') "
                       "OR (P.BALCO LIKE '853240000'))   AND ")
            + execucao,
        QStringLiteral("WHERE ((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))   AND ") + execucao,
    };
}

void TEnsinoQ3::InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p)
{
    auto novaLinha = [&](const fb::Consulta &q) {
        return acrescentaLinha(cds, {{QStringLiteral("QUADRO"), quadro}, {QStringLiteral("SEQ"), seq},
                                     {QStringLiteral("TITULO"), titulo}},
                               q, kTextos, kValores);
    };
    // The key starts with quadro from the parameter and reads the other six kChave fields as text,
    // so SEQ and the name fields play no part in matching.
    const ChaveLinha daLinha{kChave, [quadro](const fb::Consulta &q) {
                                 QVariantList chave = {quadro};
                                 for (qsizetype k = 1; k < kChave.size(); ++k)
                                     chave << q.texto(kChave[k]);
                                 return chave;
                             }};
    // The initial appropriation opens the lines; the other columns find theirs or open one.
    for (int i = 0; i < int(kValores.size()); ++i)
        mesclaColuna(conexao, p, cds, {consulta(kValores[i], f[i]), kValores[i], kValores[i]},
                     i == 0 ? ChaveLinha{} : daLinha, novaLinha);
}

void TEnsinoQ3::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS, const QString &QUADRO)
{
    // Only the exact text "3" adds the exclusion. The label includes QUADRO, so each value gets
    // its own reutiliza label.
    const QString exclusao = QUADRO == QLatin1String("3") ? exclusaoQuadro3() : QString();
    Conexao.reutiliza(QStringLiteral("TEnsinoQ3.GeraQuadro(") + QUADRO + QLatin1Char(')'), p, CDS,
                      [&] { gera(Conexao, p, CDS, exclusao); });
}

void TEnsinoQ3::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &CDS, const QString &exclusao)
{
    CDS.prepara(campos());

    const QString s = diario::subfuncao();
    InsereLinhas(1, 1, QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO"),
                 fragmentos(QStringLiteral("  AND ((") + s + QStringLiteral(" >= 361) ") + QStringLiteral("  AND (") + s
                                + QStringLiteral(" <= 368)) "),
                            p, exclusao),
                 CDS, conexao, p);
    InsereLinhas(2, 3, QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO"),
                 fragmentos(QStringLiteral("  AND ((") + s + QStringLiteral(" = 122) OR (") + s
                                + QStringLiteral(" = 128) OR (") + s + QStringLiteral(" = 306)) "),
                            p, exclusao),
                 CDS, conexao, p);

    // The two sections are told apart in the index by QUADRO 1 and 2, while their SEQ values are 1
    // and 3.
    CDS.defineIndice(QStringLiteral("QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC"));
    CDS.abre();
}

} // namespace ensino
