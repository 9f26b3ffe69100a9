#pragma once
// The desktop program's side of work that runs on a thread of its own (TrabalhoEmSegundoPlano.h):
// the wait window, modal over the window that started the work, shows what the work says and
// "Cancelar", which stops it at once; the windows answer and repaint all the while (the wait is an
// event loop of its own, the work never runs on the window thread). Only what the work finished
// comes back to the window thread.
#include "printouts/InteracaoAssinatura.h"
#include "service/TrabalhoEmSegundoPlano.h"

#include <QString>

class QWidget;

namespace ensino {

class Mensagens;

enum class FimDoTrabalho { Concluido, Falhou, Interrompido, Abandonado };
struct ResultadoTrabalho {
    FimDoTrabalho fim = FimDoTrabalho::Abandonado; // Abandonado: the program is ending, the work was left
    QString mensagem;                              // why it failed
};

// Waits under the wait window, with `texto` as its first line, until the work ends.
ResultadoTrabalho aguardaTrabalho(QWidget *dono, TrabalhoEmSegundoPlano &trabalho, const QString &texto);

// Runs `tarefa` on a thread of its own, on a connection of its own opened with `parametros`, under
// the wait window; a failure is shown (mensagens). True when the work went to its end.
bool executaEmSegundoPlano(QWidget *dono, Mensagens &mensagens, const fb::ParametrosConexao &parametros,
                           const QString &texto, const TrabalhoEmSegundoPlano::Tarefa &tarefa);

// The signature step's question and messages of the window thread (`naTela`), for a run on the
// work's thread: the question is asked on the window thread while the work waits for the answer
// (a cancel ends the wait), the messages are shown there without waiting.
InteracaoAssinatura interacaoDoTrabalho(const InteracaoAssinatura &naTela, TrabalhoEmSegundoPlano &trabalho);

} // namespace ensino
