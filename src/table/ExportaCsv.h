#pragma once
// A row table as a CSV file: UTF-8, a header line with the field names in definition order, the
// rows in print order, NULL as an empty field, floats with "." and two decimals, texts as stored
// (quoted as RFC 4180 asks when needed), except that a text starting with "=", "+", "-" or "@" gets a
// leading apostrophe so that a spreadsheet shows it instead of evaluating it as a formula.
// The file is written whole or not at all (ArquivoSeguro).
#include <QString>

namespace ensino {

class TabelaLinhas;

void gravaCsv(const TabelaLinhas &tabela, const QString &caminho);

} // namespace ensino
