/*
 * Keeps the Quadro 2 option in one function-local static, shared by every caller in the process.
 * It holds "O" until defineTIPOQ2 or leTIPOQ2DoIni changes it.
 */
#include "run/OpcaoQuadro2.h"

#include "host/ArquivoIni.h"
#include "host/ConfiguracaoSuite.h"

namespace ensino {

namespace {
QString &valorAtual()
{
    static QString valor = QStringLiteral("O");
    return valor;
}
} // namespace

QString TIPOQ2()
{
    return valorAtual();
}

void defineTIPOQ2(const QString &valor)
{
    valorAtual() = valor;
}

void leTIPOQ2DoIni()
{
    const QString lido = ArquivoIni(caminhoIniSuite()).le(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2"));
    // An empty read is replaced by "O"; any other text is stored without being checked.
    defineTIPOQ2(lido.isEmpty() ? QStringLiteral("O") : lido);
}

} // namespace ensino
