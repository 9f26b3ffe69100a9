#pragma once
// One page of the preview, drawn at the preview's zoom; the picture is made when the page is first
// painted at that zoom and kept until the zoom changes.
#include <QImage>
#include <QWidget>

namespace ensino {

class RelatorioPreparado;

class PaginaVisualizada : public QWidget {
    Q_OBJECT
public:
    PaginaVisualizada(const RelatorioPreparado &relatorio, int indice, QWidget *parent = nullptr);

    int indice() const { return m_indice; }
    // Pixels per millimetre of paper.
    void defineEscala(double pixelsPorMm);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    const RelatorioPreparado &m_relatorio;
    int m_indice;
    double m_escala = 1.0;
    QImage m_imagem;
};

} // namespace ensino
