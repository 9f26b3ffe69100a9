/*
 * Runs the wait window over a TrabalhoEmSegundoPlano: aguardaTrabalho records how the work ended
 * from its signals and leaves its own event loop on terminou. executaEmSegundoPlano adds a message
 * on failure, and interacaoDoTrabalho posts the signature step's callbacks through trabalho.avisa
 * so they run where the window's callbacks expect.
 */
#include "dialogs/EsperaDoTrabalho.h"

#include "base/Mensagens.h"
#include "dialogs/MostraErro.h"
#include "dialogs/TfrmAguardeVista.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QLabel>
#include <chrono>
#include <future>

namespace ensino {

ResultadoTrabalho aguardaTrabalho(QWidget *dono, TrabalhoEmSegundoPlano &trabalho, const QString &texto)
{
    ResultadoTrabalho resultado;
    // A work already ended shows no window and returns fim at its default, Abandonado.
    if (!trabalho.encerrado()) {
        const QPointer<QWidget> ativa = QApplication::activeWindow(); // gets the focus back afterwards
        TfrmAguardeVista janela(dono);
        janela.setWindowModality(Qt::ApplicationModal);
        janela.lbMensagem->setText(texto);
        QEventLoop espera;
        // every connection ends with the window and the loop, at the end of this block
        QObject::connect(&trabalho, &TrabalhoEmSegundoPlano::andamento, janela.lbMensagem, &QLabel::setText);
        // The three outcome signals only record the result; the loop quits on terminou, connected
        // last.
        QObject::connect(&trabalho, &TrabalhoEmSegundoPlano::concluido, &espera,
                         [&] { resultado.fim = FimDoTrabalho::Concluido; });
        QObject::connect(&trabalho, &TrabalhoEmSegundoPlano::falhou, &espera,
                         [&](const QString &mensagem) { resultado = {FimDoTrabalho::Falhou, mensagem}; });
        QObject::connect(&trabalho, &TrabalhoEmSegundoPlano::interrompido, &espera,
                         [&] { resultado.fim = FimDoTrabalho::Interrompido; });
        QObject::connect(&trabalho, &TrabalhoEmSegundoPlano::terminou, &espera, &QEventLoop::quit);
        // Cancelling only asks the work to stop; the window stays up with the new text until
        // terminou arrives.
        QObject::connect(&janela, &TfrmAguardeVista::cancelar, &espera, [&] {
            janela.lbMensagem->setText(QStringLiteral("Cancelando..."));
            trabalho.interrompe();
        });
        janela.show();
        espera.exec(); // also ends when the program quits: the work is then left to its destructor
        janela.hide();
        if (ativa)
            ativa->activateWindow();
    }
    return resultado;
}

bool executaEmSegundoPlano(QWidget *dono, Mensagens &mensagens, const fb::ParametrosConexao &parametros,
                           const QString &texto, const TrabalhoEmSegundoPlano::Tarefa &tarefa)
{
    TrabalhoEmSegundoPlano trabalho(parametros, tarefa);
    const ResultadoTrabalho r = aguardaTrabalho(dono, trabalho, texto);
    // Interrupted and abandoned work give false with no message.
    if (r.fim == FimDoTrabalho::Falhou)
        mensagens.aviso(tituloAplicacao(), r.mensagem, IconeMensagem::Erro);
    return r.fim == FimDoTrabalho::Concluido;
}

InteracaoAssinatura interacaoDoTrabalho(const InteracaoAssinatura &naTela, TrabalhoEmSegundoPlano &trabalho)
{
    InteracaoAssinatura i;
    if (naTela.perguntaDefinir)
        i.perguntaDefinir = [pergunta = naTela.perguntaDefinir, &trabalho](const QString &texto) {
            // The promise is shared so that the posted call keeps it alive even when this function
            // leaves early on a cancel.
            auto resposta = std::make_shared<std::promise<bool>>();
            std::future<bool> futuro = resposta->get_future();
            trabalho.avisa([pergunta, texto, resposta] { resposta->set_value(pergunta(texto)); });
            // Polling every 50 ms lets exigeContinuar be checked between waits, so a cancel ends
            // the wait without an answer.
            while (futuro.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                trabalho.interrupcao().exigeContinuar();
            return futuro.get();
        };
    if (naTela.avisa)
        i.avisa = [avisa = naTela.avisa, &trabalho](const QString &texto) { trabalho.avisa([avisa, texto] { avisa(texto); }); };
    return i;
}

} // namespace ensino
