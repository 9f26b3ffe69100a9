#pragma once
// What the trend chart draws, on the screen and on the PDF page alike: for every index its line of
// percentages reached, one value per date (none where there is no base), and its minimum, in its
// own colour; the dates' labels and the top of the percentage axis.
#include "indices/PontoIndices.h"

#include <QColor>
#include <QStringList>
#include <optional>

namespace ensino {

struct SerieIndice {
    CodigoIndice codigo = CodigoIndice::RecursosProprios;
    QString nome;
    QColor cor;
    double minimo = 0; // percent
    QVector<std::optional<double>> valores;
};

struct GraficoTendencia {
    QStringList rotulos; // "jan" ... "dez"; "15/05" for a date that is not a month end
    QVector<SerieIndice> series;
    double topo = 100; // the percentage axis runs from 0 to here (a multiple of `passo`, at least 100)
    double passo = 20; // between the marks of the percentage axis: 20, or 50 above 200 %

    static GraficoTendencia de(const QVector<PontoIndices> &pontos);
};

} // namespace ensino
