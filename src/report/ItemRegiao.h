#pragma once
// A container of items (positions relative to the region) that is shown or hidden as a whole.
#include "report/ConjuntoItens.h"
#include "report/Item.h"

namespace ensino {

class ItemRegiao : public Item, public ConjuntoItens {
public:
    explicit ItemRegiao(const QRectF &caixa) : Item(caixa) {}

    Bloco gera(const Contexto &contexto) override;
    bool cresce() const override { return true; }

    void guardaEstado(QVector<EstadoItem> &estados) const override;
    void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i) override;
};

} // namespace ensino
