#pragma once
// Deductions from a collection (FUNDEB retentions and the like) lower the collected amount by
// their magnitude, whatever sign the journal gives them: `soma` is the journal sum (credits minus
// debits) and `valor` the same sum in the run's unit, already rounded.
#include "table/Valor.h"

namespace ensino {

inline Valor deduzMagnitude(const Valor &acumulado, double soma, const Valor &valor)
{
    return soma < 0 ? acumulado + valor : acumulado - valor;
}

} // namespace ensino
