/*
 * Keeps the prepared pages of the last report passed in.
 */
#include "printouts/SaidaRelatorio.h"

#include "report/Relatorio.h"

namespace ensino {

void SaidaPreparada::imprime(Relatorio &relatorio)
{
    preparado = relatorio.prepara();
}

} // namespace ensino
