/*
 * Checks a period against the database's financial year and returns the refusals as text, one line
 * per problem, each naming the field it came from.
 */
#include "run/PeriodoExercicio.h"

#include "base/FormatoBrasil.h"

#include <QStringList>

namespace ensino {

namespace {

QString foraDoExercicio(const QString &campo, const QDate &data, int exercicio)
{
    return QStringLiteral("%1: %2 está fora do exercício de %3, o da base de dados (01/01/%3 a 31/12/%3).")
        .arg(campo, brasil::data(data), QString::number(exercicio));
}

} // namespace

QString recusaPeriodo(const QDate &inicio, const QDate &fim, int exercicio, const CamposPeriodo &campos)
{
    QStringList recusas;
    // A null date is skipped, so a field the user left empty is never refused.
    if (inicio.isValid() && inicio.year() != exercicio)
        recusas << foraDoExercicio(campos.inicio, inicio, exercicio);
    if (fim.isValid() && fim.year() != exercicio)
        recusas << foraDoExercicio(campos.fim, fim, exercicio);
    // The order check runs only when both dates fall in the year, so a date outside the year is
    // reported once and not also as a reversed period. For example, 10/05 to 01/03 of the same
    // year gives one line naming the start field.
    if (recusas.isEmpty() && inicio.isValid() && fim.isValid() && inicio > fim)
        recusas << QStringLiteral("%1: %2 é posterior ao fim do período (%3: %4).")
                       .arg(campos.inicio, brasil::data(inicio), campos.fim, brasil::data(fim));
    return recusas.join(QLatin1Char('\n'));
}

} // namespace ensino
