/*
 * Mounts for tests that need failing file systems, made with Linux mount calls inside a private
 * mount namespace. Each successful mount is recorded at the front of a list, so desmontaTudo
 * detaches the most recent first, e.g. a file bound inside a tmpfs before the tmpfs itself.
 */
#include "support/MontagemTeste.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ensino::teste {

namespace {
QList<QByteArray> &montados()
{
    static QList<QByteArray> lista;
    return lista;
}
} // namespace

bool montagensProprias()
{
    // Decided once per process: root, a new mount namespace, and / made recursively private so
    // that mounts made here do not propagate outside. Later calls return the first answer.
    static const bool proprias = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return proprias;
}

bool montaTmpfs(const QString &pasta, int kib)
{
    const QByteArray opcoes = "size=" + QByteArray::number(kib) + "k";
    const QByteArray alvo = QFile::encodeName(pasta);
    if (!montagensProprias() || !QDir().mkpath(pasta) || ::mount("tmpfs", alvo.constData(), "tmpfs", 0, opcoes.constData()) != 0)
        return false;
    montados().prepend(alvo);
    return true;
}

bool prendeArquivo(const QString &arquivo)
{
    const QByteArray alvo = QFile::encodeName(arquivo);
    if (!montagensProprias() || ::mount(alvo.constData(), alvo.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    montados().prepend(alvo);
    return true;
}

void desmontaTudo()
{
    // MNT_DETACH unmounts lazily: a mount still in use is detached at once and freed when no
    // longer busy.
    for (const QByteArray &alvo : montados())
        ::umount2(alvo.constData(), MNT_DETACH);
    montados().clear();
}

bool remontaSomenteLeitura(const QString &pasta)
{
    return ::mount(nullptr, QFile::encodeName(pasta).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool enche(const QString &pasta, const QString &nome)
{
    const int fd = ::open(QFile::encodeName(QDir(pasta).filePath(nome)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray bloco(512, 'x');
    // Writes 512-byte blocks until a write fails; the result is true only when it failed for lack
    // of space, and errno is read before close can change it.
    while (::write(fd, bloco.constData(), size_t(bloco.size())) > 0) {
    }
    const bool cheio = errno == ENOSPC;
    ::close(fd);
    return cheio;
}

} // namespace ensino::teste
