#include "support/ColetorTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace ensino::teste {

QByteArray ColetorTeste::Pedido::cabecalho(const QByteArray &nome) const
{
    // Returns the first header with that name; later repeats of the same header are not seen.
    for (const auto &[n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QString ColetorTeste::Pedido::parametro(const QString &nome) const
{
    return QUrlQuery(QString::fromLatin1(consulta)).queryItemValue(nome, QUrl::FullyDecoded);
}

ColetorTeste::ColetorTeste(Resposta resposta) : m_resposta(resposta)
{
    // No port is given, so the system picks a free one; failing to listen aborts the whole test
    // run.
    if (!m_servidor.listen(QHostAddress::LocalHost))
        qFatal("the test collector cannot listen on 127.0.0.1: %s", qPrintable(m_servidor.errorString()));
    connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
            // Parenting to the collector ties each socket's lifetime to the collector's.
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { le(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                // Drops any partial request of the closed connection and counts the close, which
                // fechadas reports.
                m_recebido.remove(s);
                ++m_fechadas;
            });
        }
    });
}

QString ColetorTeste::endereco() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort());
}

// Takes every complete request from the connection (a kept-alive connection carries several).
void ColetorTeste::le(QTcpSocket *socket)
{
    QByteArray &dados = m_recebido[socket];
    dados += socket->readAll();
    // Each pass handles one request whose headers end at a blank line; bytes after it stay
    // buffered for the next pass or the next readyRead.
    for (qsizetype fim; (fim = dados.indexOf("\r\n\r\n")) >= 0;) {
        const QList<QByteArray> linhas = dados.left(fim).split('\n');
        const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
        Pedido p;
        p.metodo = inicio.value(0);
        const QByteArray alvo = inicio.value(1);
        const qsizetype interrogacao = alvo.indexOf('?');
        // With no '?', interrogacao is -1 and left(-1) returns the whole target, so caminho is the
        // full target and consulta stays empty.
        p.caminho = alvo.left(interrogacao);
        p.consulta = interrogacao < 0 ? QByteArray() : alvo.mid(interrogacao + 1);
        // Lines still end in '\r' after splitting on '\n'; trimmed removes it from names and
        // values.
        for (const QByteArray &linha : linhas.mid(1)) {
            const qsizetype doisPontos = linha.indexOf(':');
            p.cabecalhos.append({linha.left(doisPontos).trimmed(), linha.mid(doisPontos + 1).trimmed()});
        }
        // A missing Content-Length reads as 0, meaning no body. For example, headers ending at fim
        // 100 with length 20 need 124 buffered bytes before the request is taken.
        const qsizetype corpo = p.cabecalho("content-length").toLongLong();
        if (dados.size() < fim + 4 + corpo)
            return;
        dados.remove(0, fim + 4 + corpo);
        m_pedidos.append(p);
        // With Nenhuma nothing is written, so the client is left waiting for an answer.
        if (m_resposta == Resposta::Vazia)
            socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
        if (m_resposta == Resposta::SemFim) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n");
            // Every bytesWritten refills the socket, so the body keeps flowing for as long as the
            // client reads it.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { continua(socket); });
            continua(socket);
        }
    }
}

// Keeps about a megabyte on its way to the client, for as long as the client reads.
void ColetorTeste::continua(QTcpSocket *socket)
{
    // Writes 64 KiB blocks until at least 1 MiB is queued. For example, with 1,000,000 bytes
    // queued, one more block brings it to 1,065,536 and the loop stops.
    static const QByteArray bloco(64 * 1024, 'x');
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024)
        m_enviados += socket->write(bloco);
}

bool ColetorTeste::aguarda(int quantos, int ms)
{
    const QDeadlineTimer prazo(ms);
    // Each pass processes events for at most 20 ms, so the deadline is checked again at that pace.
    while (m_pedidos.size() < quantos && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return m_pedidos.size() >= quantos;
}

void ColetorTeste::espera(int ms)
{
    const QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

} // namespace ensino::teste
