#pragma once
// Bookmarks (the outline a PDF viewer shows beside the pages) added to a finished PDF by an
// incremental update: new outline objects, the catalogue again with the outline, a cross-reference
// section for them and a trailer that points back to the first one. The original bytes stay as they
// are. Reads the classic cross-reference table that the PDF writer produces.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace ensino {

struct MarcadorPdf {
    QString titulo;
    int pagina = 0; // 0-based page the bookmark opens
};

// The PDF with the bookmarks, in their order, at the top level of its outline; the viewer opens
// with the outline shown. Raises Erro when the PDF's structure is not one it reads or a bookmark
// names a page the PDF does not have.
QByteArray acrescentaMarcadores(const QByteArray &pdf, const QVector<MarcadorPdf> &marcadores);

} // namespace ensino
