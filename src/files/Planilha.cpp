#include "files/Planilha.h"

#include "base/Erro.h"

#include <QSaveFile>
#include <QStringList>

namespace ensino {

QString celulaPlanilha(const QString &texto, QChar separador)
{
    static const QString inicioDeFormula = QStringLiteral("=+-@");
    QString t = !texto.isEmpty() && inicioDeFormula.contains(texto.front()) ? QLatin1Char('\'') + texto : texto;
    if (t.contains(separador) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r')))
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return t;
}

void gravaPlanilha(const QStringList &linhas, const QString &caminho)
{
    QString texto;
    for (const QString &l : linhas)
        texto += l + QStringLiteral("\r\n");
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, f.errorString()));
}

} // namespace ensino
