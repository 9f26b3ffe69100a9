#pragma once
// The Quadro 2 forecast option ("O" by budget, "C" by collection schedule) that the data module
// holds for the run and every run of the Quadro 2 generator receives as its `tipo`.
#include <QString>

namespace ensino {

QString TIPOQ2();
void defineTIPOQ2(const QString &valor);
// What the run dialog does when it opens: the INI's section "ENSINOCORVEX", key "QUADRO2", or "O"
// when it is empty.
void leTIPOQ2DoIni();

} // namespace ensino
