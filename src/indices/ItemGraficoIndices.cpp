/*
 * Lays out a GraficoTendencia as report primitives inside the item's box. The plot area is inset
 * by margins for the axis labels, the dates and the legend. Grid lines carry the percentage marks,
 * each index minimum is drawn dashed, and each index's values are drawn as markers joined by
 * segments. Y maps 0 % to the plot's bottom and topo to its top, and each date sits at the centre
 * of an equal-width column.
 */
#include "indices/ItemGraficoIndices.h"

#include "base/FormatoBrasil.h"

#include <cmath>

namespace ensino {

namespace {

constexpr double kEixo = 11.0;    // room for the percentages, left of the plot
constexpr double kRotulos = 5.0;  // room for the dates, under the plot
constexpr double kLegenda = 72.0; // room for the legend, right of the plot
constexpr double kTraco = 2.0;    // dashes of a minimum line, and the gaps between them
constexpr double kIntervalo = 1.2;
const Fonte kFonte{QStringLiteral("Arial"), 7};

Primitiva linha(const QPointF &de, const QPointF &ate, const QColor &cor, double espessura)
{
    Primitiva p;
    p.tipo = Primitiva::Tipo::Linha;
    p.retangulo = QRectF(de, ate); // from one end to the other, whatever the direction
    p.cor = cor;
    p.espessura = espessura;
    return p;
}

Primitiva texto(const QRectF &r, const QString &t, Alinhamento alinhamento, const QColor &cor = Qt::black)
{
    Primitiva p;
    p.tipo = Primitiva::Tipo::Texto;
    p.retangulo = r;
    p.texto = t;
    p.fonte = kFonte;
    p.alinhamento = alinhamento;
    p.cor = cor;
    return p;
}

Primitiva marca(const QPointF &centro, const QColor &cor)
{
    Primitiva p;
    p.tipo = Primitiva::Tipo::Retangulo;
    // A 1.2-unit square centred on the point.
    p.retangulo = QRectF(centro.x() - 0.6, centro.y() - 0.6, 1.2, 1.2);
    p.cor = cor;
    return p;
}

void tracejada(Bloco &b, double esquerda, double direita, double y, const QColor &cor)
{
    // Dashes repeat every 3.2 units and the last one is clipped at direita: from 0 to 7 they run
    // 0–2, 3.2–5.2 and 6.4–7.
    for (double x = esquerda; x < direita; x += kTraco + kIntervalo)
        b.primitivas.append(linha(QPointF(x, y), QPointF(std::min(x + kTraco, direita), y), cor, 0.8));
}

} // namespace

Bloco ItemGraficoIndices::gera(const Contexto &)
{
    Bloco b;
    b.altura = m_caixa.height();
    // The plot starts 2 units below the box so the top mark's label stays inside; a box of 180 by
    // 80 gives a plot of 97 by 73.
    const QRectF area(m_caixa.left() + kEixo, m_caixa.top() + 2.0, m_caixa.width() - kEixo - kLegenda,
                      m_caixa.height() - 2.0 - kRotulos);
    const double topo = m_grafico.topo;
    // With topo 100 and a plot 73 high, 50 % sits 36.5 above the bottom.
    const auto y = [&](double percentual) { return area.bottom() - percentual / topo * area.height(); };
    const int n = int(m_grafico.rotulos.size());
    // With no dates the column width falls back to the full width, avoiding a division by zero.
    const double passoX = n > 0 ? area.width() / n : area.width();
    // Four dates over a width of 97 put the first at 12.125 from the left edge.
    const auto x = [&](int i) { return area.left() + (i + 0.5) * passoX; };

    // The percentage axis, its grid and the dates.
    for (double v = 0; v <= topo + 1e-9; v += m_grafico.passo) {
        // The 1e-9 tolerance keeps the mark at topo itself; since topo is a multiple of passo, the
        // marks fall on 0, passo, and so on up to topo.
        b.primitivas.append(linha(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)), QColor(0xc8, 0xc8, 0xc8), 0.3));
        b.primitivas.append(texto(QRectF(m_caixa.left(), y(v) - 1.6, kEixo - 1.5, 3.2),
                                  brasil::numero(v, 0) + QStringLiteral(" %"), Alinhamento::Direita));
    }
    // The axes are drawn after the grid so they lie over its 0 line.
    b.primitivas.append(linha(area.bottomLeft(), area.topLeft(), Qt::black, 0.6));
    b.primitivas.append(linha(area.bottomLeft(), area.bottomRight(), Qt::black, 0.6));
    for (int i = 0; i < n; ++i)
        b.primitivas.append(
            texto(QRectF(x(i) - passoX / 2, area.bottom() + 1.0, passoX, 3.2), m_grafico.rotulos[i], Alinhamento::Centro));

    // The minimums first, the lines over them.
    for (const SerieIndice &s : m_grafico.series)
        tracejada(b, area.left(), area.right(), y(s.minimo), s.cor);
    for (const SerieIndice &s : m_grafico.series) {
        for (int i = 0; i < s.valores.size(); ++i) {
            if (!s.valores[i])
                continue;
            const QPointF ponto(x(i), y(*s.valores[i]));
            // A segment joins only consecutive present values, so a missing value breaks the line
            // and a lone value shows only its marker.
            if (i > 0 && s.valores[i - 1])
                b.primitivas.append(linha(QPointF(x(i - 1), y(*s.valores[i - 1])), ponto, s.cor, 1.2));
            // The marker follows its segment so it lies on top of it.
            b.primitivas.append(marca(ponto, s.cor));
        }
    }

    // The legend: each index with its colour and its minimum.
    const double legenda = area.right() + 4.0;
    // Legend rows go down from the plot's top, one entry per series: a colour sample, the name,
    // and the minimum in the series' colour.
    double topoLegenda = area.top();
    for (const SerieIndice &s : m_grafico.series) {
        b.primitivas.append(linha(QPointF(legenda, topoLegenda + 1.6), QPointF(legenda + 6, topoLegenda + 1.6), s.cor, 1.2));
        b.primitivas.append(texto(QRectF(legenda + 7.5, topoLegenda, kLegenda - 12, 3.2), s.nome, Alinhamento::Esquerda));
        b.primitivas.append(texto(QRectF(legenda + 7.5, topoLegenda + 3.2, kLegenda - 12, 3.2),
                                  QStringLiteral("mínimo: %1 %").arg(brasil::numero(s.minimo, 0)), Alinhamento::Esquerda,
                                  s.cor));
        // Each entry takes two text rows of 3.2 plus 1.0 of spacing.
        topoLegenda += 7.4;
    }
    // A last row explains the dashed lines with a black sample.
    tracejada(b, legenda, legenda + 6, topoLegenda + 1.6, Qt::black);
    b.primitivas.append(texto(QRectF(legenda + 7.5, topoLegenda, kLegenda - 12, 3.2),
                              QStringLiteral("linha tracejada: o mínimo do índice"), Alinhamento::Esquerda));
    return b;
}

} // namespace ensino
