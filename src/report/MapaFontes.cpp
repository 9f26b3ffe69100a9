#include "report/MapaFontes.h"

#include <QHash>

namespace ensino {

// The layouts were drawn with printer fonts and Windows fonts. The replacements keep the
// widths close, so that texts still fit their boxes:
// - "Roman 20cpi" is a serif printer font of 20 characters per inch (1.27 mm a character).
//   Liberation Serif at 8 pt averages 1.30 mm a character over mixed Portuguese text, the
//   nearest of the installed fonts (Liberation Sans 1.41, DejaVu Sans Condensed 1.37).
// - "Draft 10cpi" is a fixed-pitch printer font of 10 characters per inch; Liberation Mono is
//   fixed-pitch and gives exactly 10 characters per inch at 12 pt, the size of the entity name.
// - "Courier New", "Arial" and "Times New Roman" have metric-compatible Liberation fonts.
// - "Tahoma", "MS Sans Serif", "Verdana" and unknown names fall back to Liberation Sans.
QString MapaFontes::familiaInstalada(const QString &familiaDoLayout)
{
    static const QHash<QString, QString> mapa = {
        {QStringLiteral("roman 20cpi"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("draft 10cpi"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
    };
    return mapa.value(familiaDoLayout.trimmed().toLower(), QStringLiteral("Liberation Sans"));
}

QFont MapaFontes::fonte(const Fonte &fonte)
{
    QFont f(familiaInstalada(fonte.familia));
    f.setPointSizeF(fonte.pontos);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

} // namespace ensino
