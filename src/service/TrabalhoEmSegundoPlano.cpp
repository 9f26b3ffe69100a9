/*
 * Runs one task on a thread started in the constructor, opening its own connection there and
 * reporting back through queued calls onto the object's thread. `executa` picks the outcome
 * (concluded, cancelled or failed) and posts it together with `terminou`. The destructor asks the
 * shared `Interrupcao` to stop and then waits for the thread to end.
 */
#include "service/TrabalhoEmSegundoPlano.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "run/ExecucaoInterrompida.h"

namespace ensino {

TrabalhoEmSegundoPlano::TrabalhoEmSegundoPlano(fb::ParametrosConexao parametros, Tarefa tarefa, QObject *parent)
    : QObject(parent)
{
    // The thread starts in the constructor body, after every member is built: `m_thread` is
    // declared last, so `m_interrupcao` and `m_encerrado` already exist when `executa` runs.
    m_thread = std::thread([this, parametros = std::move(parametros), tarefa = std::move(tarefa)] {
        executa(parametros, tarefa);
    });
}

TrabalhoEmSegundoPlano::~TrabalhoEmSegundoPlano()
{
    // Asking for the stop first lets the join below return without waiting for the task to finish
    // on its own.
    m_interrupcao.interrompe();
    m_thread.join();
}

void TrabalhoEmSegundoPlano::informa(const QString &texto)
{
    avisa([this, texto] { Q_EMIT andamento(texto); });
}

void TrabalhoEmSegundoPlano::avisa(std::function<void()> funcao)
{
    // The functor is queued into the event loop of the thread this object lives in, so it never
    // runs inline on the work's thread.
    QMetaObject::invokeMethod(this, std::move(funcao), Qt::QueuedConnection);
}

void TrabalhoEmSegundoPlano::executa(const fb::ParametrosConexao &parametros, const Tarefa &tarefa)
{
    std::function<void()> fim;
    try {
        fb::Conexao conexao;
        conexao.conecta(parametros);
        {
            const Interrupcao::Vigia vigia(m_interrupcao, conexao);
            m_interrupcao.exigeContinuar(); // cancelled while the connection opened
            tarefa(conexao, *this);
        }
        // Checked again once the `Vigia` is gone, so a cancel that arrives as the task returns
        // still ends as `interrompido` and not `concluido`.
        m_interrupcao.exigeContinuar();
        fim = [this] { Q_EMIT concluido(); };
    } catch (const std::exception &e) {
        // a statement the cancel stopped fails with the engine's message: the work was cancelled
        if (m_interrupcao.pedida() || dynamic_cast<const ExecucaoInterrompida *>(&e))
            fim = [this] { Q_EMIT interrompido(); };
        else
            fim = [this, mensagem = textoDoErro(e)] { Q_EMIT falhou(mensagem); };
    } catch (...) { // nothing may leave the thread: it would end the program
        fim = [this] { Q_EMIT falhou(QStringLiteral("Falha inesperada no trabalho em segundo plano.")); };
    }
    // `fim` is copied into the queued call, so `m_encerrado` is set and every signal is emitted on
    // the object's thread, with `terminou` always after the outcome signal.
    avisa([this, fim] {
        fim();
        m_encerrado = true;
        Q_EMIT terminou();
    });
}

} // namespace ensino
