/*
 * Starts the main data module. It connects to the year's database and creates the entity context
 * with no entity. It then runs the hand-over, and only after that switches the context to the
 * entity the hand-over names.
 */
#include "suite/Tdm.h"

#include "suite/ConfiguracaoSuite.h"
#include "handover/KTQModulo.h"
#include "base/Mensagens.h"

namespace ensino {

Tdm::Tdm(Mensagens &mensagens) : m_mensagens(mensagens) {}

Tdm::~Tdm() = default;

bool Tdm::DataModuleCreate(const QStringList &argumentos)
{
    try {
        // Only ErroBaseNaoEncontrada is caught and shown; any other Erro, such as a bad year or
        // time limit in the INI, reaches the caller.
        Conexao.conecta(ConexaoBeforeConnect());
    } catch (const ErroBaseNaoEncontrada &e) {
        m_mensagens.aviso(ErroBaseNaoEncontrada::titulo(), e.mensagem() + QStringLiteral("\n\n") + e.detalhe(),
                          IconeMensagem::Nenhum);
        return false;
    }
    // Created with -1 so the context exists before the hand-over; a refused hand-over leaves it
    // that way.
    CADCLI = std::make_unique<TCadCli>(Conexao, -1);

    const ResultadoHandover resultado = executaHandover(argumentos, m_mensagens);
    if (!resultado.liberado)
        return false;
    m_usuario = resultado;
    const QString base = resultado.baseEntidade.trimmed();
    // A blank entity number keeps -1, while a number that is not an integer throws instead of
    // falling back.
    if (!base.isEmpty()) {
        bool ok = false;
        const int db = base.toInt(&ok);
        if (!ok)
            throw Erro(QStringLiteral("O número da base de dados da entidade recebido do Módulo Principal não é um "
                                      "número inteiro: \"%1\".")
                           .arg(base));
        CADCLI->refreshConnection(db);
    }
    return true;
}

} // namespace ensino
