#pragma once
// The indices month by month: at the end of every month of the year up to the chosen one, and at
// the chosen date. All dates are computed in one reading of the database (one snapshot, so a month
// never sees entries a later month does not), each with the statements' parameters of its own
// period (from 1 January, in R$ 1).
#include "indices/PontoIndices.h"

#include <functional>

namespace ensino {

namespace fb {
class Conexao;
}
namespace servico {
struct Sessao;
}
class Interrupcao;

// The end of every month of `ate`'s year before `ate`'s month, then `ate` itself, in order.
QVector<QDate> datasDaTendencia(const QDate &ate);

// Told of every point as it is computed: the point, how many are done, how many there are.
using AvisoPonto = std::function<void(const PontoIndices &ponto, int feitos, int total)>;

// The indices at each of `datas` (in order) on `conexao`, which must have no transaction. The
// last date is computed first (it is the panel), then the others from the first. Raises Erro when
// a date is outside the session's year or the journal does not reach the last date, and
// ExecucaoInterrompida when `interrupcao` is asked to stop. Returns the points in date order.
QVector<PontoIndices> apuraTendencia(fb::Conexao &conexao, const servico::Sessao &sessao, const QVector<QDate> &datas,
                                     const AvisoPonto &aviso = {}, Interrupcao *interrupcao = nullptr);

} // namespace ensino
