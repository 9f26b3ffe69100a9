#pragma once
// The main data module: the connection to the year's database, the entity context and the
// logged-in user's values, for the whole run.
#include "firebird/FbConexao.h"
#include "handover/ResultadoHandover.h"
#include "suite/TCadCli.h"

#include <QStringList>
#include <memory>

namespace ensino {

class Mensagens;

class Tdm {
public:
    explicit Tdm(Mensagens &mensagens);
    ~Tdm();

    // Connects, creates the entity context, runs the hand-over with the suite. False when the
    // program must end (database not found, hand-over refused); the messages were already shown.
    bool DataModuleCreate(const QStringList &argumentos);

    fb::Conexao Conexao;
    std::unique_ptr<TCadCli> CADCLI;

    QString getVEXA_Codigo() const { return m_usuario.codigo; }
    QString getVEXA_Login() const { return m_usuario.login; }
    QString getVEXA_Usuario() const { return m_usuario.usuario; }
    QString getVEXA_Empresa() const { return {}; }

private:
    Mensagens &m_mensagens;
    ResultadoHandover m_usuario;
};

} // namespace ensino
