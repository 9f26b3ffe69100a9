#pragma once
// Creates an empty year database of the suite (schema of schema.sql).
#include "firebird/FbParametros.h"

namespace ensino::db {

QString scriptEsquema();
void criaBancoAno(const fb::ParametrosConexao &parametros);

} // namespace ensino::db
