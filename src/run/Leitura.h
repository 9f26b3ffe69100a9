#pragma once
// The reading of one statement run: every query of the run (the statement's generators and the
// generators they run) reads the same snapshot of the year's database, taken when the reading
// starts, so entries posted meanwhile by others never mix two states of the journal in one
// statement. A generator asked twice for the same result within the reading computes it once.
#include "table/Valor.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace ensino {

namespace fb {
class Conexao;
class Consulta;
} // namespace fb
class NomesReceita;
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
    // holds rows is filled by `gera` and its result is not kept. The table is marked as filled by
    // `operacao` (the origins of amounts computed from it name it).
    void reutiliza(const QString &operacao, const ParametrosExecucao &parametros, TabelaLinhas &tabela,
                   const std::function<void()> &gera);

    // Values one operation of a generator leaves for another within the run (a total that later
    // percentages divide by, say). `valor` returns the value stored under `nome` for `parametros`;
    // when there is none it calls `calcula`, which must store it with `guarda`.
    void guarda(const QString &nome, const ParametrosExecucao &parametros, const Valor &valor);
    Valor valor(const QString &nome, const ParametrosExecucao &parametros, const std::function<void()> &calcula);
    // The revenue names of the snapshot, read the first time a line needs one.
    const NomesReceita &nomesReceita();

private:
    fb::Conexao &m_conexao;
    std::map<QString, TabelaLinhas> m_resultados;
    std::map<QString, Valor> m_valores;
    std::unique_ptr<NomesReceita> m_nomesReceita;
};

} // namespace ensino
