/*
 * Watches a folder with inotify while following a child QProcess. Each pass polls for 1 ms. When
 * events are ready it reads them and tests their names with procura; otherwise it lets QProcess
 * notice whether the child has ended.
 */
#include "support/EsperaArquivo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace ensino::teste {

bool esperaEntrada(const QString &pasta, const std::function<bool(const QByteArray &nome)> &procura, QProcess &p, int ms,
                   bool escrita)
{
    const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(vigia, QFile::encodeName(pasta).constData(), IN_CREATE | (escrita ? IN_MODIFY : 0));
    QElapsedTimer relogio;
    relogio.start();
    bool viu = false;
    while (!viu && p.state() != QProcess::NotRunning && relogio.elapsed() < ms) {
        pollfd pf{vigia, POLLIN, 0};
        if (::poll(&pf, 1, 1) <= 0) {
            // A zero-length wait refreshes the QProcess state that the loop condition reads.
            p.waitForFinished(0);
            continue;
        }
        alignas(inotify_event) char eventos[4096];
        const ssize_t n = ::read(vigia, eventos, sizeof eventos);
        for (ssize_t pos = 0; pos < n;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(eventos + pos);
            // Events without a name (len 0) are ignored; each record spans the header plus len
            // bytes of padded name.
            viu = viu || (ev->len > 0 && procura(QByteArray(ev->name)));
            pos += ssize_t(sizeof(inotify_event) + ev->len);
        }
    }
    ::close(vigia);
    return viu;
}

} // namespace ensino::teste
