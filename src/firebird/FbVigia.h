#pragma once
// The calls into the engine that wait for an answer, watched by one thread of the process. A call
// still without an answer after the connection's time limit (ParametrosConexao::tempoLimite) is
// cancelled through the engine, which stops the statement; when even that gets no answer a few
// seconds later (a server that stopped answering never reads the cancel), the call's connection is
// closed, which ends the wait. The error of such a call says that the server stopped answering.
// Internal to the Firebird access layer.
#include <QString>

#include <chrono>

namespace Firebird {
class IAttachment;
}

namespace ensino::fb {

struct EstadoConexao;

class ChamadaVigiada {
public:
    // Watches what this thread asks of `conexao` until destruction; a call inside another one of the
    // same thread is watched as part of the outer one. Cheap: every fetch of a row is one call.
    explicit ChamadaVigiada(EstadoConexao &conexao);
    ~ChamadaVigiada();
    ChamadaVigiada(const ChamadaVigiada &) = delete;
    ChamadaVigiada &operator=(const ChamadaVigiada &) = delete;

    // When the call this thread is in went past its time limit: the message for its error. Empty
    // otherwise.
    static QString semResposta();

private:
    friend struct Vigia;

    Firebird::IAttachment *m_anexo = nullptr; // null when nested
    QString m_banco;
    int m_tempoLimite = 0;
    std::chrono::steady_clock::time_point m_prazo;
    int m_fase = 0; // 0: within its time; 1: cancelled; 2: connection closed
    ChamadaVigiada *m_anterior = nullptr; // the calls being watched, a list of their own
    ChamadaVigiada *m_proxima = nullptr;
};

// Cancels every call being watched and refuses every later statement of the process.
void interrompeTudo();
bool tudoInterrompido();

} // namespace ensino::fb
