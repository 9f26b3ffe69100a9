#pragma once
// A row table as a CSV file: UTF-8, a header line with the field names in definition order, the
// rows in print order, NULL as an empty field, floats with "." and two decimals, texts as stored
// (quoted as RFC 4180 asks when needed).
#include <QString>

namespace ensino {

class TabelaLinhas;

void gravaCsv(const TabelaLinhas &tabela, const QString &caminho);

} // namespace ensino
