#pragma once
// A fixed caption; before-print handlers may change it.
#include "report/ItemTexto.h"

namespace ensino {

class ItemRotulo : public ItemTexto {
public:
    ItemRotulo(const QRectF &caixa, const QString &texto, const Fonte &fonte, Alinhamento alinhamento)
        : ItemTexto(caixa, fonte, alinhamento)
    {
        m_estado.texto = texto;
    }

    const QString &texto() const { return m_estado.texto; }
    void defineTexto(const QString &texto) { m_estado.texto = texto; }

    QString textoAtual(const Contexto &) const override { return m_estado.texto; }

    // A caption that shows an amount: where it came from.
    void defineOrigem(OrigemPtr origem) { m_origem = std::move(origem); }
    OrigemPtr origemAtual(const Contexto &) const override { return m_origem; }

private:
    OrigemPtr m_origem;
};

} // namespace ensino
