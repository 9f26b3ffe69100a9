/*
 * Gives tests the run service's connection parameters for a database, unchanged.
 */
#include "support/ExecucaoTeste.h"

#include "service/ServicoQuadros.h"

namespace ensino::teste {

fb::ParametrosConexao parametrosDaExecucaoTeste(const QString &banco)
{
    return servico::parametrosDaExecucao(banco);
}

} // namespace ensino::teste
