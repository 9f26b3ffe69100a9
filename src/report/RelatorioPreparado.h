#pragma once
// A report laid out on pages, ready to be drawn: the same pages go to the PDF file, to the
// preview and to the printer. It also holds the report's sheets (MontadorPlanilhas.h), which a
// workbook writes (LivroPlanilha.h).
#include "report/FolhaPlanilha.h"
#include "report/PaginaPreparada.h"

#include <QImage>
#include <QString>
#include <QVector>

class QPainter;

namespace ensino {

class AlvoSaida;

class RelatorioPreparado {
public:
    RelatorioPreparado() = default;
    explicit RelatorioPreparado(QVector<PaginaPreparada> paginas) : m_paginas(std::move(paginas)) {}

    int paginas() const { return int(m_paginas.size()); }
    const PaginaPreparada &pagina(int indice) const { return m_paginas[indice]; }
    const QVector<FolhaPlanilha> &folhas() const { return m_folhas; }
    void defineFolhas(QVector<FolhaPlanilha> folhas) { m_folhas = std::move(folhas); }

    // One line per primitive: page, kind, rectangle in mm (1 decimal), style, text.
    QString descreve() const;

    // The amount printed at a point of a page (mm from the paper's corner): the text primitive
    // with an origin whose box holds the point; none there.
    const Primitiva *quantiaEm(int indice, const QPointF &ponto) const;

    // Draws a page with a painter that is active on any paint device whose origin is the
    // paper's top-left corner (a printer must print on the full page).
    void desenha(int indice, QPainter &pintor) const;
    // A page drawn on a white image of the given resolution.
    QImage imagem(int indice, double pontosPorPolegada) const;
    // Writes all pages as a PDF (A4, the pages' orientation) into a target of a batch of outputs
    // (LoteSaida.h), which replaces the file when the batch concludes.
    void gravaPdf(AlvoSaida &alvo, const QString &titulo = {}) const;

private:
    QVector<PaginaPreparada> m_paginas;
    QVector<FolhaPlanilha> m_folhas;
};

} // namespace ensino
