#pragma once
// Peer credentials of a connected local socket.
#include <QtGlobal>

namespace ensino {

// True when the process at the other end of the connected local socket `descritor` runs as the
// same user as this one. False when it does not or when the credentials cannot be read.
bool parEhMesmoUsuario(qintptr descritor);

} // namespace ensino
