#pragma once
// The indices as a row table: one row per index and date, in date order. It feeds the PDF page and
// the CSV file (DATA as aaaa-mm-dd, amounts and percentages in the machine form of the CSV files).
#include "indices/PontoIndices.h"
#include "table/TabelaLinhas.h"

namespace ensino {

TabelaLinhas tabelaIndices(const QVector<PontoIndices> &pontos);

// The DATA text of a date in that table.
QString dataDaTabela(const QDate &data);

} // namespace ensino
