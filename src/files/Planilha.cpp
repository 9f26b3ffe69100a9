/*
 * Escapes single cells and writes whole lines as a UTF-8 CSV into a target of a batch.
 */
#include "files/Planilha.h"

#include "files/LoteSaida.h"

#include <QStringList>

namespace ensino {

QString celulaPlanilha(const QString &texto, QChar separador)
{
    static const QString inicioDeFormula = QStringLiteral("=+-@");
    // The apostrophe goes in first, so "-5" becomes "'-5", and the quoting test then runs on that
    // text.
    QString t = !texto.isEmpty() && inicioDeFormula.contains(texto.front()) ? QLatin1Char('\'') + texto : texto;
    if (t.contains(separador) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r')))
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return t;
}

void gravaPlanilha(const QStringList &linhas, AlvoSaida &alvo)
{
    QString texto;
    for (const QString &l : linhas)
        texto += l + QStringLiteral("\r\n");
    // EF BB BF is the UTF-8 byte-order mark.
    alvo.grava(QByteArray("\xEF\xBB\xBF") + texto.toUtf8());
}

} // namespace ensino
