/*
 * Text and calendar helpers: filtering and padding digits for codes, checking for blanks, the last
 * day of a month, and the program's version taken from the ENSINO_VERSAO macro.
 */
#include "base/Funcoes.h"

#include "base/Erro.h"

#include <QDate>

namespace ensino {

bool SoEspacos(const QString &texto)
{
    for (QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString SoNumeros(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString NormalizaCodigo(const QString &texto, int largura)
{
    // Pads first, then keeps the rightmost digits, so longer input is cut from the left: "12345"
    // at width 3 gives "345", and "7" gives "007".
    const QString digitos = SoNumeros(texto).rightJustified(largura, QLatin1Char('0'));
    return digitos.right(largura);
}

int UltimoDiaMes(int mes, int ano)
{
    // The day before the first of the next month; December rolls over into January of the
    // following year.
    const QDate seguinte = mes == 12 ? QDate(ano + 1, 1, 1) : QDate(ano, mes + 1, 1);
    return seguinte.addDays(-1).day();
}

QString ZerosEsquerda(const QString &texto, int largura)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Erro(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

QString VersaoPrograma()
{
    return QStringLiteral(ENSINO_VERSAO);
}

} // namespace ensino
