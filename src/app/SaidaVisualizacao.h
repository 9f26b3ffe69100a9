#pragma once
// The desktop program's report output: the prepared report in the preview window, shown modally
// over the window that ran it; closing the preview returns to that window.
#include "printouts/SaidaRelatorio.h"

namespace ensino {

class Mensagens;

class SaidaVisualizacao : public SaidaRelatorio {
public:
    explicit SaidaVisualizacao(Mensagens &mensagens) : m_mensagens(mensagens) {}
    void imprime(Relatorio &relatorio) override;

private:
    Mensagens &m_mensagens;
};

} // namespace ensino
