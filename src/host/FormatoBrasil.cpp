/*
 * Formats numbers, dates and times the Brazilian way: numbers through one shared pt-BR QLocale,
 * dates as dd/MM/yyyy and times as HH:mm:ss, with an invalid date or time giving an empty string.
 */
#include "host/FormatoBrasil.h"

namespace ensino::brasil {

const QLocale &local()
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil;
}

QString numero(double valor, int decimais)
{
    return local().toString(valor, 'f', decimais);
}

QString inteiro(qint64 valor)
{
    return local().toString(valor);
}

QString data(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString hora(const QTime &hora)
{
    return hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QChar separadorData()
{
    return QLatin1Char('/');
}

} // namespace ensino::brasil
