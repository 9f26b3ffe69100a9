#pragma once
// A sheet of a report: the rows one table of the report prints, as its pages read (the page header
// first), cells in columns, with the widths that fit them.
#include "report/CelulaPlanilha.h"

#include <QVector>

namespace ensino {

struct FolhaPlanilha {
    QString tabela;     // the name of the row table the sheet shows
    bool retrato = false; // the report's paper is portrait
    int linhasFixas = 0;  // heading rows: frozen on the screen, repeated on every printed page
    QVector<QVector<CelulaPlanilha>> linhas; // cells in column order; an empty row stays empty
    QVector<double> larguras;                // per column, in characters
};

} // namespace ensino
