#pragma once
// A text of a report band on its way into a sheet: the cell, the box the band gives it (mm from the
// left margin and from the band's top), whether it prints a field or a sum of the table, and whether
// it lines up the sheet's columns or is placed into them.
#include "report/CelulaPlanilha.h"

namespace ensino {

struct PecaPlanilha {
    CelulaPlanilha celula;
    double esquerda = 0;
    double direita = 0;
    double topo = 0;
    double base = 0;
    bool dado = false;         // a field or a sum (not a caption)
    bool alinhaColunas = false;

    // Where the text is held: the left edge, the right edge or the centre of the box.
    double ancora() const
    {
        switch (celula.alinhamento) {
        case Alinhamento::Direita:
            return direita;
        case Alinhamento::Centro:
            return (esquerda + direita) / 2;
        case Alinhamento::Esquerda:
            break;
        }
        return esquerda;
    }
};

} // namespace ensino
