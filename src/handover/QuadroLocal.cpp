/*
 * Sends and receives length-prefixed records on a local socket, waiting against a shared deadline.
 * A frame is read as its header, then its body. Each wait gives up when the deadline passes or the
 * socket leaves the connected state.
 */
#include "handover/QuadroLocal.h"

#include <QLocalSocket>
#include <QtEndian>

namespace ensino {

namespace {

constexpr qsizetype kCabecalho = 4;

// Waits until `socket` holds at least `quantos` bytes. False at the deadline or when it closes.
bool aguarda(QLocalSocket &socket, qint64 quantos, QDeadlineTimer prazo)
{
    while (socket.bytesAvailable() < quantos) {
        if (prazo.hasExpired() || socket.state() != QLocalSocket::ConnectedState)
            return false;
        // The wait is never shorter than 1 ms, so a remaining time of zero still polls once before
        // the loop checks expiry.
        socket.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime())));
    }
    return true;
}

} // namespace

QByteArray QuadroLocal::emQuadro(const QByteArray &registro)
{
    QByteArray quadro(kCabecalho, '\0');
    // Example: a 991-byte answer gets the header bytes 00 00 03 DF.
    qToBigEndian(quint32(registro.size()), quadro.data());
    return quadro + registro;
}

QuadroLocal QuadroLocal::recebe(QLocalSocket &socket, QDeadlineTimer prazo)
{
    if (!aguarda(socket, kCabecalho, prazo))
        return {socket.bytesAvailable() == 0 ? Estado::Nada : Estado::Invalido, {}};
    const quint32 tamanho = qFromBigEndian<quint32>(socket.read(kCabecalho).constData());
    if (tamanho > TamanhoMaximo || !aguarda(socket, tamanho, prazo))
        return {Estado::Invalido, {}};
    return {Estado::Completo, socket.read(tamanho)};
}

bool QuadroLocal::envia(QLocalSocket &socket, const QByteArray &registro, QDeadlineTimer prazo)
{
    if (socket.write(emQuadro(registro)) < 0)
        return false;
    while (socket.bytesToWrite() > 0)
        if (prazo.hasExpired() || !socket.waitForBytesWritten(int(qMax<qint64>(1, prazo.remainingTime()))))
            return false;
    return true;
}

} // namespace ensino
