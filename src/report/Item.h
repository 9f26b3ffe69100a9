#pragma once
// Base of everything placed in a band: a box in millimetres from the band's top-left corner
// (or from its region's) and a visible flag.
#include "report/Bloco.h"
#include "report/EstadoItem.h"

#include <QRectF>
#include <QVector>

namespace ensino {

class Contexto;

class Item {
public:
    explicit Item(const QRectF &caixa) : m_caixa(caixa) {}
    virtual ~Item() = default;
    Item(const Item &) = delete;
    Item &operator=(const Item &) = delete;

    const QRectF &caixa() const { return m_caixa; }
    void defineCaixa(const QRectF &caixa) { m_caixa = caixa; }
    bool visivel() const { return m_estado.visivel; }
    void defineVisivel(bool visivel) { m_estado.visivel = visivel; }

    // The item's primitives in its container's coordinates, for the current row, and the
    // height it takes from the top of its box. Called only for visible items.
    virtual Bloco gera(const Contexto &contexto) = 0;
    // Whether the item may take more height than its box (the items below it move down).
    virtual bool cresce() const { return false; }

    virtual void guardaEstado(QVector<EstadoItem> &estados) const { estados.append(m_estado); }
    virtual void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i) { m_estado = estados[i++]; }

protected:
    QRectF m_caixa;
    EstadoItem m_estado;
};

} // namespace ensino
