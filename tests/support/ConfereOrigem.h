#pragma once
// Checks the origins of a table's amounts against the journal. A cell's recorded origin must give
// its amount by its own rule, both with the values of the run and with the journal read again: the
// entries of every journal group, read again, must add up to the group's sum. A cell it was computed
// from is checked the same way, down to the entries; every cell is checked once.
#include <QSet>
#include <QString>
#include <QStringList>

namespace ensino {
namespace fb {
class Conexao;
}
struct LinhaFonte;
class TabelaLinhas;
} // namespace ensino

namespace ensino::teste {

class ConfereOrigem {
public:
    explicit ConfereOrigem(fb::Conexao &conexao) : m_conexao(conexao) {}

    // Every amount of the table: its real fields and the fields with a recorded origin. A non-zero
    // amount without an origin is a failure.
    void tabela(const TabelaLinhas &t);

    const QStringList &falhas() const { return m_falhas; }
    int grupos() const { return m_grupos; }       // journal groups read again
    int celulas() const { return int(m_vistas.size()); }
    int vazias() const { return m_vazias; }       // amounts of 0 that no query or computation reached

private:
    void celula(const LinhaFonte &linha, const QString &campo);

    fb::Conexao &m_conexao;
    QStringList m_falhas;
    QSet<QString> m_vistas;
    int m_grupos = 0;
    int m_vazias = 0;
};

} // namespace ensino::teste
