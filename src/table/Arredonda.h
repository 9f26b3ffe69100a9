#pragma once
// Rounding of amounts to a number of decimals, halves away from zero, on the decimal
// expansion of the value taken to 18 significant digits.
namespace ensino {

double Arredonda(int decimais, double valor);

} // namespace ensino
