#pragma once
// The legal minimums of the education spending at one period end, taken from the statements' own
// generators in the run's reading (Quadro 6 for the 25 % of own resources, Quadro 5 for FUNDEB and
// the VAAT complement, Quadro 7 for the ten-day transfers), so the figures are the lines those
// statements print. The verdict is taken on the committed amount.
#include "indices/IndiceEducacao.h"

#include <QDate>
#include <QVector>

namespace ensino {

class Leitura;
struct ParametrosExecucao;

// The indices in the panel's order. `fim` is the period end of `p`.
QVector<IndiceEducacao> apuraIndices(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim);

} // namespace ensino
