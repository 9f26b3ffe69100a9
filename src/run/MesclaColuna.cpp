#include "run/MesclaColuna.h"

#include "host/FbConsulta.h"
#include "run/Deducao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "run/TabelaLinhas.h"

namespace ensino {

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
    auto q = leitura.consulta(coluna.sql);
    while (q.proxima()) {
        const double soma = q.real(coluna.valor);
        const double x = parametros.valor(soma);
        int r = chave.campos.isEmpty() ? -1 : tabela.localiza(chave.campos, chave.valores(q));
        if (r < 0)
            r = novaLinha(q);
        tabela.define(r, coluna.campo, coluna.deducao ? deduzMagnitude(tabela.real(r, coluna.campo), soma, x) : x);
        if (apos)
            apos(r, soma);
    }
}

} // namespace ensino
