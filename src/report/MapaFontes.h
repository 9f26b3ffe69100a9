#pragma once
// Maps the font names of the layouts to installed fonts of comparable widths.
#include "report/Fonte.h"

#include <QFont>

namespace ensino {

class MapaFontes {
public:
    static QString familiaInstalada(const QString &familiaDoLayout);
    static QFont fonte(const Fonte &fonte);
};

} // namespace ensino
