/*
 * Times one aggregate query over the whole journal and returns the row count together with the
 * elapsed seconds.
 */
#include "run/VarreduraDiario.h"

#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"

#include <QElapsedTimer>

namespace ensino {

Varredura varreDiario(fb::Conexao &conexao)
{
    QElapsedTimer relogio;
    relogio.start();
    auto q = conexao.consulta(
        QStringLiteral("SELECT COUNT(*) AS N, SUM(P.DEBIT) AS D, SUM(P.CREDI) AS C FROM CONDIA_TCE P"));
    Varredura v;
    if (q.proxima())
        v.lancamentos = q.inteiro(QStringLiteral("N"));
    q.fecha();
    // The time covers running the query, fetching its row and closing it, converted from
    // nanoseconds to seconds.
    v.segundos = relogio.nsecsElapsed() / 1e9;
    return v;
}

} // namespace ensino
