#include "run/LancamentosGrupo.h"

#include "host/Erro.h"
#include "host/FbConexao.h"
#include "host/FbConsulta.h"
#include "run/ConsultaDiario.h"
#include "run/JuncoesDiario.h"
#include "run/Origem.h"

namespace ensino {

namespace {

// The group's entries as a derived table of the journal: the query's tables, its condition and
// the group's values; the joins of the classification go on top of it.
QString textoConsulta(const ConsultaDiario &c)
{
    QStringList condicoes;
    if (!c.condicao.isEmpty())
        condicoes << QLatin1Char('(') + c.condicao + QLatin1Char(')');
    for (const QString &expressao : c.agrupamento)
        condicoes << QStringLiteral("(%1 IS NOT DISTINCT FROM ?)").arg(expressao);
    const QString grupo = QStringLiteral("(SELECT P.*") + c.tabelas
        + (condicoes.isEmpty() ? QString() : QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")))
        + QLatin1Char(')');
    return QStringLiteral("SELECT P.ID, P.DATAE, P.BALCO, COALESCE(NULLIF(P.CODRE, ''), ") + diario::categoria()
        + QStringLiteral(") AS CLASSIFICACAO, P.FONGRUPO, P.VINGRUPO, P.VINCODIGO, P.PKEMP, P.HISTORICO, "
                         "CAST(COALESCE(P.DEBIT, 0) * 100 AS BIGINT) AS DEBITO, "
                         "CAST(COALESCE(P.CREDI, 0) * 100 AS BIGINT) AS CREDITO")
        + diario::de(diario::Ficha | diario::Empenho, grupo) + QStringLiteral("ORDER BY P.DATAE, P.ID");
}

} // namespace

LancamentosGrupo leLancamentos(fb::Conexao &conexao, const Origem &grupo)
{
    if (grupo.tipo() != Origem::Tipo::Grupo || !grupo.consulta())
        throw Erro(QStringLiteral("Só um grupo de lançamentos do diário tem lançamentos para mostrar."));
    const ConsultaDiario &c = *grupo.consulta();
    auto q = conexao.consulta(textoConsulta(c), grupo.chave());
    LancamentosGrupo r;
    while (q.proxima()) {
        Lancamento l;
        l.id = q.inteiro(QStringLiteral("ID"));
        l.data = q.data(QStringLiteral("DATAE"));
        l.conta = q.texto(QStringLiteral("BALCO"));
        l.classificacao = q.texto(QStringLiteral("CLASSIFICACAO"));
        l.fonte = q.texto(QStringLiteral("FONGRUPO"));
        const QString vinGrupo = q.texto(QStringLiteral("VINGRUPO"));
        const QString vinCodigo = q.texto(QStringLiteral("VINCODIGO"));
        l.vinculo = vinGrupo.isEmpty() && vinCodigo.isEmpty() ? QString() : vinGrupo + QLatin1Char('.') + vinCodigo;
        l.empenho = q.texto(QStringLiteral("PKEMP"));
        l.historico = q.texto(QStringLiteral("HISTORICO"));
        l.debito = q.inteiro(QStringLiteral("DEBITO"));
        l.credito = q.inteiro(QStringLiteral("CREDITO"));
        r.total += c.pesoDebito * l.debito + c.pesoCredito * l.credito;
        r.lancamentos.push_back(std::move(l));
    }
    return r;
}

} // namespace ensino
