#pragma once
// Display formats of the printouts: the platform's float format strings
// ("#,0.00;-#,0.00", "#,0.00;#,0.00", "#,##0.00", "0.00 %", ...).
//
// - Up to three sections separated by ";": positive, negative, zero. The section is chosen by
//   the sign of the raw value; a missing or empty section falls back to the first.
// - A minus sign is added only when the first section formats a negative value.
// - "0" is a digit that always prints, "#" a digit that prints when significant, "." the
//   decimal point and any "," in the integer part turns on thousands grouping. Any other
//   character (" %" included) is copied as it stands; texts between quotes are copied too.
//   No "%" multiplies the value.
// - The value is first taken to 18 significant digits, then rounded half away from zero at the
//   section's number of decimals. A value that rounds to zero prints with the zero section and
//   without a sign (-0.004 prints 0,00 with "#,0.00;-#,0.00").
// - Separators come from the locale: the Brazilian one unless told otherwise, whatever the
//   locale of the process.
#include "base/FormatoBrasil.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace ensino {

class FormatoExibicao {
public:
    static QString formata(double valor, const QString &formato, const QLocale &local = brasil::local());
    // A NULL (invalid) value prints as an empty text; anything else is read as a double.
    static QString formata(const QVariant &valor, const QString &formato,
                           const QLocale &local = brasil::local());
};

} // namespace ensino
