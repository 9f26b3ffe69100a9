#pragma once
// A picture (the entity's logo), kept in proportion and centred in its box.
#include "report/Item.h"

#include <QByteArray>
#include <QImage>

namespace ensino {

class ItemImagem : public Item {
public:
    explicit ItemImagem(const QRectF &caixa) : Item(caixa) {}

    void defineImagem(const QImage &imagem) { m_imagem = imagem; }
    // Reads an image file's bytes (PNG, JPEG, BMP, ...); false, and no picture, when they are
    // not an image.
    bool defineDados(const QByteArray &dados);
    const QImage &imagem() const { return m_imagem; }

    Bloco gera(const Contexto &contexto) override;

private:
    QImage m_imagem;
};

} // namespace ensino
