#pragma once
// A sub-report: another table printed with its own bands (title, groups, detail, summary) as
// one continuous block inside a band, from the top of its box and as wide as its box. The
// block takes the height its bands need; two sub-reports side by side grow the band to the
// taller, and the items below move down with it.
#include "report/CorpoRelatorio.h"
#include "report/Item.h"

namespace ensino {

class ItemSubRelatorio : public Item {
public:
    explicit ItemSubRelatorio(const QRectF &caixa) : Item(caixa) {}

    CorpoRelatorio &corpo() { return m_corpo; }

    Bloco gera(const Contexto &contexto) override;
    bool cresce() const override { return true; }

    void guardaEstado(QVector<EstadoItem> &estados) const override;
    void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i) override;

private:
    CorpoRelatorio m_corpo;
};

} // namespace ensino
