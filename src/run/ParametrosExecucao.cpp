#include "run/ParametrosExecucao.h"

#include "run/Arredonda.h"

namespace ensino {

QString ParametrosExecucao::dataSQL(const QDate &data)
{
    return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

double ParametrosExecucao::valor(double soma) const
{
    return Arredonda(2, soma / Divisor);
}

} // namespace ensino
