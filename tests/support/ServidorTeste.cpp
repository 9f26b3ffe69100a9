#include "support/ServidorTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ensino::teste {

namespace {

constexpr quint16 kPortaServidor = 3050;

// Opens a new connection to the real server; gives -1 when that fails, with the socket closed.
int conectaAoServidor()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kPortaServidor);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s >= 0 && ::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0)
        return s;
    if (s >= 0)
        ::close(s);
    return -1;
}

// Sends everything; false when the other side is gone.
bool enviaTudo(int s, const char *dados, ssize_t n)
{
    while (n > 0) {
        // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE in the test
        // process.
        const ssize_t enviados = ::send(s, dados, size_t(n), MSG_NOSIGNAL);
        if (enviados <= 0)
            return false;
        dados += enviados;
        n -= enviados;
    }
    return true;
}

// One relayed client: its socket, the server socket, its number in order of arrival (from 1), and
// how many reads from the client were passed on.
struct Par {
    int cliente;
    int servidor; // -1: accepted while frozen, never passed on
    int numero;
    int envios = 0;
    bool fechado = false;
};

} // namespace

// Empty when the tests can use the server; otherwise the reason to skip, which starts with '!'
// when ENSINO_EXIGE_SERVIDOR is 1. Root and a firebird user are required because entregaAoServidor
// needs them.
QString semServidor()
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), kPortaServidor);
    if (!s.waitForConnected(2000))
        return qEnvironmentVariable("ENSINO_EXIGE_SERVIDOR") == QLatin1String("1")
                   ? QStringLiteral("!o servidor Firebird não está ouvindo em 127.0.0.1:3050")
                   : QStringLiteral("servidor Firebird não iniciado (scripts/firebird-servidor.sh)");
    if (::geteuid() != 0 || !::getpwnam("firebird"))
        return QStringLiteral("é preciso ser root para entregar o arquivo ao usuário do servidor");
    return {};
}

bool entregaAoServidor(const QString &raiz, const QString &arquivo)
{
    // Each folder above raiz, up to but not including /, gets mode 0755 so that the server's user
    // can pass through: for raiz /tmp/a/b that means /tmp/a and /tmp.
    const passwd *fb = ::getpwnam("firebird");
    if (!fb)
        return false;
    // the server runs as "firebird": it needs the file and the folders on the way
    for (QString p = QFileInfo(raiz).absolutePath(); !p.isEmpty() && p != QLatin1String("/"); p = QFileInfo(p).absolutePath())
        ::chmod(QFile::encodeName(p).constData(), 0755);
    // The file and each folder up to raiz itself are then given to the firebird user, stopping at
    // raiz. A file outside raiz changes nothing and gives true.
    const QString base = QDir(raiz).absolutePath();
    for (QString p = QFileInfo(arquivo).absoluteFilePath(); p.startsWith(base); p = QFileInfo(p).absolutePath()) {
        if (::chown(QFile::encodeName(p).constData(), fb->pw_uid, fb->pw_gid) != 0)
            return false;
        if (p == base)
            break;
    }
    return true;
}

// Binding port 0 lets the system choose a free port, which getsockname reads back; any failure
// aborts the test program.
ServidorCongelavel::ServidorCongelavel()
{
    m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof a;
    if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0 || ::listen(m_escuta, 64) != 0
        || ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&a), &tamanho) != 0)
        qFatal("the relay of the test server cannot listen on 127.0.0.1");
    m_porta = ntohs(a.sin_port);
    // The thread starts last, once m_escuta and m_porta are set.
    m_linha = std::thread([this] { repassa(); });
}

ServidorCongelavel::~ServidorCongelavel()
{
    // The relay loop checks m_fim on every round, and each poll waits at most 50 ms, so join
    // returns soon.
    m_fim = true;
    m_linha.join();
    ::close(m_escuta);
}

QString ServidorCongelavel::servidor() const
{
    return QStringLiteral("127.0.0.1/%1").arg(m_porta);
}

// Connections and sends count from 1: congelaNo(2, 3) freezes once the second connection's third
// read from its client is passed on. The send target is set first, so when the new connection
// number matches, the relay already compares against the new send target.
void ServidorCongelavel::congelaNo(int conexao, int envio)
{
    m_envioAlvo = envio;
    m_conexaoAlvo = conexao;
}

void ServidorCongelavel::repassa()
{
    // Each round rebuilds the poll set: the listener first, then the client and server of each
    // pair, so pair i sits at 1+2i and 2+2i.
    std::vector<Par> pares;
    while (!m_fim) {
        std::vector<pollfd> fds{{m_escuta, POLLIN, 0}};
        const bool congelado = m_congelado;
        for (const Par &p : pares) {
            // While frozen, and for a pair that was never connected on, the entries are -1, which
            // poll ignores, so their data wait unread.
            fds.push_back({congelado || p.servidor < 0 ? -1 : p.cliente, POLLIN, 0});
            fds.push_back({congelado || p.servidor < 0 ? -1 : p.servidor, POLLIN, 0});
        }
        // The 50 ms timeout lets m_fim be seen even when there is no traffic.
        if (::poll(fds.data(), nfds_t(fds.size()), 50) <= 0)
            continue;
        char bloco[65536];
        // Stops as soon as a send freezes the relay, so no more bytes pass in this round.
        for (size_t i = 0; 1 + 2 * i < fds.size() && !m_congelado; ++i) {
            Par &p = pares[i];
            for (int lado = 0; lado < 2; ++lado) {
                const pollfd &f = fds[1 + 2 * i + size_t(lado)];
                if (!(f.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const int de = lado == 0 ? p.cliente : p.servidor;
                const int para = lado == 0 ? p.servidor : p.cliente;
                const ssize_t n = ::recv(de, bloco, sizeof bloco, MSG_DONTWAIT);
                // The event came but nothing is readable now; the pair stays open.
                if (n < 0 && errno == EAGAIN)
                    continue;
                // End of stream, a read error or a failed forward marks the pair closed, and its
                // other direction is not read this round.
                if (n <= 0 || !enviaTudo(para, bloco, n)) {
                    p.fechado = true;
                    break;
                }
                // Only reads from the client count. One recv of up to 64 KiB is one send, however
                // the client split its writes.
                if (lado == 0 && p.numero == m_conexaoAlvo && ++p.envios >= m_envioAlvo)
                    m_congelado = true;
            }
        }
        // Accepted after the pairs are served, so the new pair is not in this round's poll set and
        // the indices stay aligned.
        if (fds[0].revents & POLLIN) {
            // While frozen, a client is accepted but not connected on; its pair keeps servidor -1
            // and is never polled.
            const int cliente = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
            if (cliente >= 0)
                pares.push_back({cliente, m_congelado ? -1 : conectaAoServidor(), ++m_conexoes});
        }
        // Pairs marked closed are closed and removed only after the round.
        for (auto p = pares.begin(); p != pares.end();) {
            if (!p->fechado) {
                ++p;
                continue;
            }
            ::close(p->cliente);
            ::close(p->servidor);
            p = pares.erase(p);
        }
    }
    // When the relay ends, every socket still open is closed; pairs accepted while frozen have no
    // server socket.
    for (const Par &p : pares) {
        ::close(p.cliente);
        if (p.servidor >= 0)
            ::close(p.servidor);
    }
}

} // namespace ensino::teste
