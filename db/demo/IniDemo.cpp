#include "db/demo/IniDemo.h"

#include "host/Erro.h"
#include "host/Win1252.h"

#include <QDir>
#include <QSaveFile>

namespace ensino::db::demo {

QString escreveIniDemo(const QString &pasta, int ano)
{
    const QString base = QDir::cleanPath(pasta) + QLatin1Char('/');
    const QString texto = QStringLiteral("[VEXA]\r\nAno=%1\r\nCaminho_Base_Dados=%2\r\nServidor=\r\nSO_Servidor=LINUX\r\n")
                              .arg(ano)
                              .arg(base);
    const QString caminho = base + QStringLiteral("VEXA.INI");
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(paraWin1252(texto)) < 0 || !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo de configuração \"%1\": %2")
                       .arg(caminho, arquivo.errorString()));
    return caminho;
}

} // namespace ensino::db::demo
