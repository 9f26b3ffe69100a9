#pragma once
// The module's help file "VEXA_HELP_ENSINO.chm" in the program folder: opened with the desktop's
// viewer for that kind of file, or a warning when it is missing. The topic ("::/vexa8.htm", a
// statement's topic) is not passed on: the desktop's viewers open the file at its start page.
#include <QString>

namespace ensino {

class Mensagens;

void MostraAjuda(const QString &topico, Mensagens &mensagens);

} // namespace ensino
