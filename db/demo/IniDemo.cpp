#include "db/demo/IniDemo.h"

#include "files/ArquivoSeguro.h"
#include "base/Win1252.h"

#include <QDir>

namespace ensino::db::demo {

QString escreveIniDemo(const QString &pasta, int ano)
{
    const QString base = QDir::cleanPath(pasta) + QLatin1Char('/');
    const QString texto = QStringLiteral("[VEXA]\r\nAno=%1\r\nCaminho_Base_Dados=%2\r\nServidor=\r\nSO_Servidor=LINUX\r\n")
                              .arg(ano)
                              .arg(base);
    const QString caminho = base + QStringLiteral("VEXA.INI");
    ArquivoSeguro::grava(caminho, paraWin1252(texto));
    return caminho;
}

} // namespace ensino::db::demo
