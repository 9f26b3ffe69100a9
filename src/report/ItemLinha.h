#pragma once
// A rule: horizontal when its box has no height, vertical when it has no width.
// The weight is in points.
#include "report/Item.h"

namespace ensino {

class ItemLinha : public Item {
public:
    ItemLinha(const QRectF &caixa, double espessura) : Item(caixa), m_espessura(espessura) {}

    Bloco gera(const Contexto &) override
    {
        Primitiva p;
        p.tipo = Primitiva::Tipo::Linha;
        p.retangulo = m_caixa;
        p.espessura = m_espessura;
        Bloco b;
        b.primitivas.append(p);
        b.altura = m_caixa.height();
        return b;
    }

private:
    double m_espessura;
};

} // namespace ensino
