#pragma once
// Deductions from a collection (FUNDEB retentions and the like) lower the collected amount by
// their magnitude, whatever sign the journal gives them: `soma` is the journal sum (credits minus
// debits) and `valor` the same sum in the run's unit, already rounded.
namespace ensino {

inline double deduzMagnitude(double acumulado, double soma, double valor)
{
    return soma < 0 ? acumulado + valor : acumulado - valor;
}

} // namespace ensino
