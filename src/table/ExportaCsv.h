#pragma once
// A row table as a CSV file: UTF-8, a header line with the field names in definition order, the
// rows in print order, NULL as an empty field, floats with "." and two decimals, texts as stored
// (quoted as RFC 4180 asks when needed), except that a text starting with "=", "+", "-" or "@" gets a
// leading apostrophe so that a spreadsheet shows it instead of evaluating it as a formula.
// The file goes to a target of a batch of outputs (LoteSaida.h).
namespace ensino {

class AlvoSaida;
class TabelaLinhas;

void gravaCsv(const TabelaLinhas &tabela, AlvoSaida &alvo);

} // namespace ensino
