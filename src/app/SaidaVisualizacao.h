#pragma once
// The desktop program's side of a statement run (TelaDaExecucao.h): the prepared report in the
// preview window, shown modally over the window that ran it (closing the preview returns to that
// window); the signature question and messages as message boxes. The origins of the amounts the
// preview shows are read through the main connection's database.
#include "dialogs/TelaDaExecucao.h"

#include <functional>

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;

class SaidaVisualizacao : public TelaDaExecucao {
public:
    // `conexao`: the main connection, whose database the preview's export must not replace.
    // `defineAssinaturas`: opens the signature dialog.
    SaidaVisualizacao(Mensagens &mensagens, fb::Conexao &conexao, std::function<void()> defineAssinaturas)
        : m_mensagens(mensagens), m_conexao(conexao), m_defineAssinaturas(std::move(defineAssinaturas))
    {
    }
    void mostra(RelatorioPreparado relatorio) override;
    InteracaoAssinatura assinatura() override;

private:
    Mensagens &m_mensagens;
    fb::Conexao &m_conexao;
    std::function<void()> m_defineAssinaturas;
};

} // namespace ensino
