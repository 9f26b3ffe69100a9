#pragma once
// What an item, a band or a sub-report produces: primitives relative to its own top-left
// corner and the height it takes.
#include "report/Primitiva.h"

#include <QVector>

#include <algorithm>

namespace ensino {

struct Bloco {
    QVector<Primitiva> primitivas;
    double altura = 0;
    bool visivel = true;
    // Blank room the block may give up to fit a page: `recolhivel` mm of nothing that end at
    // `fimRecolhivel` (what starts there or below moves up by as much as is given up), and then the
    // `sobra` of blank under its last primitive.
    double recolhivel = 0;
    double fimRecolhivel = 0;
    double sobra = 0;

    // The block with up to `quanto` of its blank room given up, the inner blank first.
    Bloco recolhido(double quanto) const
    {
        Bloco b = *this;
        const double interno = std::min(quanto, recolhivel);
        for (Primitiva &p : b.primitivas)
            if (p.retangulo.top() >= fimRecolhivel - 0.001)
                p.retangulo.translate(0, -interno);
        const double final = std::min(quanto - interno, sobra);
        b.altura -= interno + final;
        b.recolhivel -= interno;
        b.fimRecolhivel -= interno;
        b.sobra -= final;
        return b;
    }

    void acrescenta(const Bloco &outro, double dx, double dy)
    {
        for (Primitiva p : outro.primitivas) {
            p.retangulo.translate(dx, dy);
            primitivas.append(p);
        }
    }
};

} // namespace ensino
