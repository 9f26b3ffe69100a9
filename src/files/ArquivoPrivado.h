#pragma once
// The module's private configuration file: secrets shared with the suite (hand-over key and
// verification text) and the database password. $ENSINO_HANDOVER_INI when set, else
// ~/.config/Marovent/VEXA_8/handover.ini. It must belong to the user and be readable by nobody
// else; its values are never written to any output.
#include <QString>

namespace ensino {

QString caminhoArquivoPrivado();
// False when the file does not exist; raises Erro when it is unsafe or unreadable.
bool arquivoPrivadoDisponivel();

} // namespace ensino
