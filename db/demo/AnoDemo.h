#pragma once
// Builds the demo financial year: OPCOES.pasta/ARQ<ano>/VEXA<ano>.FDB with the suite schema,
// the entity, the reference tables and the journal, then OPCOES.pasta/VEXA.INI pointing at it.
#include "db/demo/OpcoesDemo.h"

namespace ensino::db::demo {

// Fewest journal rows a demo year can have: the core entries.
qint64 minimoDeLancamentos();

// Raises Erro (in Portuguese) for invalid options, and when the folder already holds a VEXA.INI or
// the year's database unless OPCOES.substituir. The database is built under a temporary name and
// renamed into place when complete: a failure leaves the previous one as it was.
ResultadoDemo criaAnoDemo(const OpcoesDemo &opcoes);

} // namespace ensino::db::demo
