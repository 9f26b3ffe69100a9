#pragma once
// `ensino quadro --perfil`: every SQL statement of the run with its time and row count, then the
// time of one full read of the journal in the same process (the yardstick the run is measured
// against) and the process's peak memory.
#include "firebird/FbConexao.h"

#include <QList>

class QTextStream;

namespace ensino::cli {

class PerfilExecucao {
public:
    explicit PerfilExecucao(fb::Conexao &conexao); // watches the statements run on `conexao`
    ~PerfilExecucao();
    PerfilExecucao(const PerfilExecucao &) = delete;
    PerfilExecucao &operator=(const PerfilExecucao &) = delete;

    // Stops watching, reads the journal once and writes the profile of a run of `segundos`.
    void relata(QTextStream &saida, double segundos);

private:
    fb::Conexao &m_conexao;
    QList<fb::RegistroSql> m_registros;
};

} // namespace ensino::cli
