#pragma once
// Where a stored amount came from: an expression whose leaves are journal groups (the entries one
// group of a column query's result summed) and table cells (rows of a statement's table the amount
// was computed from), and whose inner nodes are the operations applied to them. Every node keeps
// the value it had in the run. The shared steps of a run record it (the column merge, the sums over
// filters, the formula totals, the application lines) through the arithmetic of Valor.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

namespace ensino {

struct ConsultaDiario;
struct LinhaFonte;
class Origem;
using OrigemPtr = std::shared_ptr<const Origem>;

class Origem {
public:
    enum class Tipo {
        Constante,     // a number of the rule (70, 100, the unit's divisor)
        Grupo,         // the entries of one group of a journal query; the value is their sum
        Celula,        // a cell of a table row
        Soma,          // the cells of the rows a filter admits, added in the table's order (none: 0)
        Primeira,      // the cell of the first row a filter admits in print order (none: 0)
        Adicao,
        Subtracao,
        Multiplicacao,
        Divisao,
        Arredondamento, // to `casas()` decimals, halves away from zero
        Absoluto,
        Maior,         // the larger of the two operands
    };

    static OrigemPtr constante(double valor);
    static OrigemPtr grupo(std::shared_ptr<const ConsultaDiario> consulta, QVariantList chave, double soma);
    static OrigemPtr celula(std::shared_ptr<const LinhaFonte> linha, const QString &campo, double valor);
    // Soma and Primeira: `tabela` and `filtro` say which rows were read; `campo` which field.
    static OrigemPtr selecao(Tipo tipo, const QString &tabela, const QString &campo, const QString &filtro,
                             QVector<OrigemPtr> celulas, double valor);
    static OrigemPtr operacao(Tipo tipo, QVector<OrigemPtr> operandos, double valor);
    static OrigemPtr arredondamento(int casas, OrigemPtr operando, double valor);

    Tipo tipo() const { return m_tipo; }
    double valor() const { return m_valor; }
    const QVector<OrigemPtr> &operandos() const { return m_operandos; }
    // Grupo: the query and the values of its GROUP BY expressions for this group.
    const std::shared_ptr<const ConsultaDiario> &consulta() const { return m_consulta; }
    const QVariantList &chave() const { return m_chave; }
    // Celula: the row and the field.
    const std::shared_ptr<const LinhaFonte> &linha() const { return m_linha; }
    // Celula, Soma, Primeira: the field; Soma, Primeira: the table and the filter.
    const QString &campo() const { return m_campo; }
    const QString &tabela() const { return m_tabela; }
    const QString &filtro() const { return m_filtro; }
    int casas() const { return m_casas; }

    // The value by this node's rule from its operands' values, where `folha` gives the value of a
    // journal group or a cell. With the values of the run, the result is the value of the run.
    double avalia(const std::function<double(const Origem &folha)> &folha) const;
    // The same with the values recorded in the run.
    double avalia() const;

    // The journal groups and the cells under this node, in order (a cell is not opened).
    QVector<const Origem *> folhas() const;

private:
    Origem(Tipo tipo, double valor) : m_tipo(tipo), m_valor(valor) {}

    Tipo m_tipo;
    double m_valor;
    QVector<OrigemPtr> m_operandos;
    std::shared_ptr<const ConsultaDiario> m_consulta;
    QVariantList m_chave;
    std::shared_ptr<const LinhaFonte> m_linha;
    QString m_campo, m_tabela, m_filtro;
    int m_casas = 2;
};

} // namespace ensino
