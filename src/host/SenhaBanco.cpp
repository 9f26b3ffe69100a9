/*
 * Gives the database password from the Senha key of the [banco] group in the hand-over settings
 * file, falling back to a built-in default when the file or the key is missing.
 */
#include "host/SenhaBanco.h"

#include "host/SegredosHandover.h"

#include <QFile>
#include <QSettings>

namespace ensino {

QString senhaBanco()
{
    const QString caminho = SegredosHandover::caminhoArquivo();
    if (!QFile::exists(caminho))
        return QStringLiteral("trub");
    QSettings ini(caminho, QSettings::IniFormat);
    return ini.value(QStringLiteral("banco/Senha"), QStringLiteral("trub")).toString();
}

} // namespace ensino
