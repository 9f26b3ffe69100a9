#pragma once
// A cell of a report's sheet: the text the page prints there, or the number behind it, and how it
// looks (alignment and font as on the page).
#include "report/Alinhamento.h"
#include "report/Fonte.h"

#include <QString>
#include <optional>

namespace ensino {

struct CelulaPlanilha {
    int coluna = 0;
    int colunas = 1;               // more than 1: the text is centred across that many columns
    QString texto;                 // as the page prints it
    std::optional<double> numero;  // a number: the cell holds it, shown with `formato`
    QString formato;               // the spreadsheet's number format ("#,##0.00"); empty: general
    Alinhamento alinhamento = Alinhamento::Esquerda;
    Fonte fonte;
};

} // namespace ensino
