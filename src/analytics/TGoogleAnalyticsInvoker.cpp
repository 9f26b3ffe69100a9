#include "analytics/TGoogleAnalyticsInvoker.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace ensino {

TGoogleAnalyticsInvoker::TGoogleAnalyticsInvoker(std::function<bool()> conectado)
    : m_conectado(std::move(conectado)), m_contexto(new QObject)
{
    m_linha.setObjectName(QStringLiteral("analytics"));
    m_contexto->moveToThread(&m_linha);
    QObject::connect(&m_linha, &QThread::finished, m_contexto, &QObject::deleteLater);
    m_linha.start();
}

TGoogleAnalyticsInvoker::~TGoogleAnalyticsInvoker()
{
    const QDeadlineTimer prazo(kEsperaMs);
    QMetaObject::invokeMethod(m_contexto, [this, prazo] { encerra(int(prazo.remainingTime())); });
    m_linha.wait();
}

void TGoogleAnalyticsInvoker::executa(const QNetworkRequest &pedido)
{
    QMetaObject::invokeMethod(m_contexto, [this, pedido] { envia(pedido); });
}

void TGoogleAnalyticsInvoker::envia(const QNetworkRequest &pedido)
{
    if (!m_conectado())
        return;
    if (!m_rede)
        m_rede = new QNetworkAccessManager(m_contexto);
    QNetworkReply *resposta = m_rede->get(pedido);
    m_pendentes.insert(resposta);
    QObject::connect(resposta, &QNetworkReply::finished, m_contexto, [this, resposta] {
        m_pendentes.remove(resposta);
        resposta->deleteLater();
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
        const QSet<QNetworkReply *> pendentes = m_pendentes;
        for (QNetworkReply *r : pendentes)
            r->abort();
        m_linha.quit();
    });
}

} // namespace ensino
