#pragma once
// A shaded rectangle, with an optional border (weight in points, 0 for none).
#include "report/Item.h"

#include <QColor>

namespace ensino {

class ItemRetangulo : public Item {
public:
    ItemRetangulo(const QRectF &caixa, const QColor &cor, double borda)
        : Item(caixa), m_cor(cor), m_borda(borda)
    {
    }

    Bloco gera(const Contexto &) override
    {
        Primitiva p;
        p.tipo = Primitiva::Tipo::Retangulo;
        p.retangulo = m_caixa;
        p.cor = m_cor;
        p.espessura = m_borda;
        Bloco b;
        b.primitivas.append(p);
        b.altura = m_caixa.height();
        return b;
    }

private:
    QColor m_cor;
    double m_borda;
};

} // namespace ensino
