#include "run/MesclaColuna.h"

#include "host/FbConsulta.h"
#include "run/Deducao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "run/TabelaLinhas.h"

namespace ensino {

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
