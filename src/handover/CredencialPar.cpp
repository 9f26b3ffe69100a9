/*
 * Asks the kernel for the credentials of the peer of a connected Unix socket and compares its user
 * id with this process's.
 */
#include "handover/CredencialPar.h"

#include <sys/socket.h>
#include <unistd.h>

namespace ensino {

bool parEhMesmoUsuario(qintptr descritor)
{
    struct ucred credencial {};
    socklen_t tamanho = sizeof credencial;
    if (::getsockopt(int(descritor), SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) != 0
        || tamanho != sizeof credencial)
        return false;
    return credencial.uid == ::getuid();
}

} // namespace ensino
