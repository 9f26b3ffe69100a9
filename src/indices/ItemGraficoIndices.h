#pragma once
// The trend chart of the PDF page: the percentage reached by every index at each date as a line in
// the index's colour, its minimum as a dashed line in the same colour, the percentage axis on the
// left, the dates below and the legend on the right. Drawn with the report's own lines, texts and
// rectangles, so it prints sharp at any resolution.
#include "indices/GraficoTendencia.h"
#include "report/Item.h"

namespace ensino {

class ItemGraficoIndices : public Item {
public:
    ItemGraficoIndices(const QRectF &caixa, GraficoTendencia grafico) : Item(caixa), m_grafico(std::move(grafico)) {}

    Bloco gera(const Contexto &contexto) override;

private:
    GraficoTendencia m_grafico;
};

} // namespace ensino
