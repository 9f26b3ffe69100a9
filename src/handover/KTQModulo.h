#pragma once
// Hand-over of the session from the suite's main window. At start the module asks the suite who
// the logged-in user is and whether he may open the module.
//
// The suite's main window listens on a local socket named after its window class in the user's
// private runtime folder (PastaExecucao.h). The module connects, makes sure the peer runs as the
// same user, sends the request record and waits for the answer record (RegistroPedido.h,
// RegistroResposta.h, framed as QuadroLocal.h tells). A missing socket, a refused connection or a
// peer of another user means the suite's window was not found.
//
// A suite that is found but sends no answer within the time limit (or closes without one) leaves
// the user unauthenticated: the start is refused with the permission message alone. Part of an
// answer, or an answer that is not a well-formed answer record, is an error of the exchange.
// Without the secrets file (SegredosHandover.h) the exchange cannot run and is an error too; a
// secrets file that others may read, or with malformed values, first shows its own message.
#include "handover/ResultadoHandover.h"
#include "handover/TextCipher.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <optional>

class QLocalSocket;

namespace ensino {

class Mensagens;

class TfrmKTQModulo {
public:
    // `argumentos`: the program's arguments after the program name. `limite`: how long to wait for
    // the suite's answer.
    TfrmKTQModulo(QStringList argumentos, Mensagens &mensagens,
                  std::chrono::milliseconds limite = std::chrono::seconds(5));
    ~TfrmKTQModulo();

    // Runs the exchange and tells whether the module may open; shows its own messages.
    bool MODULO_LIBERADO();
    const ResultadoHandover &resultado() const { return m_resultado; }

    // The suite's code for an executable file name: "19" for ENSINOCORVEX.EXE, "0" for any other.
    static QString codigoSistema(const QString &nomeExecutavel);

private:
    QString classeJanela() const;
    void trocaRegistros(QLocalSocket &socket);
    void WMCopyData(const QByteArray &resposta);
    void avisa(const QString &texto);

    QStringList m_argumentos;
    Mensagens &m_mensagens;
    std::chrono::milliseconds m_limite;
    QByteArray m_handle;
    std::optional<TTextCipher> m_cripAutentica;
    QByteArray m_pedido;        // the request as sent, to check the answer's echo against
    ResultadoHandover m_resultado;
};

// Runs the hand-over once, as the data module does at start: any exception inside counts as a
// refusal.
ResultadoHandover executaHandover(const QStringList &argumentos, Mensagens &mensagens,
                                  std::chrono::milliseconds limite = std::chrono::seconds(5));

} // namespace ensino
