#pragma once
// The Quadro 2 forecast option ("O" by budget, "C" by collection schedule), kept in the suite INI,
// that every run of the Quadro 2 generator receives as its `tipo` (the session reads it when a run
// dialog opens).
#include <QString>

namespace ensino {

// The INI's section "ENSINOCORVEX", key "QUADRO2", or "O" when it is empty.
QString TIPOQ2DoIni();

// The parameter dialog's reading of the same key: radio item 0 ("por Orçamento") for "O" or an
// empty value, item 1 ("por Cronograma de Arrecadação") for any other text.
int itemQuadro2DoIni();
// What the dialog's "Sair" stores: "C" for item 1, else "O". Only that key of the suite INI changes
// (section and key created when absent); raises Erro when the file cannot be written.
void gravaItemQuadro2NoIni(int item);

} // namespace ensino
