#pragma once
// Run parameters: each generator keeps its own copy, written by the report module (dates and
// unit), by the run dialog (financial year) or by a generator that runs another one.
#include <QDate>
#include <QString>

namespace ensino {

struct ParametrosExecucao {
    QString ExercicioSQL; // financial year, e.g. "2022"
    QString DataIniSQL;   // period start, e.g. "'01.01.2022'" (with the apostrophes)
    QString DataFimSQL;   // period end, same form
    int Divisor = 1;      // 1 or 1000

    // A date as the SQL texts take it: 'dd.mm.yyyy' between apostrophes.
    static QString dataSQL(const QDate &data);
    // An amount of the journal in the run's unit: divided by Divisor and rounded to 2 decimals.
    double valor(double soma) const;
};

} // namespace ensino
