#pragma once
// An exact NUMERIC/DECIMAL value as Firebird stores it: a scaled integer.
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace ensino::fb {

struct Decimal {
    qint64 valor = 0; // unscaled
    int escala = 0;   // decimals (>= 0)

    double paraReal() const;     // the nearest double to the exact value
    QString paraTexto() const;   // exact, "." as decimal separator
    static Decimal deTexto(const QString &texto, bool *ok = nullptr);
    bool operator==(const Decimal &o) const = default;
};

// Reading helpers for values that come out of a query.
double real(const QVariant &v);  // NULL reads 0; Decimal exact to the nearest double
QString texto(const QVariant &v); // NULL reads ""

} // namespace ensino::fb

Q_DECLARE_METATYPE(ensino::fb::Decimal)
