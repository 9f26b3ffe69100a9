#pragma once
// The period a statement may run for: every date within the financial year of the database, the
// start not after the end. The statements accumulate the year from its start up to the period end,
// so a period outside the year, or a reversed one, would print its label over figures of another
// period. Checked where the user gives the period (run dialog, command line), before any run.
#include <QDate>
#include <QString>

namespace ensino {

// What the period's fields are called where the user typed them: "--de" and "--ate" on the command
// line, "Data inicial" and "Data final" in the run dialog.
struct CamposPeriodo {
    QString inicio;
    QString fim;
};

// Empty when the period may run; otherwise what is wrong, one line per field, each naming its
// field. A null date (a field not given) is not checked.
QString recusaPeriodo(const QDate &inicio, const QDate &fim, int exercicio, const CamposPeriodo &campos);

} // namespace ensino
