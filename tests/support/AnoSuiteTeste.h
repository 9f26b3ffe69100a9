#pragma once
// A year laid out as the suite lays it out, for the command-line tool: <base>ARQ2022/VEXA2022.FDB
// with the entity registered and filled by the test, and <base>VEXA.INI pointing at it.
#include <QString>
#include <functional>

namespace ensino::fb {
class Conexao;
}

namespace ensino::teste {

struct AnoSuiteTeste {
    QString banco, ini;
};

// Throws Erro when the database fails or the INI cannot be written.
AnoSuiteTeste criaAnoSuite(const QString &base, const std::function<void(fb::Conexao &)> &preenche);

} // namespace ensino::teste
