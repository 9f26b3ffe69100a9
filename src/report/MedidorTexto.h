#pragma once
// Measures texts in millimetres at one fixed resolution, so that every output device (PDF,
// preview, printer) breaks and cuts the lines of a prepared report alike.
#include "report/Fonte.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

namespace ensino {

class MedidorTexto {
public:
    MedidorTexto();

    double largura(const Fonte &fonte, const QString &texto);
    double alturaLinha(const Fonte &fonte);
    // The text broken at blanks into lines no wider than `largura` (a word longer than a line
    // is broken between characters); line breaks in the text are kept.
    QStringList quebra(const Fonte &fonte, const QString &texto, double largura);
    // The longest start of the text that fits `largura`.
    QString corta(const Fonte &fonte, const QString &texto, double largura);

private:
    const QFontMetricsF &metricas(const Fonte &fonte);
    double emMm(double pixels) const;

    QImage m_referencia;
    QHash<QString, QFontMetricsF> m_metricas;
};

} // namespace ensino
