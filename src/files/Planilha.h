#pragma once
// Files for a Brazilian spreadsheet: ";" between cells (a tab when copied), dates dd/mm/aaaa,
// amounts with a decimal comma. A text from the database that begins with "=", "+", "-" or "@" gets
// an apostrophe in front, so that no spreadsheet takes it for a formula; a cell holding the
// separator, a quote or a line break is quoted (quotes doubled).
#include <QString>
#include <QStringList>

namespace ensino {

class AlvoSaida;

QString celulaPlanilha(const QString &texto, QChar separador);

// The lines (CRLF at each end) as UTF-8 with a byte-order mark, into a target of a batch of outputs.
void gravaPlanilha(const QStringList &linhas, AlvoSaida &alvo);

} // namespace ensino
