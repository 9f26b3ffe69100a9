/*
 * Draws a 256 by 256 coat of arms on a transparent image and returns it as PNG bytes. escudo
 * supplies the shield outline, which is used both to draw the shield and to clip the green base.
 * estrela builds the star polygons.
 */
#include "db/demo/Brasao.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace ensino::db::demo {

namespace {

QPainterPath escudo()
{
    QPainterPath p;
    // Straight top and sides down to y 150, then two curves that meet at the point (128, 244).
    p.moveTo(40, 60);
    p.lineTo(216, 60);
    p.lineTo(216, 150);
    p.cubicTo(216, 200, 170, 228, 128, 244);
    p.cubicTo(86, 228, 40, 200, 40, 150);
    p.closeSubpath();
    return p;
}

QPolygonF estrela(QPointF centro, double raio)
{
    QPolygonF pontos;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer radius and 0.42 of it, 36 degrees apart, starting
        // straight up; a radius of 12 gives inner points at 5.04.
        const double angulo = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? raio : raio * 0.42;
        pontos << QPointF(centro.x() + r * std::cos(angulo), centro.y() + r * std::sin(angulo));
    }
    return pontos;
}

void desenha(QPainter &p)
{
    const QColor ouro(212, 175, 55), azul(24, 62, 140), verde(30, 120, 60);
    p.setRenderHint(QPainter::Antialiasing);

    // Mural crown: three towers over the shield.
    p.setPen(QPen(QColor(90, 70, 20), 2));
    p.setBrush(ouro);
    p.drawRect(QRectF(64, 30, 128, 26));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(70 + i * 44, 12, 28, 22));

    // Shield: blue field, green base, golden border.
    const QPainterPath contorno = escudo();
    p.setBrush(azul);
    p.setPen(QPen(ouro, 8));
    p.drawPath(contorno);
    // save/restore limits the clip to the base and the book, so the sun and stars drawn later are
    // not clipped.
    p.save();
    p.setClipPath(contorno);
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawRect(QRectF(40, 170, 176, 80));
    // An open book on the green base, for the town's schools.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(84, 186), QPointF(126, 194), QPointF(126, 226), QPointF(84, 218)}));
    p.drawPolygon(QPolygonF({QPointF(130, 194), QPointF(172, 186), QPointF(172, 218), QPointF(130, 226)}));
    p.restore();

    // A rising sun (the dawn of the town's name) and two stars.
    p.setPen(Qt::NoPen);
    p.setBrush(ouro);
    // Angles are in sixteenths of a degree: 0 to 180*16 is the upper half of a disc of radius 40
    // centred on (128, 150).
    p.drawPie(QRectF(88, 110, 80, 80), 0, 180 * 16);
    for (int i = 0; i < 7; ++i) {
        // Seven rays spread evenly over the half circle, each a thin triangle from radius 44 to
        // 62; y is subtracted because image y grows downward.
        const double a = M_PI * (i + 0.5) / 7;
        p.drawPolygon(QPolygonF({QPointF(128 + 44 * std::cos(a - 0.08), 150 - 44 * std::sin(a - 0.08)),
                                 QPointF(128 + 62 * std::cos(a), 150 - 62 * std::sin(a)),
                                 QPointF(128 + 44 * std::cos(a + 0.08), 150 - 44 * std::sin(a + 0.08))}));
    }
    p.setBrush(Qt::white);
    p.drawPolygon(estrela(QPointF(70, 88), 12));
    p.drawPolygon(estrela(QPointF(186, 88), 12));
}

} // namespace

QByteArray brasaoPng()
{
    QImage imagem(256, 256, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    desenha(p);
    // Painting must end before the image is encoded.
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return png;
}

} // namespace ensino::db::demo
