/*
 * Implements the arithmetic on Valor: each operator computes the plain double result from numero()
 * and pairs it with a new origin node built from the operands' origins, so the figure matches the
 * double computation while the node records the step. Operands without a recorded origin enter as
 * constant nodes. The one exception is a plain 0 on the left of +, whose result takes the right
 * operand's origin unchanged.
 */
#include "table/Valor.h"

#include "table/Arredonda.h"

#include <algorithm>
#include <cmath>

namespace ensino {

namespace {

// Shared by the binary operators: the node gets the kind, both operands' origins in order, and the
// already computed result.
Valor operacao(Origem::Tipo tipo, const Valor &a, const Valor &b, double resultado)
{
    return {resultado, Origem::operacao(tipo, {a.origem(), b.origem()}, resultado)};
}

} // namespace

OrigemPtr Valor::origem() const
{
    // A fresh constant node is built on each call when none is recorded.
    return m_origem ? m_origem : Origem::constante(m_numero);
}

// A total that starts at a plain 0 takes its first term's origin: 0 + x is x.
Valor operator+(const Valor &a, const Valor &b)
{
    // Example: Valor() + Valor(5, o) gives 5 with origin o, not an addition node over a constant
    // 0; a total accumulated with += from a default Valor thus starts at its first term.
    if (a.zeroSemOrigem())
        return {a.numero() + b.numero(), b.origem()};
    return operacao(Origem::Tipo::Adicao, a, b, a.numero() + b.numero());
}

Valor operator-(const Valor &a, const Valor &b)
{
    return operacao(Origem::Tipo::Subtracao, a, b, a.numero() - b.numero());
}

Valor operator*(const Valor &a, const Valor &b)
{
    return operacao(Origem::Tipo::Multiplicacao, a, b, a.numero() * b.numero());
}

Valor operator/(const Valor &a, const Valor &b)
{
    return operacao(Origem::Tipo::Divisao, a, b, a.numero() / b.numero());
}

Valor &operator+=(Valor &a, const Valor &b) { return a = a + b; }
Valor &operator-=(Valor &a, const Valor &b) { return a = a - b; }
Valor &operator*=(Valor &a, const Valor &b) { return a = a * b; }
Valor &operator/=(Valor &a, const Valor &b) { return a = a / b; }

Valor Arredonda(int decimais, const Valor &valor)
{
    const double r = Arredonda(decimais, valor.numero());
    // The node records the number of decimals, the operand's origin and the rounded figure.
    return {r, Origem::arredondamento(decimais, valor.origem(), r)};
}

Valor absoluto(const Valor &valor)
{
    const double r = std::abs(valor.numero());
    return {r, Origem::operacao(Origem::Tipo::Absoluto, {valor.origem()}, r)};
}

Valor maior(const Valor &a, const Valor &b)
{
    return operacao(Origem::Tipo::Maior, a, b, std::max(a.numero(), b.numero()));
}

} // namespace ensino
