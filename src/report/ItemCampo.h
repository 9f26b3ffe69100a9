#pragma once
// A field of the current row. With a display format the value prints through it; without one
// a real prints in general form and anything else as its text. NULL prints as an empty text.
#include "report/ItemTexto.h"

namespace ensino {

class ItemCampo : public ItemTexto {
public:
    ItemCampo(const QRectF &caixa, const QString &campo, const Fonte &fonte, Alinhamento alinhamento,
              const QString &formato)
        : ItemTexto(caixa, fonte, alinhamento), m_campo(campo), m_formato(formato)
    {
    }

    const QString &campo() const { return m_campo; }
    const QString &formato() const { return m_formato; }

    QString textoAtual(const Contexto &contexto) const override;
    QVariant valorAtual(const Contexto &contexto) const override;
    QString formatoDoValor() const override { return m_formato; }
    OrigemPtr origemAtual(const Contexto &contexto) const override;

private:
    QString m_campo;
    QString m_formato;
};

} // namespace ensino
