#pragma once
// The parameters of one statement run, handed as a value to every generator the run calls
// (a generator that runs another one passes them on).
#include <QDate>
#include <QString>

namespace ensino {
class Valor;
}

namespace ensino {

struct ParametrosExecucao {
    QString ExercicioSQL; // financial year, e.g. "2022"
    QString DataIniSQL;   // period start, e.g. "'01.01.2022'" (with the apostrophes)
    QString DataFimSQL;   // period end, same form
    int Divisor = 1;      // 1 or 1000
    QString TIPOQ2 = QStringLiteral("O"); // the Quadro 2 forecast option of the session

    // The parameters of a run over the period, in the unit chosen (0 = R$ 1, other = R$ 1000).
    static ParametrosExecucao de(int exercicio, const QDate &inicio, const QDate &fim, int grUnidIndex,
                                 const QString &tipoQ2);
    // A date as the SQL texts take it: 'dd.mm.yyyy' between apostrophes.
    static QString dataSQL(const QDate &data);
    // An amount of the journal in the run's unit: divided by Divisor and rounded to 2 decimals.
    double valor(double soma) const;
    Valor valor(const Valor &soma) const; // the same, recording the division and the rounding
    // Tells runs apart: equal texts for equal parameters.
    QString chave() const;
};

} // namespace ensino
