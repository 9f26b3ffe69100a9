#pragma once
// The result grid's model: the consultation's rows as they came (account, date, function, ...) or
// sorted by a column header, read straight from the result, so that a grid over a hundred thousand
// groups fills and scrolls at once.
#include "consultation/ConsultaContas.h"

#include <QAbstractTableModel>

namespace ensino {

class ModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void defineResultado(ResultadoConsulta resultado);
    const ResultadoConsulta &resultado() const { return m_resultado; }
    const LinhaConsulta &linha(int exibida) const; // the row shown at that position
    ResultadoConsulta naOrdemExibida() const;

    // The grid's column titles, as the accountant names them; the amount is the credits less the
    // debits of the group, which is the committed expenditure only for the commitment accounts.
    static QString tituloColuna(int coluna);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    // Column -1 restores the order of the search.
    void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

private:
    ResultadoConsulta m_resultado;
    std::vector<int> m_ordem; // shown position -> row of the result
};

} // namespace ensino
