/*
 * Presents a query result as a flat table without moving any rows. m_resultado keeps the rows in
 * search order, and m_ordem maps each shown position to a row index. defineResultado and sort
 * rebuild m_ordem inside a model reset. linha, data and naOrdemExibida all read rows through
 * m_ordem, so the grid, the exported order and a picked row stay in step.
 */
#include "dialogs/ModeloConsulta.h"

#include <algorithm>
#include <numeric>

namespace ensino {

void ModeloConsulta::defineResultado(ResultadoConsulta resultado)
{
    // A reset rather than row inserts or moves, so attached views drop everything they cached
    // before m_ordem changes size.
    beginResetModel();
    m_resultado = std::move(resultado);
    m_ordem.resize(m_resultado.linhas.size());
    // Identity order: shown position i is result row i, so three rows give m_ordem = {0, 1, 2}.
    std::iota(m_ordem.begin(), m_ordem.end(), 0);
    endResetModel();
}

const LinhaConsulta &ModeloConsulta::linha(int exibida) const
{
    // No bounds check: exibida must be a shown position, from 0 to rowCount() - 1.
    return m_resultado.linhas[size_t(m_ordem[size_t(exibida)])];
}

ResultadoConsulta ModeloConsulta::naOrdemExibida() const
{
    ResultadoConsulta r;
    r.total = m_resultado.total;
    r.linhas.reserve(m_ordem.size());
    // Copies the rows in the shown order and keeps the result's total, so the output follows what
    // the user sees.
    for (int i : m_ordem)
        r.linhas.push_back(m_resultado.linhas[size_t(i)]);
    return r;
}

QString ModeloConsulta::tituloColuna(int coluna)
{
    static const char *const titulos[ColunasConsulta] = {
        "Conta", "Data", "Função", "Subfunção", "Fonte", "Vínculo", "Cód. Vínculo", "Categoria", "Descrição da Categoria",
        "Créditos - Débitos"};
    // A column out of range gets an empty title instead of reading past the array.
    return coluna >= 0 && coluna < ColunasConsulta ? QString::fromUtf8(titulos[coluna]) : QString();
}

int ModeloConsulta::rowCount(const QModelIndex &pai) const
{
    // A flat table: only the invisible root has children.
    return pai.isValid() ? 0 : int(m_ordem.size());
}

int ModeloConsulta::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : ColunasConsulta;
}

QVariant ModeloConsulta::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::DisplayRole)
        return linha(indice.row()).exibido(indice.column());
    if (papel == Qt::TextAlignmentRole && indice.column() == EMPENHADO)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloConsulta::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    // Vertical headers number the shown positions from 1, whatever row of the result sits there.
    return orientacao == Qt::Horizontal ? QVariant(tituloColuna(secao)) : QVariant(secao + 1);
}

void ModeloConsulta::sort(int coluna, Qt::SortOrder ordem)
{
    beginResetModel();
    // Starting from the identity makes column -1 restore the search order, and gives stable_sort
    // the search order to keep among equal keys.
    std::iota(m_ordem.begin(), m_ordem.end(), 0);
    if (coluna >= 0 && coluna < ColunasConsulta) {
        const auto &linhas = m_resultado.linhas;
        const auto menor = [&](int a, int b) {
            const LinhaConsulta &x = linhas[size_t(a)];
            const LinhaConsulta &y = linhas[size_t(b)];
            // Date and amount compare the row's own fields, not the text shown for them.
            if (coluna == DATAE)
                return x.datae < y.datae;
            if (coluna == EMPENHADO)
                return x.empenhado < y.empenhado;
            return x.texto(coluna) < y.texto(coluna);
        };
        // Descending swaps the comparator's arguments instead of reversing the result, so ties
        // still keep the search order.
        if (ordem == Qt::AscendingOrder)
            std::stable_sort(m_ordem.begin(), m_ordem.end(), menor);
        else
            std::stable_sort(m_ordem.begin(), m_ordem.end(), [&](int a, int b) { return menor(b, a); });
    }
    endResetModel();
}

} // namespace ensino
