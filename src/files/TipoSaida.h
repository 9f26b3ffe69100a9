#pragma once
// The kinds of file the program writes. An existing file is replaced only by one of its own kind
// (DestinoSaida.h).
namespace ensino {

enum class TipoSaida {
    Pdf,         // a PDF
    Csv,         // a row table: a header line of field names between ","
    Planilha,    // an Excel workbook (.xlsx)
    PlanilhaCsv, // a spreadsheet CSV: a byte-order mark, then a header line of names between ";"
    Ini,         // an INI file (the suite's configuration)
    Banco,       // a Firebird database (the demo year)
    Imagem,      // a PNG picture
};

} // namespace ensino
