/*
 * Loads the picture from a file's bytes and draws it scaled to fit inside the box, centred.
 */
#include "report/ItemImagem.h"

namespace ensino {

bool ItemImagem::defineDados(const QByteArray &dados)
{
    m_imagem = QImage::fromData(dados);
    return !m_imagem.isNull();
}

Bloco ItemImagem::gera(const Contexto &)
{
    Bloco b;
    // The item takes its box's height even when it draws no picture.
    b.altura = m_caixa.height();
    if (m_imagem.isNull() || m_caixa.isEmpty())
        return b;
    // KeepAspectRatio fits the whole picture inside the box. For example, a 200×100 image in a
    // 50×50 box becomes 50×25 and sits 12.5 mm down.
    QSizeF tamanho = QSizeF(m_imagem.size()).scaled(m_caixa.size(), Qt::KeepAspectRatio);
    Primitiva p;
    p.tipo = Primitiva::Tipo::Imagem;
    p.retangulo = QRectF(m_caixa.left() + (m_caixa.width() - tamanho.width()) / 2,
                         m_caixa.top() + (m_caixa.height() - tamanho.height()) / 2,
                         tamanho.width(), tamanho.height());
    p.imagem = m_imagem;
    b.primitivas.append(p);
    return b;
}

} // namespace ensino
