/*
 * Reads and writes the Quadro 2 option in the suite INI; each call opens the file again, so a
 * value stored by gravaItemQuadro2NoIni is seen by the next read.
 */
#include "suite/OpcaoQuadro2.h"

#include "suite/ArquivoIni.h"
#include "suite/ConfiguracaoSuite.h"

namespace ensino {

namespace {

const QString secao = QStringLiteral("ENSINOCORVEX");
const QString chave = QStringLiteral("QUADRO2");

QString valorDoIni()
{
    return ArquivoIni(caminhoIniSuite()).le(secao, chave);
}

} // namespace

QString TIPOQ2DoIni()
{
    const QString lido = valorDoIni();
    return lido.isEmpty() ? QStringLiteral("O") : lido;
}

int itemQuadro2DoIni()
{
    const QString lido = valorDoIni();
    // Only an empty value or exactly "O" gives 0; "C" and any other text, even "o", give 1.
    return lido.isEmpty() || lido == QLatin1String("O") ? 0 : 1;
}

void gravaItemQuadro2NoIni(int item)
{
    ArquivoIni(caminhoIniSuite()).grava(secao, chave, item == 1 ? QStringLiteral("C") : QStringLiteral("O"));
}

} // namespace ensino
