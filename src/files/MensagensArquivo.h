#pragma once
// The parts of a message about a file: the cause of a failure of the system, and the file's name as
// one line of text.
#include <QString>

namespace ensino {

// The Portuguese text of a system error number ("disco cheio" for ENOSPC).
QString causaSistema(int erroSistema);

// The path as the user reads it in one line: a line break, a tab or another control character
// shows as its escape ("\n", "\t", "\x1B"), so that a name cannot split or forge a message.
QString caminhoLegivel(const QString &caminho);

} // namespace ensino
