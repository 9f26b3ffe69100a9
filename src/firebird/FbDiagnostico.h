#pragma once
// What a Firebird failure means for the user, told in Portuguese from the engine's error codes
// (the engine's own texts are in English).
#include "firebird/FbErro.h"

#include <QString>
#include <cstdint>

namespace ensino::fb {

// The engine's status vector (isc_arg_gds codes, system error numbers, texts).
CausaErroBanco causaErro(const intptr_t *status);
// The first system error number in it; 0 when none.
int erroSistema(const intptr_t *status);

// Opening the database `banco` as `usuario`, with `segundos` for the server to answer, failed: the
// sentence for the user; empty for a cause without a sentence of its own (CausaErroBanco::Outra).
QString fraseConexao(CausaErroBanco causa, const QString &banco, const QString &usuario, int segundos);

// A statement or another operation on an open database failed: the sentence that goes before the
// engine's text.
QString fraseOperacao(const intptr_t *status);

} // namespace ensino::fb
