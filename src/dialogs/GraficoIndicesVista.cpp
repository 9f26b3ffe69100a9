/*
 * Draws the trend chart: mostra replaces the current chart through limpa, then adds a category
 * axis with one label per date, a percentage axis from 0 to dados.topo ticked every dados.passo,
 * and two line series per index, both attached to both axes.
 */
#include "dialogs/GraficoIndicesVista.h"

#include "base/FormatoBrasil.h"
#include "indices/GraficoTendencia.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace ensino {

GraficoIndicesVista::GraficoIndicesVista(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(260);
    limpa();
}

void GraficoIndicesVista::limpa()
{
    auto *grafico = new QChart;
    grafico->setTitle(QStringLiteral("Evolução mensal: % atingido de cada índice"));
    grafico->legend()->setAlignment(Qt::AlignRight);
    // The old chart is taken before setChart and deleted after it, so the view never holds a freed
    // chart.
    QChart *anterior = chart();
    setChart(grafico); // the view owns the new chart and lets the old one go
    delete anterior;
}

void GraficoIndicesVista::mostra(const GraficoTendencia &dados)
{
    limpa();
    QChart *grafico = chart();
    const int n = int(dados.rotulos.size());

    auto *datas = new QCategoryAxis;
    datas->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 0; i < n; ++i)
        datas->append(dados.rotulos[i], i);
    // The range runs half a step past each end so that the first and last dates are not on the
    // edges; 12 dates span -0.5 to 11.5.
    datas->setRange(-0.5, n - 0.5);
    auto *percentuais = new QValueAxis;
    percentuais->setRange(0, dados.topo);
    // Whole percentages followed by a literal percent sign.
    percentuais->setLabelFormat(QStringLiteral("%.0f %%"));
    percentuais->setTickType(QValueAxis::TicksDynamic);
    percentuais->setTickAnchor(0);
    percentuais->setTickInterval(dados.passo);
    grafico->addAxis(datas, Qt::AlignBottom);
    grafico->addAxis(percentuais, Qt::AlignLeft);

    auto acrescenta = [&](QLineSeries *serie) {
        grafico->addSeries(serie);
        serie->attachAxis(datas);
        serie->attachAxis(percentuais);
    };
    for (const SerieIndice &s : dados.series) {
        auto *minimo = new QLineSeries;
        // The minimum spans the whole range as a flat line, and its legend marker is hidden so the
        // legend lists only the index's own line.
        minimo->append(-0.5, s.minimo);
        minimo->append(n - 0.5, s.minimo);
        minimo->setPen(QPen(s.cor, 1.2, Qt::DashLine));
        acrescenta(minimo);
        grafico->legend()->markers(minimo).constFirst()->setVisible(false);

        auto *linha = new QLineSeries;
        linha->setName(QStringLiteral("%1 (mínimo %2 %)").arg(s.nome, brasil::numero(s.minimo, 0)));
        // Dates with no value add no point, so the line joins the points on either side of the
        // gap.
        for (int i = 0; i < s.valores.size(); ++i)
            if (s.valores[i])
                linha->append(i, *s.valores[i]);
        linha->setPen(QPen(s.cor, 2.2));
        linha->setPointsVisible(true);
        acrescenta(linha);
    }
}

} // namespace ensino
