/*
 * Answers the module's hand-over request on a local socket. serve binds the socket and handles
 * connections one at a time; atende reads one framed request, decrypts it with the shared cipher
 * and checks its verification text, and writes a framed answer that respostaPara builds from the
 * template answer. The chosen Falha corrupts the answer at one of these stages, or withholds it.
 * The verification text, keyed cipher, template and Falha are set in the constructor and only read
 * afterwards.
 */
#include "SuiteSubstituta.h"

#include "base/Erro.h"
#include "handover/QuadroLocal.h"
#include "handover/RegistroPedido.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QtEndian>

namespace ensino {

namespace {

// One deadline for reading the request, writing the answer and waiting for the disconnect.
constexpr int kEsperaMs = 30000;

// One stream per channel, created on first use.
QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erros()
{
    static QTextStream s(stderr);
    return s;
}

} // namespace

// Empty means Falha::Nenhuma; any other name must match one entry exactly.
SuiteSubstituta::Falha SuiteSubstituta::falhaDe(const QString &nome)
{
    static const QList<std::pair<QString, Falha>> nomes = {
        {QStringLiteral("outro-handle"), Falha::OutroHandle}, {QStringLiteral("lixo"), Falha::Lixo},
        {QStringLiteral("comprimento"), Falha::Comprimento},  {QStringLiteral("truncado"), Falha::Truncado},
        {QStringLiteral("longo"), Falha::Longo},              {QStringLiteral("corta"), Falha::Corta},
        {QStringLiteral("sem-resposta"), Falha::SemResposta},
    };
    if (nome.isEmpty())
        return Falha::Nenhuma;
    for (const auto &[n, f] : nomes)
        if (n == nome)
            return f;
    throw Erro(QStringLiteral("Falha desconhecida: \"%1\".").arg(nome));
}

SuiteSubstituta::SuiteSubstituta(const SegredosHandover &segredos, RegistroResposta resposta, Falha falha)
    : m_verificacao(segredos.verificacao), m_cifra(segredos.chavePadrao), m_resposta(std::move(resposta)),
      m_falha(falha)
{
    // The cipher is built with the default key and then given the shared key.
    m_cifra.setKey(segredos.chave);
}

int SuiteSubstituta::serve(const QString &caminhoSocket, bool umaVez)
{
    QLocalServer servidor;
    // Only the current user may connect.
    servidor.setSocketOptions(QLocalServer::UserAccessOption);
    // When binding fails, a server that accepts a connection within 1 s is live and the call
    // fails; otherwise the leftover socket is removed and binding tried once more.
    if (!servidor.listen(caminhoSocket)) {
        QLocalSocket teste;
        teste.connectToServer(caminhoSocket);
        if (teste.waitForConnected(1000)) {
            erros() << "erro: já existe uma janela escutando em " << caminhoSocket << Qt::endl;
            return 1;
        }
        QLocalServer::removeServer(caminhoSocket);
        if (!servidor.listen(caminhoSocket)) {
            erros() << "erro: " << servidor.errorString() << Qt::endl;
            return 1;
        }
    }
    saida() << "escutando " << caminhoSocket << Qt::endl;
    // Blocks without a timeout; with umaVez the first connection served ends the call.
    while (servidor.waitForNewConnection(-1)) {
        while (QLocalSocket *socket = servidor.nextPendingConnection()) {
            atende(*socket);
            delete socket;
            if (umaVez)
                return 0;
        }
    }
    return 0;
}

void SuiteSubstituta::atende(QLocalSocket &socket)
{
    // A frame that did not arrive whole gets no answer.
    const QuadroLocal quadro = QuadroLocal::recebe(socket, QDeadlineTimer(kEsperaMs));
    if (quadro.estado != QuadroLocal::Estado::Completo) {
        saida() << "pedido incompleto; sem resposta" << Qt::endl;
        return;
    }
    RegistroPedido pedido;
    try {
        pedido = RegistroPedido::le(quadro.dados, m_cifra);
    } catch (const Erro &e) {
        saida() << "pedido inválido (" << e.mensagem() << "); sem resposta" << Qt::endl;
        return;
    }
    saida() << "pedido handle=" << pedido.handle << " sistema=" << pedido.codigoSistema << Qt::endl;
    // The expected text is the shared verification followed by the handle, so handle "42" after
    // verification "V" must read "V42".
    if (pedido.verificacao != m_verificacao + pedido.handle) {
        saida() << "texto de verificação errado; sem resposta" << Qt::endl;
        return;
    }
    if (m_falha == Falha::SemResposta) {
        // Holds the connection until the client leaves or the deadline passes.
        socket.waitForDisconnected(kEsperaMs);
        return;
    }

    QByteArray quadroResposta = QuadroLocal::emQuadro(respostaPara(pedido.handle, pedido.verificacao));
    // Chopped after framing, so the frame's header stays as built while the record ends early.
    if (m_falha == Falha::Corta)
        quadroResposta.chop(RegistroResposta::Tamanho / 2);
    socket.write(quadroResposta);
    socket.waitForBytesWritten(kEsperaMs);
    socket.disconnectFromServer();
    // Waits only if the disconnect did not complete at once.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kEsperaMs);
}

QByteArray SuiteSubstituta::respostaPara(const QByteArray &handle, const QByteArray &verificacao) const
{
    constexpr qsizetype kEco = 646;   // length byte of the echo field
    // A copy, so every answer starts from the same template.
    RegistroResposta resposta = m_resposta;
    // With OutroHandle the handle is read as a number plus one, so handle "41" echoes the
    // verification followed by "42"; otherwise the request's text is echoed unchanged.
    resposta.eco = m_falha == Falha::OutroHandle ? m_verificacao + QByteArray::number(handle.toULongLong() + 1)
                                                 : verificacao;
    // The faults below alter the encoded record, after monta.
    QByteArray registro = resposta.monta(m_cifra);
    switch (m_falha) {
    case Falha::Lixo:
        registro[kEco + 1] = 'G';
        break;
    case Falha::Comprimento:
        // A length byte above its field.
        registro[kEco] = char(101);
        break;
    case Falha::Truncado:
        // Cut to half the record's size.
        registro.truncate(RegistroResposta::Tamanho / 2);
        break;
    case Falha::Longo:
        registro.append(QByteArray(16, '0'));
        break;
    default:
        break;
    }
    return registro;
}

} // namespace ensino
