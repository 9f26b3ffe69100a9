/*
 * Holds the test program's temporary folder and the file helpers used with it.
 */
#include "support/PastaTeste.h"

#include <QFile>
#include <QFileInfo>

#include <QDir>

namespace ensino::teste {

PastaTeste::PastaTeste() : m_dir(QDir::tempPath() + QStringLiteral("/ensino-teste-XXXXXX"))
{
    // Kept on disk when ENSINO_MANTER is set to any non-empty value.
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("ENSINO_MANTER"));
}

QString PastaTeste::caminho(const QString &nome) const
{
    // With no name, gives the folder's path with a trailing slash, so a name can be appended to
    // it.
    return nome.isEmpty() ? m_dir.path() + QLatin1Char('/') : m_dir.filePath(nome);
}

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegível>");
}

bool grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return QDir().mkpath(QFileInfo(caminho).path()) && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(bytes) == bytes.size();
}

} // namespace ensino::teste
