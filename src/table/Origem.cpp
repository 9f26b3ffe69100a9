/*
 * Builds origin nodes through factories that fill only the members their kind uses. It recomputes
 * a node's value from its operands and lists the leaves beneath it. Both walks recurse through the
 * operands in their stored order.
 */
#include "table/Origem.h"

#include "table/Arredonda.h"

#include <algorithm>
#include <cmath>

namespace ensino {

OrigemPtr Origem::constante(double valor)
{
    // The constructor is private, so each factory allocates with new and hands the node to the
    // shared pointer at once, because make_shared cannot reach it.
    return OrigemPtr(new Origem(Tipo::Constante, valor));
}

OrigemPtr Origem::grupo(std::shared_ptr<const ConsultaDiario> consulta, QVariantList chave, double soma)
{
    auto *o = new Origem(Tipo::Grupo, soma);
    o->m_consulta = std::move(consulta);
    o->m_chave = std::move(chave);
    return OrigemPtr(o);
}

OrigemPtr Origem::celula(std::shared_ptr<const LinhaFonte> linha, const QString &campo, double valor)
{
    auto *o = new Origem(Tipo::Celula, valor);
    o->m_linha = std::move(linha);
    o->m_campo = campo;
    return OrigemPtr(o);
}

OrigemPtr Origem::selecao(Tipo tipo, const QString &tabela, const QString &campo, const QString &filtro,
                          QVector<OrigemPtr> celulas, double valor)
{
    auto *o = new Origem(tipo, valor);
    o->m_tabela = tabela;
    o->m_campo = campo;
    o->m_filtro = filtro;
    o->m_operandos = std::move(celulas);
    return OrigemPtr(o);
}

OrigemPtr Origem::operacao(Tipo tipo, QVector<OrigemPtr> operandos, double valor)
{
    auto *o = new Origem(tipo, valor);
    o->m_operandos = std::move(operandos);
    return OrigemPtr(o);
}

OrigemPtr Origem::arredondamento(int casas, OrigemPtr operando, double valor)
{
    auto *o = new Origem(Tipo::Arredondamento, valor);
    o->m_operandos = {std::move(operando)};
    o->m_casas = casas;
    return OrigemPtr(o);
}

// The operations in the order and with the arithmetic of the code that computed the value: a sum
// of cells starts at 0 and adds each one, as the sums over filters do.
double Origem::avalia(const std::function<double(const Origem &folha)> &folha) const
{
    // Each operand is evaluated recursively with the same leaf function. The binary kinds read
    // operands 0 and 1 without checking the count, so the factory must have given two.
    auto operando = [&](int i) { return m_operandos[i]->avalia(folha); };
    switch (m_tipo) {
    case Tipo::Constante:
        return m_valor;
    case Tipo::Grupo:
    case Tipo::Celula:
        return folha(*this);
    case Tipo::Soma: {
        double total = 0;
        for (int i = 0; i < m_operandos.size(); ++i)
            total += operando(i);
        return total;
    }
    case Tipo::Primeira:
        return m_operandos.isEmpty() ? 0.0 : operando(0);
    case Tipo::Adicao:
        return operando(0) + operando(1);
    case Tipo::Subtracao:
        return operando(0) - operando(1);
    case Tipo::Multiplicacao:
        return operando(0) * operando(1);
    case Tipo::Divisao:
        return operando(0) / operando(1);
    case Tipo::Arredondamento:
        return Arredonda(m_casas, operando(0));
    case Tipo::Absoluto:
        return std::abs(operando(0));
    case Tipo::Maior:
        return std::max(operando(0), operando(1));
    }
    // Reached only for a Tipo value outside the listed enumerators.
    return m_valor;
}

double Origem::avalia() const
{
    // Leaves return their own recorded value, while inner nodes are recomputed from those leaves
    // rather than read from their own m_valor.
    return avalia([](const Origem &folha) { return folha.valor(); });
}

QVector<const Origem *> Origem::folhas() const
{
    // A leaf ends the descent, so origins held inside a cell's LinhaFonte are not listed.
    if (m_tipo == Tipo::Grupo || m_tipo == Tipo::Celula)
        return {this};
    QVector<const Origem *> f;
    // Constants have no operands and add nothing.
    for (const OrigemPtr &o : m_operandos)
        f += o->folhas();
    return f;
}

} // namespace ensino
