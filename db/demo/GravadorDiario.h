#pragma once
// Streams journal rows into CONDIA_TCE through one prepared INSERT, committing every `lote` rows.
// IDs are numbered from 1 in the order of writing.
#include "db/demo/Lancamento.h"
#include "firebird/FbComando.h"

#include <QVariantList>

namespace ensino::fb {
class Conexao;
}

namespace ensino::db::demo {

class GravadorDiario {
public:
    GravadorDiario(fb::Conexao &conexao, int lote = 50000);
    ~GravadorDiario(); // rows not yet confirmed are undone
    GravadorDiario(const GravadorDiario &) = delete;
    GravadorDiario &operator=(const GravadorDiario &) = delete;

    void grava(const Lancamento &l);
    void confirma(); // commits the rows written so far
    qint64 gravados() const { return m_id; }

private:
    fb::Conexao &m_conexao;
    fb::Comando m_insert;
    QVariantList m_parametros;
    int m_lote;
    int m_noLote = 0;
    qint64 m_id = 0;
};

} // namespace ensino::db::demo
