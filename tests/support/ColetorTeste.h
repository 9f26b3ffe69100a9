#pragma once
// A stand-in analytics collector for the tests: an HTTP listener on 127.0.0.1 (a free port) that
// records every request it receives and answers "204 No Content", never answers, or answers "200 OK"
// with a body that never ends. It lives on the test's thread: it records (and sends) only while that
// thread processes events (aguarda, espera).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <utility>

namespace ensino::teste {

class ColetorTeste : public QObject {
public:
    struct Pedido {
        QByteArray metodo;
        QByteArray caminho;  // without the query
        QByteArray consulta; // as sent, after "?"
        QList<std::pair<QByteArray, QByteArray>> cabecalhos;
        // The value of a header (names compared without case); empty when absent.
        QByteArray cabecalho(const QByteArray &nome) const;
        // The value of a query parameter, decoded; empty when absent.
        QString parametro(const QString &nome) const;
    };

    enum class Resposta { Vazia, Nenhuma, SemFim };
    explicit ColetorTeste(Resposta resposta = Resposta::Vazia);

    QString endereco() const; // "http://127.0.0.1:<port>"
    const QList<Pedido> &pedidos() const { return m_pedidos; }
    // With Resposta::SemFim: the bytes of body sent, and the connections the client closed.
    qint64 enviados() const { return m_enviados; }
    int fechadas() const { return m_fechadas; }
    // Processes events until `quantos` requests arrived, or `ms` passed; true when they did.
    bool aguarda(int quantos, int ms = 10'000);
    // Processes events for `ms`, for a test that expects nothing to arrive.
    void espera(int ms);

private:
    void le(QTcpSocket *socket);
    void continua(QTcpSocket *socket);

    QTcpServer m_servidor;
    Resposta m_resposta;
    qint64 m_enviados = 0;
    int m_fechadas = 0;
    QList<Pedido> m_pedidos;
    QHash<QTcpSocket *, QByteArray> m_recebido; // what arrived and is not yet a whole request
};

} // namespace ensino::teste
