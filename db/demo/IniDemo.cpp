/*
 * Builds a four-key [VEXA] section with CRLF line ends; the folder is normalized and given a
 * trailing slash before the text is encoded.
 */
#include "db/demo/IniDemo.h"

#include "base/Win1252.h"

#include <QDir>

namespace ensino::db::demo {

QByteArray textoIniDemo(const QString &pasta, int ano)
{
    const QString base = QDir::cleanPath(pasta) + QLatin1Char('/');
    return paraWin1252(QStringLiteral("[VEXA]\r\nAno=%1\r\nCaminho_Base_Dados=%2\r\nServidor=\r\nSO_Servidor=LINUX\r\n")
                           .arg(ano)
                           .arg(base));
}

} // namespace ensino::db::demo
