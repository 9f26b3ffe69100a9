#pragma once
// Year databases for tests: each test creates its own file (embedded engine), so tests run in parallel.
#include "base/Erro.h"
#include "firebird/FbParametros.h"

#include <QString>

namespace ensino::teste {

// Parameters of a database file in `pasta` (not created).
fb::ParametrosConexao parametrosTeste(const QString &arquivo);
// Creates an empty year database with the suite schema and returns its parameters.
fb::ParametrosConexao criaBancoTeste(const QString &arquivo);

} // namespace ensino::teste

// Runs `instrucao`; an Erro (a database that does not open, a failed statement) fails the test with
// its message instead of leaving the test function as an exception.
#define TESTE_SEM_ERRO(...)                                                                                        \
    do {                                                                                                           \
        try {                                                                                                      \
            __VA_ARGS__;                                                                                           \
        } catch (const ::ensino::Erro &erroDoTeste) {                                                              \
            QFAIL(qPrintable(erroDoTeste.mensagem()));                                                             \
        }                                                                                                          \
    } while (false)
