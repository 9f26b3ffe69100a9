#pragma once
// The version suffix that the main window builds when it is shown (" - Planilha - Versão " + the
// financial year + ")") and the run dialog appends to the footer label of every report module.
#include <QString>

namespace ensino {

QString SufixoPlanilha(); // empty until the main window is shown
void defineSufixoPlanilha(const QString &sufixo);

} // namespace ensino
