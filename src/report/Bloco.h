#pragma once
// What an item, a band or a sub-report produces: primitives relative to its own top-left
// corner and the height it takes.
#include "report/Primitiva.h"

#include <QVector>

namespace ensino {

struct Bloco {
    QVector<Primitiva> primitivas;
    double altura = 0;
    bool visivel = true;

    void acrescenta(const Bloco &outro, double dx, double dy)
    {
        for (Primitiva p : outro.primitivas) {
            p.retangulo.translate(dx, dy);
            primitivas.append(p);
        }
    }
};

} // namespace ensino
