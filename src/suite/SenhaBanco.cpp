/*
 * Reads the password from the private settings file and falls back to the built-in default when
 * that file is unavailable or lacks the key.
 */
#include "suite/SenhaBanco.h"

#include "files/ArquivoPrivado.h"

#include <QSettings>

namespace ensino {

QString senhaBanco()
{
    const QString padrao = QStringLiteral("trub");
    if (!arquivoPrivadoDisponivel())
        return padrao;
    QSettings ini(caminhoArquivoPrivado(), QSettings::IniFormat);
    return ini.value(QStringLiteral("banco/Senha"), padrao).toString();
}

} // namespace ensino
