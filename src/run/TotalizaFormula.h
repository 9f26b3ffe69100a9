#pragma once
// SEQ formula totals: fills PREV_INICIAL, PREV_ATUAL and ACUMULADO of the row whose `campo`
// equals `alvo` with the totals of the rows named by `formula`, for example "3+10+20+".
#include <QString>

namespace ensino {

class TabelaLinhas;

void TotalizaFormula(const QString &campo, int alvo, TabelaLinhas &tabela, const QString &formula);

} // namespace ensino
