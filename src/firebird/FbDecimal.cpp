/*
 * Converts the scaled-integer Decimal to a double and to exact text, parses it back from text, and
 * reads any query value as a double or text, with NULL giving 0 or an empty string.
 */
#include "firebird/FbDecimal.h"

#include <QDate>
#include <QDateTime>

namespace ensino::fb {

namespace {
// Repeated multiplication; n of 0 or less gives 1.
qint64 potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

double Decimal::paraReal() const
{
    // Both operands are exact doubles below 2^53, and IEEE division rounds correctly, so the
    // result is the double nearest to the decimal value (1234567.89 stays 1234567.89).
    if (escala == 0)
        return double(valor);
    const qint64 p = potencia10(escala);
    // Beyond ±2^53 the integer itself would round when converted, so the value goes through its
    // exact text instead.
    if (valor > -(qint64(1) << 53) && valor < (qint64(1) << 53))
        return double(valor) / double(p);
    return paraTexto().toDouble();
}

QString Decimal::paraTexto() const
{
    if (escala == 0)
        return QString::number(valor);
    const bool negativo = valor < 0;
    // The magnitude is built as -(valor+1)+1 in unsigned so the lowest qint64 is never negated as
    // signed. Example: valor -5, escala 2 gives 5, padded to "005", then "0.05", then "-0.05".
    const quint64 abs = negativo ? quint64(-(valor + 1)) + 1 : quint64(valor);
    QString digitos = QString::number(abs).rightJustified(escala + 1, QLatin1Char('0'));
    digitos.insert(digitos.size() - escala, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + digitos : digitos;
}

Decimal Decimal::deTexto(const QString &texto, bool *ok)
{
    Decimal d;
    const QString t = texto.trimmed();
    const int ponto = t.indexOf(QLatin1Char('.'));
    QString semPonto = t;
    if (ponto >= 0) {
        // The scale is the count of characters after the dot: "12.50" gives escala 2 and valor
        // 1250; "12,50" has no dot and fails in toLongLong.
        d.escala = int(t.size() - ponto - 1);
        semPonto.remove(ponto, 1);
    }
    bool valido = false;
    d.valor = semPonto.toLongLong(&valido);
    if (ok)
        *ok = valido && !t.isEmpty();
    return d;
}

double real(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().paraReal();
    return v.toDouble();
}

QString texto(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().paraTexto();
    if (v.userType() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

} // namespace ensino::fb
