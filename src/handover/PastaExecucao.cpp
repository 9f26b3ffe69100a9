/*
 * Finds the user's runtime folder and accepts it only when stat shows a directory owned by the
 * current user with permission bits exactly 0700. It then names the suite's socket inside that
 * folder.
 */
#include "handover/PastaExecucao.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

bool pastaPrivada(const QString &caminho)
{
    struct stat st {};
    if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return false;
    // The bits must be exactly 0700: a folder with mode 0750 or 0711 is refused, and so is one
    // owned by another uid.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0777) == 0700;
}

} // namespace

std::optional<QString> pastaExecucaoPrivada()
{
    const QString pasta = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
        ? qEnvironmentVariable("XDG_RUNTIME_DIR")
        : QStringLiteral("/run/user/%1").arg(::getuid());
    if (!pastaPrivada(pasta))
        return std::nullopt;
    return pasta;
}

std::optional<QString> socketDaSuite(const QString &classeJanela)
{
    const auto pasta = pastaExecucaoPrivada();
    if (!pasta)
        return std::nullopt;
    return *pasta + QLatin1Char('/') + classeJanela;
}

} // namespace ensino
