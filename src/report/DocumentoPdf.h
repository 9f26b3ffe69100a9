#pragma once
// Prepared reports in one PDF file, one after the other, each page A4 in its own orientation, the
// text kept as text. A report may have a bookmark that opens its first page (MarcadoresPdf.h).
// The file is written whole or not at all (ArquivoSeguro).
#include <QString>
#include <QVector>

namespace ensino {

class RelatorioPreparado;

class DocumentoPdf {
public:
    explicit DocumentoPdf(QString titulo = {}) : m_titulo(std::move(titulo)) {}

    // The report is not copied: it must outlive grava(). An empty `marcador` adds no bookmark.
    void acrescenta(const RelatorioPreparado &relatorio, const QString &marcador = {});
    int paginas() const;

    // Raises Erro naming the file and the cause when it cannot be written.
    void grava(const QString &caminho) const;

private:
    struct Parte {
        const RelatorioPreparado *relatorio;
        QString marcador;
    };
    QString m_titulo;
    QVector<Parte> m_partes;
};

} // namespace ensino
