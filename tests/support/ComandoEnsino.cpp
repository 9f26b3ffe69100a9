/*
 * Runs the ensino binary found in $ENSINO_BIN with the current environment plus
 * ENSINO_HANDOVER_INI. It waits for the binary and collects its exit code and both outputs.
 * preparaEnsino and colhe are separate so that a test can act between the start and the end.
 */
#include "support/ComandoEnsino.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace ensino::teste {

void preparaEnsino(QProcess &p, const QStringList &argumentos, const QString &segredos)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ENSINO_HANDOVER_INI"), segredos);
    p.setProcessEnvironment(ambiente);
    p.setProgram(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"));
    p.setArguments(argumentos);
}

Execucao colhe(QProcess &p, int ms)
{
    Execucao e;
    // On timeout codigo stays -1 and the process is not stopped here; the output produced so far
    // is still collected.
    if (p.waitForFinished(ms))
        e.codigo = p.exitCode();
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erro = QString::fromUtf8(p.readAllStandardError());
    return e;
}

Execucao rodaEnsino(const QStringList &argumentos, const QString &segredos, int ms)
{
    QProcess p;
    preparaEnsino(p, argumentos, segredos);
    p.start();
    return colhe(p, ms);
}

} // namespace ensino::teste
