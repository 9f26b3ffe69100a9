/*
 * Draws one preview page and maps mouse points back to the amounts printed on it. Widget pixels
 * divided by the scale give millimetres on the page, which the prepared report uses to find the
 * amount and its origin. The double click, the hover cursor and the context menu all go through
 * origemEm.
 */
#include "app/PaginaVisualizada.h"

#include "report/RelatorioPreparado.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace ensino {

PaginaVisualizada::PaginaVisualizada(const RelatorioPreparado &relatorio, int indice, QWidget *parent)
    : QWidget(parent), m_relatorio(relatorio), m_indice(indice)
{
    defineEscala(1.0);
    setMouseTracking(true);
}

OrigemPtr PaginaVisualizada::origemEm(const QPoint &ponto) const
{
    const Primitiva *p = m_relatorio.quantiaEm(m_indice, QPointF(ponto) / m_escala);
    return p ? p->origem : nullptr;
}

void PaginaVisualizada::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (const OrigemPtr origem = origemEm(evento->position().toPoint()); origem && m_abreOrigem)
        m_abreOrigem(origem);
}

void PaginaVisualizada::mouseMoveEvent(QMouseEvent *evento)
{
    setCursor(m_abreOrigem && origemEm(evento->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(evento);
}

void PaginaVisualizada::contextMenuEvent(QContextMenuEvent *evento)
{
    const OrigemPtr origem = origemEm(evento->pos());
    if (!origem || !m_abreOrigem)
        return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Origem do valor"), this, [this, origem] { m_abreOrigem(origem); });
    menu.exec(evento->globalPos());
}

void PaginaVisualizada::defineEscala(double pixelsPorMm)
{
    m_escala = pixelsPorMm;
    // Clearing the picture makes the next paint render it again at the new scale.
    m_imagem = {};
    const QSizeF mm = m_relatorio.pagina(m_indice).tamanho;
    setFixedSize(qRound(mm.width() * m_escala), qRound(mm.height() * m_escala));
    update();
}

void PaginaVisualizada::paintEvent(QPaintEvent *)
{
    const double razao = devicePixelRatioF();
    if (m_imagem.isNull()) {
        // Pixels per inch: pixels per mm times 25.4 times the device ratio, so scale 4 on a 2x
        // screen renders at 203.2.
        m_imagem = m_relatorio.imagem(m_indice, m_escala * 25.4 * razao);
        m_imagem.setDevicePixelRatio(razao);
    }
    QPainter p(this);
    p.drawImage(rect(), m_imagem);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ensino
