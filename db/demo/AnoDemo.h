#pragma once
// Builds the demo financial year: OPCOES.pasta/ARQ<ano>/VEXA<ano>.FDB with the suite schema,
// the entity, the reference tables and the journal, then OPCOES.pasta/VEXA.INI pointing at it.
#include "db/demo/OpcoesDemo.h"

namespace ensino::db::demo {

// Fewest journal rows a demo year can have: the core entries.
qint64 minimoDeLancamentos();

// Raises Erro (in Portuguese) for invalid options or when the database file already exists;
// a database left half-built by a failure is removed.
ResultadoDemo criaAnoDemo(const OpcoesDemo &opcoes);

} // namespace ensino::db::demo
