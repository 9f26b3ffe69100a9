#pragma once
// The spreadsheet's side of the printouts' display formats (run/FormatoExibicao.h): the number format
// that shows a value as the page prints it, and the amounts that reach the page as texts.
#include <QString>
#include <optional>

namespace ensino::formatoPlanilha {

// The spreadsheet number format of a display format: the grouped integer part reads "#,##0", texts
// are quoted (so " %" stays a text and multiplies nothing), an empty section takes the first one's
// place, and a negative section that only adds the minus sign is left to the spreadsheet.
// "#,0.00;-#,0.00" -> "#,##0.00"; "#,0.00;#,0.00" -> "#,##0.00;#,##0.00"; "0.00 %" -> 0.00" %";
// an empty format stays empty (general).
QString deExibicao(const QString &formato);
// Decimal places of the format's first section; -1 for an empty format.
int casasDecimais(const QString &formato);
// A number the page shows as a text: an amount with its two decimals ("1.234,56", "-0,50") or a
// percentage ("19,64 %", "15%"), with the format that shows it the same way. Nothing for any other
// text (codes, years and dates stay texts).
struct NumeroDeTexto {
    double valor;
    QString formato;
};
std::optional<NumeroDeTexto> numeroDeTexto(const QString &texto);

} // namespace ensino::formatoPlanilha
