#pragma once
// Work that reads the year's database (a statement run, a package, the origin of an amount, the
// indices) on a thread of its own, with a connection of its own (a connection serves one thread),
// while the windows stay responsive. It starts at once; what it says, its end, its failure or its
// cancel arrive as signals on the thread that created the object. `interrompe` stops it at once:
// the statement the engine is running is stopped, and the work ends with `interrompido`.
#include "firebird/FbParametros.h"
#include "run/Interrupcao.h"

#include <QObject>
#include <QString>
#include <functional>
#include <thread>

namespace ensino {

namespace fb {
class Conexao;
}

class TrabalhoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    // Runs on the work's thread, with the connection opened there for it.
    using Tarefa = std::function<void(fb::Conexao &conexao, TrabalhoEmSegundoPlano &trabalho)>;

    TrabalhoEmSegundoPlano(fb::ParametrosConexao parametros, Tarefa tarefa, QObject *parent = nullptr);
    // Stops the work and waits for its thread (a second at most once the engine stopped the statement).
    ~TrabalhoEmSegundoPlano() override;

    void interrompe() { m_interrupcao.interrompe(); }
    bool encerrado() const { return m_encerrado; }

    // From the work's thread.
    void informa(const QString &texto); // a line on what it is doing now: `andamento`
    void avisa(std::function<void()> funcao); // runs `funcao` on the object's thread
    Interrupcao &interrupcao() { return m_interrupcao; }

Q_SIGNALS:
    void andamento(const QString &texto);
    void concluido();
    void falhou(const QString &mensagem);
    void interrompido();
    void terminou(); // after any of the three above

private:
    void executa(const fb::ParametrosConexao &parametros, const Tarefa &tarefa);

    Interrupcao m_interrupcao;
    bool m_encerrado = false; // on the object's thread, set with `terminou`
    std::thread m_thread;
};

} // namespace ensino
