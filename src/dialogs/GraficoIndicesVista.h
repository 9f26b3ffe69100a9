#pragma once
// The trend chart of the panel "Índices da Educação" (Qt Charts): the percentage reached by every
// index at each date as a line in its colour, its minimum as a dashed line in the same colour.
#include <QtCharts/QChartView>

namespace ensino {

struct GraficoTendencia;

class GraficoIndicesVista : public QChartView {
    Q_OBJECT
public:
    explicit GraficoIndicesVista(QWidget *parent = nullptr);

    void mostra(const GraficoTendencia &grafico);
    void limpa();
};

} // namespace ensino
