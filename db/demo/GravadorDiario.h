#pragma once
// Streams journal rows into CONDIA_TCE through one prepared INSERT, in transactions of `lote` rows
// each; the rows of a transaction not yet confirmed are undone when the writer goes.
// IDs are numbered from 1 in the order of writing.
#include "db/demo/Lancamento.h"
#include "firebird/FbComando.h"
#include "firebird/TransacaoEscrita.h"

#include <QVariantList>
#include <optional>

namespace ensino::fb {
class Conexao;
}

namespace ensino::db::demo {

class GravadorDiario {
public:
    GravadorDiario(fb::Conexao &conexao, int lote = 50000);
    // rows not yet confirmed are undone with the transaction
    GravadorDiario(const GravadorDiario &) = delete;
    GravadorDiario &operator=(const GravadorDiario &) = delete;

    void grava(const Lancamento &l);
    void confirma(); // commits the rows written so far
    qint64 gravados() const { return m_id; }

private:
    fb::Conexao &m_conexao;
    fb::Comando m_insert;
    std::optional<fb::TransacaoEscrita> m_transacao;
    QVariantList m_parametros;
    int m_lote;
    int m_noLote = 0;
    qint64 m_id = 0;
};

} // namespace ensino::db::demo
