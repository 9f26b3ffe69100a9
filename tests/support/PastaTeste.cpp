#include "support/PastaTeste.h"

#include <QDir>

namespace ensino::teste {

PastaTeste::PastaTeste() : m_dir(QDir::tempPath() + QStringLiteral("/ensino-teste-XXXXXX"))
{
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("ENSINO_MANTER"));
}

QString PastaTeste::caminho(const QString &nome) const
{
    return nome.isEmpty() ? m_dir.path() + QLatin1Char('/') : m_dir.filePath(nome);
}

} // namespace ensino::teste
