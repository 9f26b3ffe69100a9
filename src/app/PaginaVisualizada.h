#pragma once
// One page of the preview, drawn at the preview's zoom; the picture is made when the page is first
// painted at that zoom and kept until the zoom changes. A double click on an amount, or "Origem do
// valor" in its context menu, asks for the amount's origin.
#include "table/Origem.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace ensino {

class RelatorioPreparado;

class PaginaVisualizada : public QWidget {
    Q_OBJECT
public:
    PaginaVisualizada(const RelatorioPreparado &relatorio, int indice, QWidget *parent = nullptr);

    int indice() const { return m_indice; }
    // Pixels per millimetre of paper.
    void defineEscala(double pixelsPorMm);

    // What a request for an amount's origin calls.
    void defineAberturaOrigem(std::function<void(const OrigemPtr &)> abre) { m_abreOrigem = std::move(abre); }
    // The origin of the amount printed under a point of the widget; none there.
    OrigemPtr origemEm(const QPoint &ponto) const;

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    const RelatorioPreparado &m_relatorio;
    int m_indice;
    double m_escala = 1.0;
    QImage m_imagem;
    std::function<void(const OrigemPtr &)> m_abreOrigem;
};

} // namespace ensino
