#pragma once
// A font as the layouts name it: the family of the layout (printer fonts such as "Roman 20cpi"
// included), the size in points and the style. MapaFontes turns it into an installed font.
#include <QString>

namespace ensino {

struct Fonte {
    QString familia = QStringLiteral("Arial");
    double pontos = 8;
    bool negrito = false;
    bool italico = false;

    Fonte comNegrito(bool sim = true) const { Fonte f = *this; f.negrito = sim; return f; }
    Fonte comItalico(bool sim = true) const { Fonte f = *this; f.italico = sim; return f; }
    Fonte comPontos(double p) const { Fonte f = *this; f.pontos = p; return f; }
    bool operator==(const Fonte &) const = default;
};

} // namespace ensino
