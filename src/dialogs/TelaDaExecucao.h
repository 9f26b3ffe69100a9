#pragma once
// The window side of a statement run in the desktop program. The run goes on a thread of its own;
// what it finished comes back here, on the window thread: the prepared report, shown in the preview
// over the window that ran it. The signature step's question and messages are asked and shown
// here too.
#include "printouts/InteracaoAssinatura.h"

namespace ensino {

class RelatorioPreparado;

class TelaDaExecucao {
public:
    virtual ~TelaDaExecucao() = default;
    virtual void mostra(RelatorioPreparado relatorio) = 0;
    virtual InteracaoAssinatura assinatura() = 0;
};

} // namespace ensino
