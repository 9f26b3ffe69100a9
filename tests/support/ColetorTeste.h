#pragma once
// A stand-in analytics collector for the tests: an HTTP listener on 127.0.0.1 (a free port) that
// records every request it receives and answers "204 No Content", or never answers. It lives on the
// test's thread: it records only while that thread processes events (aguarda).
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

    explicit ColetorTeste(bool responde = true);

    QString endereco() const; // "http://127.0.0.1:<port>"
    const QList<Pedido> &pedidos() const { return m_pedidos; }
    // Processes events until `quantos` requests arrived, or `ms` passed; true when they did.
    bool aguarda(int quantos, int ms = 10'000);
    // Processes events for `ms`, for a test that expects nothing to arrive.
    void espera(int ms);

private:
    void le(QTcpSocket *socket);

    QTcpServer m_servidor;
    bool m_responde;
    QList<Pedido> m_pedidos;
    QHash<QTcpSocket *, QByteArray> m_recebido; // what arrived and is not yet a whole request
};

} // namespace ensino::teste
