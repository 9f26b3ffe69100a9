/*
 * Formats values through one Brazilian QLocale, built once on first use and shared, so the
 * separators never depend on the process locale; amounts in centavos are split by integer
 * arithmetic, never through double.
 */
#include "base/FormatoBrasil.h"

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

QString centavos(qint64 centavos, bool milhares)
{
    // Negating as unsigned also works for the smallest qint64, whose magnitude overflows a signed
    // negation. E.g. -123456 gives m = 123456, reais "1.234", cents 56, so "-1.234,56".
    const quint64 m = centavos < 0 ? quint64(0) - quint64(centavos) : quint64(centavos);
    const QString reais = milhares ? local().toString(m / 100) : QString::number(m / 100);
    return (centavos < 0 ? QStringLiteral("-") : QString()) + reais + QLatin1Char(',')
        + QStringLiteral("%1").arg(m % 100, 2, 10, QLatin1Char('0'));
}

QString moeda(qint64 centavos)
{
    const QString v = brasil::centavos(centavos);
    return centavos < 0 ? QStringLiteral("-R$ ") + v.mid(1) : QStringLiteral("R$ ") + v;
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
