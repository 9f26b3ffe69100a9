#pragma once
// Numbers, dates and counts as the people who read this module's output write them: "1.234,56",
// "05/03/2024", "1.000.000", whatever the locale of the process (C, en_US, a server without the
// pt_BR locale installed). Built on Qt's own Brazilian locale data, which needs no system locale.
// Files meant for other programs (CSV) keep their machine form and do not use this.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace ensino::brasil {

const QLocale &local();                        // Portuguese (Brazil)
QString numero(double valor, int decimais);    // "1.234,56"
QString inteiro(qint64 valor);                 // "1.000.000"
// Exact amounts in centavos (NUMERIC sums): "-1.234,56", or "-1234,56" without thousands.
QString centavos(qint64 centavos, bool milhares = true);
QString moeda(qint64 centavos);                // "R$ 1.234,56", "-R$ 1.234,56"
QString data(const QDate &data);               // "05/03/2024"; empty for an invalid date
QString hora(const QTime &hora);               // "14:05:09"
QChar separadorData();                         // '/'

} // namespace ensino::brasil
