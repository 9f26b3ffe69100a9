/*
 * Reads the entries behind journal groups. Groups with the same tables share one query, whose
 * WHERE is the OR of their conditions with each condition's group values bound. Every returned
 * entry then goes to each group whose condition it met, joining that group's list and weighted
 * total. condicaoDoGrupo writes one group's condition, textoConsulta wraps the conditions as a
 * derived table with the budget line and commitment joins on top, and lancamento copies one row.
 */
#include "run/LancamentosGrupo.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "run/ConsultaDiario.h"
#include "run/JuncoesDiario.h"
#include "table/Origem.h"

namespace ensino {

namespace {

// "(condition) AND (expression IS NOT DISTINCT FROM ?) ...": a group's entries; its values bound in order.
QString condicaoDoGrupo(const ConsultaDiario &c)
{
    // No WHERE becomes 1 = 1, so the AND chain stays valid. IS NOT DISTINCT FROM lets a NULL group
    // value match entries whose expression is NULL.
    QStringList condicoes = {c.condicao.isEmpty() ? QStringLiteral("1 = 1") : c.condicao};
    for (const QString &expressao : c.agrupamento)
        condicoes << QStringLiteral("%1 IS NOT DISTINCT FROM ?").arg(expressao);
    return QLatin1Char('(') + condicoes.join(QStringLiteral(") AND (")) + QLatin1Char(')');
}

// The entries of groups read from the same tables, as a derived table of the journal; with more
// than one condition, a mark G<i> per condition. The joins of the classification go on top of it.
QString textoConsulta(const QString &tabelas, const QStringList &condicoes)
{
    QString marcas;
    // Marks are added only with several conditions; a single condition admits every row. Each
    // condition then appears twice, once in the marks and once in the WHERE, so its values must be
    // bound twice, marks first.
    for (int i = 0; condicoes.size() > 1 && i < condicoes.size(); ++i)
        marcas += QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END AS G%2").arg(condicoes[i]).arg(i);
    const QString grupos = QStringLiteral("(SELECT P.*") + marcas + tabelas + QStringLiteral("WHERE ")
        + condicoes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // An empty revenue code falls back to the category. The amounts become integer centavos in the
    // database, and ID breaks ties within one date.
    return QStringLiteral("SELECT P.*, COALESCE(NULLIF(P.CODRE, ''), ") + diario::categoria()
        + QStringLiteral(") AS CLASSIFICACAO, CAST(COALESCE(P.DEBIT, 0) * 100 AS BIGINT) AS DEBITO_CENTAVOS, "
                         "CAST(COALESCE(P.CREDI, 0) * 100 AS BIGINT) AS CREDITO_CENTAVOS")
        + diario::de(diario::Ficha | diario::Empenho, grupos) + QStringLiteral("ORDER BY P.DATAE, P.ID");
}

Lancamento lancamento(const fb::Consulta &q)
{
    Lancamento l;
    l.id = q.inteiro(QStringLiteral("ID"));
    l.data = q.data(QStringLiteral("DATAE"));
    l.conta = q.texto(QStringLiteral("BALCO"));
    l.classificacao = q.texto(QStringLiteral("CLASSIFICACAO"));
    l.fonte = q.texto(QStringLiteral("FONGRUPO"));
    const QString vinGrupo = q.texto(QStringLiteral("VINGRUPO"));
    const QString vinCodigo = q.texto(QStringLiteral("VINCODIGO"));
    // Both parts empty give an empty earmarking rather than ".".
    l.vinculo = vinGrupo.isEmpty() && vinCodigo.isEmpty() ? QString() : vinGrupo + QLatin1Char('.') + vinCodigo;
    l.empenho = q.texto(QStringLiteral("PKEMP"));
    l.historico = q.texto(QStringLiteral("HISTORICO"));
    l.debito = q.inteiro(QStringLiteral("DEBITO_CENTAVOS"));
    l.credito = q.inteiro(QStringLiteral("CREDITO_CENTAVOS"));
    return l;
}

} // namespace

QVector<LancamentosGrupo> leLancamentos(fb::Conexao &conexao, const QVector<const Origem *> &grupos)
{
    QVector<LancamentosGrupo> r(grupos.size());
    QVector<bool> lidos(grupos.size(), false);
    for (int i = 0; i < grupos.size(); ++i) {
        // Each group is checked when the outer loop reaches it, even when it was already read with
        // an earlier one. An invalid group can therefore raise after earlier queries have run.
        if (grupos[i]->tipo() != Origem::Tipo::Grupo || !grupos[i]->consulta())
            throw Erro(QStringLiteral("Só um grupo de lançamentos do diário tem lançamentos para mostrar."));
        if (lidos[i])
            continue;
        // This group and the others from the same tables, in one query; groups of the same
        // condition and values (the debits and the credits of the same entries) share it.
        const QString tabelas = grupos[i]->consulta()->tabelas;
        QStringList condicoes;
        QVariantList valores;
        // For each group, the index of its condition in this query; -1 for groups outside it.
        QVector<int> condicaoDe(grupos.size(), -1);
        for (int j = i; j < grupos.size(); ++j) {
            if (lidos[j] || !grupos[j]->consulta() || grupos[j]->consulta()->tabelas != tabelas)
                continue;
            lidos[j] = true;
            const QString condicao = condicaoDoGrupo(*grupos[j]->consulta());
            // Two groups share a condition only when both the text and the key are equal. A debit
            // column and a credit column of the same group are one example: they get the same mark
            // and both receive every matching entry.
            for (int k = i; k < j && condicaoDe[j] < 0; ++k)
                if (condicaoDe[k] >= 0 && condicoes[condicaoDe[k]] == condicao && grupos[k]->chave() == grupos[j]->chave())
                    condicaoDe[j] = condicaoDe[k];
            if (condicaoDe[j] < 0) {
                condicaoDe[j] = int(condicoes.size());
                condicoes << condicao;
                valores += grupos[j]->chave();
            }
        }
        // Values are bound twice when marks exist, matching the repeated condition text.
        auto q = conexao.consulta(textoConsulta(tabelas, condicoes), condicoes.size() > 1 ? valores + valores : valores);
        while (q.proxima()) {
            const Lancamento l = lancamento(q);
            for (int j = i; j < grupos.size(); ++j) {
                // Only groups of this query count, and with several conditions only those whose
                // mark G<n> is 1. One entry can land in several groups.
                if (condicaoDe[j] < 0 || (condicoes.size() > 1 && q.inteiro(QStringLiteral("G%1").arg(condicaoDe[j])) == 0))
                    continue;
                const ConsultaDiario &c = *grupos[j]->consulta();
                // The group's own weights apply. Under credits minus debits, an entry with 500
                // debit and 0 credit adds -500.
                r[j].total += c.pesoDebito * l.debito + c.pesoCredito * l.credito;
                r[j].lancamentos.push_back(l);
            }
        }
    }
    return r;
}

} // namespace ensino
