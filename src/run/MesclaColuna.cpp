/*
 * Merges query results into a TabelaLinhas. mesclaColuna runs one column's SQL and, for each
 * result row, builds the sum with its group origin through somaDoGrupo and converts it to the
 * run's unit. It then finds or opens the target row and either stores or deducts the amount.
 * acrescentaLinha is a helper a NovaLinha can call to open rows, and somaConsulta reads a single
 * ungrouped sum the same way.
 */
#include "run/MesclaColuna.h"

#include "firebird/FbConsulta.h"
#include "run/ConsultaDiario.h"
#include "run/Deducao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

namespace ensino {

namespace {

// The sum of the current result row, with the group it sums as its origin.
Valor somaDoGrupo(const std::shared_ptr<const ConsultaDiario> &consulta, const fb::Consulta &q)
{
    // The key is the values of the query's group columns in this result row, in the order of
    // colunasGrupo. The origin keeps them together with the raw sum.
    QVariantList chave;
    for (int c : consulta->colunasGrupo)
        chave.append(q.valor(c));
    const double soma = q.real(consulta->coluna);
    return {soma, Origem::grupo(consulta, std::move(chave), soma)};
}

} // namespace

int acrescentaLinha(TabelaLinhas &tabela, const QList<std::pair<QString, QVariant>> &valores, const fb::Consulta &q,
                    const QStringList &textos, const QStringList &zerados)
{
    const int r = tabela.acrescenta();
    for (const auto &[campo, valor] : valores)
        tabela.define(r, campo, valor);
    for (const QString &campo : textos)
        tabela.define(r, campo, q.texto(campo));
    for (const QString &campo : zerados)
        tabela.define(r, campo, 0.0);
    return r;
}

void mesclaColuna(Leitura &leitura, const ParametrosExecucao &parametros, TabelaLinhas &tabela,
                  const ColunaConsulta &coluna, const ChaveLinha &chave, const NovaLinha &novaLinha,
                  const AposValor &apos)
{
    // The query is analysed once, and the one analysis is shared by the origins of every result
    // row.
    const auto consulta = std::make_shared<const ConsultaDiario>(ConsultaDiario::analisa(coluna.sql, coluna.valor));
    auto q = leitura.consulta(coluna.sql);
    while (q.proxima()) {
        const Valor soma = somaDoGrupo(consulta, q);
        const Valor x = parametros.valor(soma);
        // Without key fields the lookup is skipped (-1), so every result row opens its own table
        // row. With key fields, a row that is not found is also opened by novaLinha.
        int r = chave.campos.isEmpty() ? -1 : tabela.localiza(chave.campos, chave.valores(q));
        if (r < 0)
            r = novaLinha(q);
        // For a deduction, the value already stored is lowered using both the raw soma and the
        // converted x. Otherwise x replaces whatever was stored.
        tabela.guarda(r, coluna.campo,
                      coluna.deducao ? deduzMagnitude(tabela.guardado(r, coluna.campo), soma.numero(), x) : x);
        // apos receives the raw journal sum, not the rounded amount in the run's unit.
        if (apos)
            apos(r, soma.numero());
    }
}

Valor somaConsulta(Leitura &leitura, const QString &sql, const QString &coluna)
{
    const auto consulta = std::make_shared<const ConsultaDiario>(ConsultaDiario::analisa(sql, coluna));
    auto q = leitura.consulta(sql);
    // Only the first result row is read. An empty result gives 0, with an origin whose group key
    // is empty.
    return q.proxima() ? somaDoGrupo(consulta, q) : Valor(0.0, Origem::grupo(consulta, {}, 0.0));
}

} // namespace ensino
