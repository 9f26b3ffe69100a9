/*
 * Pairs the given database text with caminhoIniSuite's path as protected.
 */
#include "suite/ArquivosDoExercicio.h"

#include "suite/ConfiguracaoSuite.h"

namespace ensino {

ArquivosProtegidos protegidosDoExercicio(const QString &banco)
{
    return {banco, caminhoIniSuite()};
}

} // namespace ensino
