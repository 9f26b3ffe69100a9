#pragma once
// Prepared reports in one PDF file, one after the other, each page A4 in its own orientation, the
// text kept as text. A report may have a bookmark that opens its first page (MarcadoresPdf.h).
// The file goes to a target of a batch of outputs (LoteSaida.h).
#include <QString>
#include <QVector>

namespace ensino {

class AlvoSaida;
class RelatorioPreparado;

class DocumentoPdf {
public:
    explicit DocumentoPdf(QString titulo = {}) : m_titulo(std::move(titulo)) {}

    // The report is not copied: it must outlive grava(). An empty `marcador` adds no bookmark.
    void acrescenta(const RelatorioPreparado &relatorio, const QString &marcador = {});
    int paginas() const;

    // Raises Erro naming the file when the pages cannot be drawn.
    void grava(AlvoSaida &alvo) const;

private:
    struct Parte {
        const RelatorioPreparado *relatorio;
        QString marcador;
    };
    QString m_titulo;
    QVector<Parte> m_partes;
};

} // namespace ensino
