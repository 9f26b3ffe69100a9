#pragma once
// The Firebird server of the tests (scripts/firebird-servidor.sh, on 127.0.0.1:3050): whether it
// runs, a year database handed to it, and a relay in front of it that can stop answering as a
// server stopped with SIGSTOP does (it keeps every connection open and passes nothing more), so
// that no test stops the server other programs use.
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace ensino::teste {

// Empty when the server listens and this process may hand it files (root); else why not, for QSKIP.
// With ENSINO_EXIGE_SERVIDOR=1 a server that does not listen is a failure: the text starts with "!".
QString semServidor();

// In a test function: skips it without the server, or fails it when ENSINO_EXIGE_SERVIDOR=1 asks for one.
#define EXIGE_SERVIDOR_DE_TESTE()                                                                              \
    do {                                                                                                       \
        const QString semServidorDeTeste = ::ensino::teste::semServidor();                                     \
        if (semServidorDeTeste.startsWith(QLatin1Char('!')))                                                   \
            QFAIL(qPrintable(semServidorDeTeste.mid(1)));                                                      \
        if (!semServidorDeTeste.isEmpty())                                                                     \
            QSKIP(qPrintable(semServidorDeTeste));                                                             \
    } while (false)

// Gives the server's user the folders from `raiz` (inclusive) down to `arquivo`, and the file.
bool entregaAoServidor(const QString &raiz, const QString &arquivo);

class ServidorCongelavel {
public:
    ServidorCongelavel();
    ~ServidorCongelavel();
    ServidorCongelavel(const ServidorCongelavel &) = delete;
    ServidorCongelavel &operator=(const ServidorCongelavel &) = delete;

    // "127.0.0.1/<porta>": the host of a database text ("host/porta:caminho") or of the INI's Servidor.
    QString servidor() const;
    // From now on nothing passes, either way; connections are still accepted, and never answered.
    void congela() { m_congelado = true; }
    // Stops answering when the client has sent its `envio`-th message on its `conexao`-th connection
    // (both counted from 1, connections in the order they came): in the middle of a run.
    void congelaNo(int conexao, int envio);
    int conexoes() const { return m_conexoes.load(); }

private:
    void repassa();

    int m_escuta = -1;
    int m_porta = 0;
    std::atomic_bool m_congelado{false};
    std::atomic_bool m_fim{false};
    std::atomic_int m_conexoes{0};
    std::atomic_int m_conexaoAlvo{0};
    std::atomic_int m_envioAlvo{0};
    std::thread m_linha;
};

} // namespace ensino::teste
