#pragma once
// The checks of one output target, before anything is written to it (the batch of outputs,
// LoteSaida.h, runs them). Each raises Erro with a message that names the file.
// Also: where the file of a database text is.
#include "files/TipoSaida.h"

#include <QString>

namespace ensino {

// The folders on the way to `destino` that exist must be folders (the missing ones are created later).
void exigePastas(const QString &destino);
// `destino`, when it exists (a symbolic link followed), must be a regular file: a folder, a device, a
// FIFO or a socket is never replaced.
void exigeArquivoComum(const QString &destino);
// An existing `destino` must hold a file of the kind written: a PDF replaces only a PDF, a row-table
// CSV only a CSV of row tables (a header line of at least two field names), a workbook only an Excel
// workbook (a zip holding "xl/" parts), a spreadsheet CSV only such a file (a byte-order mark and a
// header of at least two names between ";"), an INI only a text with a section or a key, a database only
// a Firebird database, a picture only a PNG. An empty file may be replaced.
void exigeMesmoTipo(const QString &destino, TipoSaida tipo);

// The file of a database text: the path of "host:path" (or "host/port:path"), a local path as it stands.
QString caminhoDoBanco(const QString &banco);

} // namespace ensino
