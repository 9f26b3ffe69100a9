#pragma once
// Where a statement may be written. A target that is the year's database or the INI in use is
// refused, and so is an existing file that is not of the kind being written: a PDF replaces only a
// PDF, a row-table CSV only a CSV file of row tables (a header line of field names), a workbook only
// an Excel workbook (a zip holding "xl/" parts), a spreadsheet CSV (";" between cells) only such a
// file. An empty file may be replaced. Raises Erro with a message that names the file.
#include <QString>

namespace ensino {

enum class TipoSaida { Pdf, Csv, Planilha, PlanilhaCsv };

// `banco`: the connection's database text ("host:path" for a server; its path is compared when it is
// a file of this machine). `ini`: the suite INI in use.
void verificaDestinoSaida(const QString &destino, TipoSaida tipo, const QString &banco, const QString &ini);

} // namespace ensino
