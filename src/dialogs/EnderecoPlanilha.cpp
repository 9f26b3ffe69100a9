/*
 * Builds an ArquivoIni on every call and returns what le reads, with the third argument as the
 * default.
 */
#include "dialogs/EnderecoPlanilha.h"

#include "suite/ArquivoIni.h"
#include "suite/ConfiguracaoSuite.h"

namespace ensino {

QString enderecoPlanilha()
{
    return ArquivoIni(caminhoIniSuite())
        .le(QStringLiteral("ENSINOCORVEX"), QStringLiteral("URL_PLANILHA"),
            QStringLiteral("https://www.corvex.example/ensino/demonstrativo-ensino-2022"));
}

} // namespace ensino
