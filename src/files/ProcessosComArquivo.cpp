/*
 * Finds other processes that hold a file open by comparing the file's device and inode with each
 * entry under /proc/<pid>/fd. A process whose fd folder cannot be read is skipped without a
 * message. The program's name comes from its exe link or, failing that, from its comm file.
 */
#include "files/ProcessosComArquivo.h"

#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

// The names in a folder of /proc; empty when it cannot be read.
QList<QByteArray> entradas(const QByteArray &pasta)
{
    QList<QByteArray> nomes;
    DIR *dir = ::opendir(pasta.constData());
    if (!dir)
        return nomes;
    // Skips ".", ".." and every other name that starts with a dot.
    while (const dirent *e = ::readdir(dir))
        if (e->d_name[0] != '.')
            nomes << QByteArray(e->d_name);
    ::closedir(dir);
    return nomes;
}

QString nomeDoPrograma(const QByteArray &processo)
{
    // The exe link reads empty for processes this user may not inspect, hence the fallback to
    // comm. The name in comm ends in a newline, which trimmed removes.
    const QString executavel = QFile::symLinkTarget(QString::fromLocal8Bit(processo + "/exe"));
    if (!executavel.isEmpty())
        return QFileInfo(executavel).fileName();
    QFile comm(QString::fromLocal8Bit(processo + "/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

bool abriu(const QByteArray &processo, const struct stat &alvo)
{
    const QByteArray pasta = processo + "/fd";
    for (const QByteArray &fd : entradas(pasta)) {
        struct stat aberto {};
        // stat follows the fd link to the open file itself. An fd closed between readdir and stat
        // fails and is skipped.
        if (::stat((pasta + '/' + fd).constData(), &aberto) == 0 && aberto.st_dev == alvo.st_dev
            && aberto.st_ino == alvo.st_ino)
            return true;
    }
    return false;
}

} // namespace

QStringList processosComArquivo(const QString &caminho)
{
    struct stat alvo {};
    // A path that does not exist here returns an empty list before /proc is read.
    if (::stat(QFile::encodeName(caminho).constData(), &alvo) != 0)
        return {};
    const QByteArray proprio = QByteArray::number(qint64(::getpid()));
    QStringList achados;
    for (const QByteArray &pid : entradas("/proc")) {
        // Only names starting with a digit are processes, since /proc also holds folders like
        // "self". This process's own pid is skipped.
        if (pid == proprio || !std::isdigit(static_cast<unsigned char>(pid.front())))
            continue;
        const QByteArray processo = "/proc/" + pid;
        if (abriu(processo, alvo))
            achados << QStringLiteral("%1 (processo %2)").arg(nomeDoPrograma(processo), QString::fromLatin1(pid));
    }
    return achados;
}

} // namespace ensino
