#pragma once
// Sends the analytics requests on a background thread of its own: executa() queues a request and
// returns at once; the thread sends it (when the machine is connected) without waiting for the
// answer, so several requests may be in flight at once. Answers and errors are ignored: an answer's
// body is dropped as it arrives, and one longer than a few KB is cut off (a collector that never
// stops sending does not take the program's memory). Nothing thrown while sending leaves the thread.
//
// Destroying the invoker gives the requests still in flight at most 500 ms to finish, then aborts
// them: a collector that never answers does not hold the program's exit.
#include <QNetworkRequest>
#include <QSet>
#include <QThread>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace ensino {

class TGoogleAnalyticsInvoker {
public:
    // `conectado` is asked on the sending thread before each request.
    explicit TGoogleAnalyticsInvoker(std::function<bool()> conectado);
    ~TGoogleAnalyticsInvoker();

    TGoogleAnalyticsInvoker(const TGoogleAnalyticsInvoker &) = delete;
    TGoogleAnalyticsInvoker &operator=(const TGoogleAnalyticsInvoker &) = delete;

    // Thread-safe.
    void executa(const QNetworkRequest &pedido);

    static constexpr int kEsperaMs = 500;
    static constexpr qint64 kRespostaMaxima = 16 * 1024; // bytes of an answer read before it is cut off

private:
    // On the sending thread.
    void envia(const QNetworkRequest &pedido);
    void encerra(int restanteMs);

    std::function<bool()> m_conectado;
    QThread m_linha;
    QObject *m_contexto; // lives on m_linha; owns the network access and its replies
    // Touched on m_linha only:
    QNetworkAccessManager *m_rede = nullptr;
    QSet<QNetworkReply *> m_pendentes;
    bool m_encerrando = false;
};

} // namespace ensino
