#pragma once
// The consultation's rows as a Brazilian spreadsheet opens them: ";" between cells in the CSV file
// (a tab when copied), dates dd/mm/aaaa, amounts with a decimal comma and no thousands separator.
// A text from the database that begins with "=", "+", "-" or "@" gets an apostrophe in front, so
// that no spreadsheet takes it for a formula; a cell holding the separator, a quote or a line
// break is quoted (quotes doubled).
#include "consultation/ConsultaContas.h"

#include <QString>

namespace ensino {

QString cabecalhoPlanilha(QChar separador);
QString linhaPlanilha(const LinhaConsulta &linha, QChar separador);

// The whole result, in the order it holds, header first: UTF-8 with a byte-order mark, CRLF line
// ends, written to a temporary file in the target folder and renamed. Raises Erro naming the file.
void gravaCsvConsulta(const ResultadoConsulta &resultado, const QString &caminho);

} // namespace ensino
