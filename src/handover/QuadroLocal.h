#pragma once
// Framing of the hand-over records on the local socket: each record travels as a 4-byte
// big-endian length followed by the record bytes as they stand.
#include <QByteArray>
#include <QDeadlineTimer>

class QLocalSocket;

namespace ensino {

struct QuadroLocal {
    enum class Estado {
        Completo,   // a whole frame arrived; `dados` holds the record
        Nada,       // nothing arrived before the deadline or before the peer closed
        Invalido,   // part of a frame, or a length beyond the limit
    };

    static constexpr quint32 TamanhoMaximo = 64 * 1024;

    Estado estado = Estado::Nada;
    QByteArray dados;

    static QByteArray emQuadro(const QByteArray &registro);
    // Reads one frame, waiting at most until `prazo`.
    static QuadroLocal recebe(QLocalSocket &socket, QDeadlineTimer prazo);
    // Writes one frame and waits until it has left, at most until `prazo`. False on failure.
    static bool envia(QLocalSocket &socket, const QByteArray &registro, QDeadlineTimer prazo);
};

} // namespace ensino
