#pragma once
// Journal entries for fixture databases, written compactly: amounts as exact decimal texts.
#include "firebird/FbComando.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>

namespace ensino::fb {
class Conexao;
}

namespace ensino::teste {

class DiarioTeste {
public:
    explicit DiarioTeste(fb::Conexao &conexao) : m_conexao(conexao) {}

    using Extras = std::initializer_list<std::pair<const char *, QVariant>>;
    // One CONDIA_TCE row; `data` as yyyy-mm-dd; `extras` fill other columns (CODRE, FONGRUPO, ...).
    DiarioTeste &lanca(const char *data, int ie, const char *balco, const char *debito, const char *credito,
                       Extras extras = {});

private:
    fb::Conexao &m_conexao;
    int m_id = 0;
};

} // namespace ensino::teste
