/*
 * Paints one prepared page by turning millimetres into device pixels from the device's logical
 * DPI. Each primitive sets its own pen and font before it is drawn.
 */
#include "report/PintorPagina.h"

#include "report/MapaFontes.h"

#include <QPaintDevice>
#include <QPainter>

namespace ensino {

void PintorPagina::desenha(QPainter &pintor, const PaginaPreparada &pagina) const
{
    const QPaintDevice *dispositivo = pintor.device();
    // Pixels per mm: at 96 dpi, 96 / 25.4 ≈ 3.78.
    const double kx = dispositivo->logicalDpiX() / 25.4;
    const double ky = dispositivo->logicalDpiY() / 25.4;
    // Line widths are in points, 1/72 inch: 1 pt at 96 dpi is 1.33 px.
    const double pontoEmPixels = dispositivo->logicalDpiY() / 72.0;
    const auto emPixels = [&](const QRectF &r) {
        return QRectF(r.left() * kx, r.top() * ky, r.width() * kx, r.height() * ky);
    };

    // Saved and restored so the caller's painter leaves unchanged.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Primitiva &p : pagina.primitivas) {
        const QRectF r = emPixels(p.retangulo);
        switch (p.tipo) {
        case Primitiva::Tipo::Texto: {
            // TextDontClip lets a text run past its box instead of being cut off.
            int alinhamento = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
            alinhamento |= p.alinhamento == Alinhamento::Direita ? Qt::AlignRight
                : p.alinhamento == Alinhamento::Centro           ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            pintor.setFont(MapaFontes::fonte(p.fonte));
            pintor.setPen(p.cor);
            pintor.drawText(r, alinhamento, p.texto);
            break;
        }
        case Primitiva::Tipo::Linha:
            pintor.setPen(QPen(p.cor, p.espessura * pontoEmPixels, Qt::SolidLine, Qt::FlatCap));
            pintor.drawLine(r.topLeft(), r.bottomRight());
            break;
        case Primitiva::Tipo::Retangulo:
            pintor.fillRect(r, p.cor);
            if (p.espessura > 0) {
                pintor.setPen(QPen(Qt::black, p.espessura * pontoEmPixels));
                // NoBrush stops drawRect from painting over the fill just made.
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(r);
            }
            break;
        case Primitiva::Tipo::Imagem:
            pintor.drawImage(r, p.imagem);
            break;
        }
    }
    pintor.restore();
}

} // namespace ensino
