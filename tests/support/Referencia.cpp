/*
 * Compares a text with a reference file under ENSINO_FONTE line by line, or rewrites the reference
 * when ENSINO_GOLDEN is 1.
 */
#include "support/Referencia.h"

#include <QFile>
#include <QStringList>

namespace ensino::teste {

QString diferencaDaReferencia(const QString &relativo, const QString &obtido)
{
    QFile arquivo(qEnvironmentVariable("ENSINO_FONTE") + QLatin1Char('/') + relativo);
    if (qEnvironmentVariable("ENSINO_GOLDEN") == QLatin1String("1")) {
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("não foi possível regravar %1").arg(arquivo.fileName());
        arquivo.write(obtido.toUtf8());
        return {};
    }
    if (!arquivo.open(QIODevice::ReadOnly))
        return QStringLiteral("referência ausente: %1").arg(arquivo.fileName());
    const QStringList esperadas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    const QStringList obtidas = obtido.split(QLatin1Char('\n'));
    // Lines are compared up to the shorter count first, so a changed line is reported before a
    // length difference. For example, 10 lines expected and 11 obtained, all equal, gives "11
    // linhas obtidas, 10 esperadas". A trailing newline counts as one more empty line.
    for (int i = 0; i < qMin(esperadas.size(), obtidas.size()); ++i)
        if (obtidas[i] != esperadas[i])
            return QStringLiteral("linha %1 difere:\n  obtida:   %2\n  esperada: %3").arg(i + 1).arg(obtidas[i], esperadas[i]);
    if (obtidas.size() != esperadas.size())
        return QStringLiteral("%1 linhas obtidas, %2 esperadas").arg(obtidas.size()).arg(esperadas.size());
    return {};
}

} // namespace ensino::teste
