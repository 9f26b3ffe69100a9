/*
 * Builds the run parameters, formats dates for the SQL texts, converts journal sums to the run's
 * unit and joins the parameters into one key.
 */
#include "run/ParametrosExecucao.h"

#include "table/Arredonda.h"
#include "table/Valor.h"

namespace ensino {

ParametrosExecucao ParametrosExecucao::de(int exercicio, const QDate &inicio, const QDate &fim, int grUnidIndex,
                                          const QString &tipoQ2)
{
    // Any non-zero unit index selects thousands, so index 2 also gives a Divisor of 1000.
    return {QString::number(exercicio), dataSQL(inicio), dataSQL(fim), grUnidIndex != 0 ? 1000 : 1, tipoQ2};
}

QString ParametrosExecucao::dataSQL(const QDate &data)
{
    // For example, 5 March 2022 becomes '05.03.2022', apostrophes included, ready to be placed
    // into an SQL text.
    return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

double ParametrosExecucao::valor(double soma) const
{
    // With a Divisor of 1000, 1234567.891 becomes 1234.57.
    return Arredonda(2, soma / Divisor);
}

Valor ParametrosExecucao::valor(const Valor &soma) const
{
    return Arredonda(2, soma / Divisor);
}

QString ParametrosExecucao::chave() const
{
    // For example: "2022|'01.01.2022'|'31.12.2022'|1|O".
    return QStringList{ExercicioSQL, DataIniSQL, DataFimSQL, QString::number(Divisor), TIPOQ2}.join(QLatin1Char('|'));
}

} // namespace ensino
