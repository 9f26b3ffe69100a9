/*
 * Runs the invoker's sending thread. A context object moved onto that thread receives each queued
 * request, sends it through a network access manager made on first send, and tracks the replies
 * until they finish. Destruction posts a shutdown to that thread and waits for it to end.
 */
#include "analytics/TGoogleAnalyticsInvoker.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace ensino {

TGoogleAnalyticsInvoker::TGoogleAnalyticsInvoker(std::function<bool()> conectado)
    : m_conectado(std::move(conectado)), m_contexto(new QObject)
{
    m_linha.setObjectName(QStringLiteral("analytics"));
    // Queued calls to m_contexto then run on m_linha; the finished connection frees it once the
    // thread ends.
    m_contexto->moveToThread(&m_linha);
    QObject::connect(&m_linha, &QThread::finished, m_contexto, &QObject::deleteLater);
    m_linha.start();
}

TGoogleAnalyticsInvoker::~TGoogleAnalyticsInvoker()
{
    const QDeadlineTimer prazo(kEsperaMs);
    // The deadline starts here, so any wait before encerra runs on the thread counts against the
    // 500 ms.
    QMetaObject::invokeMethod(m_contexto, [this, prazo] { encerra(int(prazo.remainingTime())); });
    m_linha.wait();
}

void TGoogleAnalyticsInvoker::executa(const QNetworkRequest &pedido)
{
    QMetaObject::invokeMethod(m_contexto, [this, pedido] {
        try {
            envia(pedido);
        } catch (...) {
            // analytics never stops the program: a request that cannot go is dropped
        }
    });
}

void TGoogleAnalyticsInvoker::envia(const QNetworkRequest &pedido)
{
    if (!m_conectado())
        return;
    if (!m_rede)
        m_rede = new QNetworkAccessManager(m_contexto);
    QNetworkReply *resposta = m_rede->get(pedido);
    // Tracked so that encerra can abort the replies still open and know when none remain.
    m_pendentes.insert(resposta);
    resposta->setReadBufferSize(kRespostaMaxima);
    // the answer is not used: dropped as it comes, and cut off past the limit
    QObject::connect(resposta, &QNetworkReply::readyRead, m_contexto, [resposta, lidos = std::make_shared<qint64>(0)] {
        *lidos += resposta->skip(resposta->bytesAvailable());
        if (*lidos > kRespostaMaxima)
            resposta->abort();
    });
    QObject::connect(resposta, &QNetworkReply::finished, m_contexto, [this, resposta] {
        m_pendentes.remove(resposta);
        resposta->deleteLater();
        // During shutdown, the last reply to finish quits the thread before the timer fires.
        if (m_encerrando && m_pendentes.isEmpty())
            m_linha.quit();
    });
}

void TGoogleAnalyticsInvoker::encerra(int restanteMs)
{
    m_encerrando = true;
    if (m_pendentes.isEmpty()) {
        m_linha.quit();
        return;
    }
    QTimer::singleShot(std::max(restanteMs, 0), m_contexto, [this] {
        // Copied because abort emits finished, whose handler removes replies from m_pendentes
        // during the loop.
        const QSet<QNetworkReply *> pendentes = m_pendentes;
        for (QNetworkReply *r : pendentes)
            r->abort();
        m_linha.quit();
    });
}

} // namespace ensino
