#pragma once
// An amount with the origin it was computed from. The arithmetic is the double arithmetic of the
// amounts themselves, in the same order, so a figure computed with Valor is the figure computed
// with double; each operation also records itself in the origin. A plain number is a constant of
// the rule; a plain 0 that starts a total leaves no trace.
#include "table/Arredonda.h"
#include "table/Origem.h"

namespace ensino {

class Valor {
public:
    Valor() = default;
    Valor(double numero) : m_numero(numero) {} // a number of the rule
    Valor(double numero, OrigemPtr origem) : m_numero(numero), m_origem(std::move(origem)) {}

    double numero() const { return m_numero; }
    // The recorded origin; a constant node for a number of the rule.
    OrigemPtr origem() const;
    bool zeroSemOrigem() const { return !m_origem && m_numero == 0; }

private:
    double m_numero = 0;
    OrigemPtr m_origem;
};

Valor operator+(const Valor &a, const Valor &b);
Valor operator-(const Valor &a, const Valor &b);
Valor operator*(const Valor &a, const Valor &b);
Valor operator/(const Valor &a, const Valor &b);
Valor &operator+=(Valor &a, const Valor &b);
Valor &operator-=(Valor &a, const Valor &b);
Valor &operator*=(Valor &a, const Valor &b);
Valor &operator/=(Valor &a, const Valor &b);

Valor Arredonda(int decimais, const Valor &valor);
Valor absoluto(const Valor &valor);
Valor maior(const Valor &a, const Valor &b);

} // namespace ensino
