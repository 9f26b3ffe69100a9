#pragma once
// Year databases for tests: each test creates its own file (embedded engine), so tests run in parallel.
#include "host/FbParametros.h"

#include <QString>

namespace ensino::teste {

// Parameters of a database file in `pasta` (not created).
fb::ParametrosConexao parametrosTeste(const QString &arquivo);
// Creates an empty year database with the suite schema and returns its parameters.
fb::ParametrosConexao criaBancoTeste(const QString &arquivo);

} // namespace ensino::teste
