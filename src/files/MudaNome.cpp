#include "files/MudaNome.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ensino {

int mudaNomeSemSubstituir(const QString &de, const QString &para)
{
    const QByteArray origem = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(para);
    if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // a file system without that rename: a new link refuses a taken name too
    if (::link(origem.constData(), destino.constData()) != 0)
        return errno;
    ::unlink(origem.constData());
    return 0;
}

} // namespace ensino
