#pragma once
// Draws a prepared page onto the device of an active painter, in the device's resolution.
// Every text is drawn with its own font, so no style carries over from one text to the next.
#include "report/PaginaPreparada.h"

class QPainter;

namespace ensino {

class PintorPagina {
public:
    void desenha(QPainter &pintor, const PaginaPreparada &pagina) const;
};

} // namespace ensino
