#pragma once
// Where the suite's main window listens: a local socket named after the window class, in the
// user's private runtime folder.
//
// The runtime folder is $XDG_RUNTIME_DIR; when that is unset, /run/user/<uid>. Either must be a
// folder owned by the user with mode 0700 (no access for group or others); otherwise there is no
// private runtime folder and the suite counts as not found.
#include <QString>

#include <optional>

namespace ensino {

std::optional<QString> pastaExecucaoPrivada();
// Full path of the socket of the suite window `classeJanela`, or nothing without a private folder.
std::optional<QString> socketDaSuite(const QString &classeJanela);

} // namespace ensino
