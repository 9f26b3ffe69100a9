#pragma once
// The texts of the date edit box: what a typed text means (day, month, year), whether it is a real
// date, and how an incomplete one is completed when the user leaves the box.
#include <QChar>
#include <QDate>
#include <QString>

namespace ensino {

struct PartesData {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    bool operator==(const PartesData &) const = default;
};

class TextoData {
public:
    // A text without any digit holds no date.
    static bool vazio(const QString &texto);
    // Keeps digits and the separator; day and month are the last two digits of their parts; a
    // year of fewer than four digits takes its missing leading digits from the current year (or
    // from the current year less 100 when `overCentury` is not 0 and a year shorter than three
    // digits is above it).
    static PartesData normaliza(const QString &texto, QChar separador, const QDate &hoje, int overCentury = 0);
    static bool valida(const PartesData &p);
    // Missing year, month or day from `hoje`; a month above 12 becomes 12; a day beyond the
    // month's length becomes its last day.
    static PartesData completa(PartesData p, const QDate &hoje);
    static int diasNoMes(int mes, int ano);
    // dd<sep>mm<sep>yyyy, or a two-digit year without `seculo`.
    static QString formata(const PartesData &p, QChar separador, bool seculo = true);
};

} // namespace ensino
