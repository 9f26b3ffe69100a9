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

// The parameter dialog's reading of the same key: radio item 0 ("por Orçamento") for "O" or an
// empty value, item 1 ("por Cronograma de Arrecadação") for any other text.
int itemQuadro2DoIni();
// What the dialog's "Sair" stores: "C" for item 1, else "O". Only that key of the suite INI changes
// (section and key created when absent); raises Erro when the file cannot be written.
void gravaItemQuadro2NoIni(int item);

} // namespace ensino
