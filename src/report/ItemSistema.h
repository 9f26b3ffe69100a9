#pragma once
// The page-set text "Página n de m", filled in once the page count is known.
#include "report/ItemTexto.h"

namespace ensino {

class ItemSistema : public ItemTexto {
public:
    ItemSistema(const QRectF &caixa, const Fonte &fonte, Alinhamento alinhamento)
        : ItemTexto(caixa, fonte, alinhamento)
    {
    }

    QString textoAtual(const Contexto &) const override { return QStringLiteral("Página %1 de %2"); }

protected:
    bool numeracao() const override { return true; }
};

} // namespace ensino
