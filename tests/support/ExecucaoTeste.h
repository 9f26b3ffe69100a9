#pragma once
// The connection a statement run opens (the run service's parameters: CHAR values trimmed), for the
// tests that run a report module themselves.
#include "firebird/FbParametros.h"

#include <QString>

namespace ensino::teste {

fb::ParametrosConexao parametrosDaExecucaoTeste(const QString &banco);

} // namespace ensino::teste
