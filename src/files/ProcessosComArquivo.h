#pragma once
// Which other programs of this machine hold a file open, read from /proc: the embedded Firebird
// engine opens a database file in one process only, and the user needs to know which one.
#include <QString>
#include <QStringList>

namespace ensino {

// "<program> (processo <pid>)" for every other process with the file open, among those this user
// may inspect; empty when there is none or the file does not exist here.
QStringList processosComArquivo(const QString &caminho);

} // namespace ensino
