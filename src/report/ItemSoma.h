#pragma once
// The sum of a field over a group (or the whole table), computed ahead of the rows, so a group
// header can print the total of the rows under it.
#include "report/ItemTexto.h"

namespace ensino {

class ItemSoma : public ItemTexto {
public:
    ItemSoma(const QRectF &caixa, const QString &campo, const Fonte &fonte, Alinhamento alinhamento,
             const QString &formato, const QString &campoGrupo)
        : ItemTexto(caixa, fonte, alinhamento), m_campo(campo), m_formato(formato), m_campoGrupo(campoGrupo)
    {
    }

    QString textoAtual(const Contexto &contexto) const override;
    QVariant valorAtual(const Contexto &contexto) const override;
    QString formatoDoValor() const override { return m_formato; }
    OrigemPtr origemAtual(const Contexto &contexto) const override;

private:
    QString m_campo;
    QString m_formato;
    QString m_campoGrupo;
};

} // namespace ensino
