/*
 * Amounts arrive as integer centavos and are split into reais and centavos by integer division of
 * their magnitude. Thousands dots are inserted by hand, so these texts never depend on the process
 * locale; only decimalBrasileiro goes through a fixed pt-BR QLocale.
 */
#include "run/FormatoBrasileiro.h"

#include <QLocale>

namespace ensino {

namespace {

const QLocale &brasil()
{
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

// Groups of three digits joined by ".", from a non-negative integer.
QString agrupado(quint64 numero)
{
    QString digitos = QString::number(numero);
    // Dots go in from the right every three digits: 1234567 gives 1.234.567. Stopping at i > 0
    // keeps 123456 from getting a leading dot.
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return digitos;
}

quint64 modulo(qint64 x)
{
    // Unsigned arithmetic gives the smallest qint64 a magnitude that still fits.
    return x < 0 ? quint64(0) - quint64(x) : quint64(x);
}

} // namespace

QString valorBrasileiro(qint64 centavos, bool milhares)
{
    const quint64 m = modulo(centavos);
    // -5 gives "-0,05". The sign comes from centavos, and the cents are padded to two digits.
    return (centavos < 0 ? QStringLiteral("-") : QString())
           + (milhares ? agrupado(m / 100) : QString::number(m / 100)) + QLatin1Char(',')
           + QStringLiteral("%1").arg(m % 100, 2, 10, QLatin1Char('0'));
}

QString moedaBrasileira(qint64 centavos)
{
    const QString v = valorBrasileiro(centavos);
    // Moves the minus sign ahead of the currency symbol.
    return centavos < 0 ? QStringLiteral("-R$ ") + v.mid(1) : QStringLiteral("R$ ") + v;
}

QString inteiroBrasileiro(qint64 numero)
{
    return (numero < 0 ? QStringLiteral("-") : QString()) + agrupado(modulo(numero));
}

QString decimalBrasileiro(double numero, int casas)
{
    return brasil().toString(numero, 'f', casas);
}

QString dataBrasileira(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace ensino
