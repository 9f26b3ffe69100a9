#pragma once
// The consultation's rows as a Brazilian spreadsheet opens them: ";" between cells in the CSV file
// (a tab when copied), dates dd/mm/aaaa, amounts with a decimal comma and no thousands separator.
// A text from the database that begins with "=", "+", "-" or "@" gets an apostrophe in front, so
// that no spreadsheet takes it for a formula; a cell holding the separator, a quote or a line
// break is quoted (quotes doubled).
#include "consultation/ConsultaContas.h"

#include <QString>

namespace ensino {

class AlvoSaida;

QString cabecalhoPlanilha(QChar separador);
QString linhaPlanilha(const LinhaConsulta &linha, QChar separador);

// The whole result, in the order it holds, header first: UTF-8 with a byte-order mark, CRLF line
// ends, into a target of a batch of outputs (LoteSaida.h).
void gravaCsvConsulta(const ResultadoConsulta &resultado, AlvoSaida &alvo);

} // namespace ensino
