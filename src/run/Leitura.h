#pragma once
// The reading of one statement run: every query of the run (the statement's generators and the
// generators they run) reads the same snapshot of the year's database, taken when the reading
// starts, so entries posted meanwhile by others never mix two states of the journal in one
// statement. A generator asked twice for the same result within the reading computes it once.
#include <QString>
#include <functional>
#include <map>

namespace ensino {

namespace fb {
class Conexao;
class Consulta;
} // namespace fb
struct ParametrosExecucao;
class TabelaLinhas;

class Leitura {
public:
    // Starts a read-only snapshot transaction on `conexao`, which must have none.
    explicit Leitura(fb::Conexao &conexao);
    ~Leitura(); // ends the transaction
    Leitura(const Leitura &) = delete;
    Leitura &operator=(const Leitura &) = delete;

    fb::Consulta consulta(const QString &sql);

    // Fills `tabela` with the result of `operacao` for `parametros`: the first time by calling
    // `gera`, later from a copy of that first result, without querying again. A table that already
    // holds rows is filled by `gera` and its result is not kept.
    void reutiliza(const QString &operacao, const ParametrosExecucao &parametros, TabelaLinhas &tabela,
                   const std::function<void()> &gera);

private:
    fb::Conexao &m_conexao;
    std::map<QString, TabelaLinhas> m_resultados;
};

} // namespace ensino
