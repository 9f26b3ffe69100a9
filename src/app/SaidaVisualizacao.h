#pragma once
// The desktop program's report output: the prepared report in the preview window, shown modally
// over the window that ran it; closing the preview returns to that window. The origins of the
// amounts it shows are read through the main connection.
#include "printouts/SaidaRelatorio.h"

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;

class SaidaVisualizacao : public SaidaRelatorio {
public:
    // `conexao`: the main connection, whose database the preview's export must not replace.
    SaidaVisualizacao(Mensagens &mensagens, fb::Conexao &conexao) : m_mensagens(mensagens), m_conexao(conexao) {}
    void imprime(Relatorio &relatorio) override;

private:
    Mensagens &m_mensagens;
    fb::Conexao &m_conexao;
};

} // namespace ensino
