/*
 * Works on the date box's typed texts as day, month and year numbers. normaliza reads a text into
 * parts, valida checks them, completa fills the missing ones from today, and formata writes them
 * back with the separator.
 */
#include "dialogs/TextoData.h"

#include <QStringList>

namespace ensino {

namespace {

QString doisDigitos(const QString &parte)
{
    // Keeps the last two characters after zero padding: "7" gives "07", "123" gives "23" and ""
    // gives "00".
    return (QStringLiteral("00") + parte).right(2);
}

} // namespace

bool TextoData::vazio(const QString &texto)
{
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return false;
    return true;
}

PartesData TextoData::normaliza(const QString &texto, QChar separador, const QDate &hoje, int overCentury)
{
    QString limpo;
    for (const QChar c : texto)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == separador)
            limpo += c;
    const QStringList partes = limpo.split(separador);
    PartesData p;
    p.dia = doisDigitos(partes.value(0)).toInt();
    p.mes = doisDigitos(partes.value(1)).toInt();
    QString ano = partes.value(2);
    // A missing year becomes 0, which valida rejects and completa replaces with the current year.
    if (ano.isEmpty())
        ano = QStringLiteral("0000");
    if (ano.size() < 4) {
        int base = hoje.year();
        if (overCentury != 0 && ano.size() < 3 && ano.toInt() > overCentury)
            base -= 100;
        // With a current year of 2024, "5" becomes "202" + "5" = 2025; with overCentury 50, "75"
        // is above it, so the base is 1924 and the year is 1975.
        ano = QString::number(base).rightJustified(4, QLatin1Char('0')).left(4 - ano.size()) + ano;
    }
    p.ano = ano.toInt();
    return p;
}

int TextoData::diasNoMes(int mes, int ano)
{
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    // mes must be 1 to 12; valida checks the range before calling this, and completa clamps the
    // month first.
    return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

bool TextoData::valida(const PartesData &p)
{
    return p.dia != 0 && p.mes != 0 && p.ano != 0 && p.mes <= 12 && p.dia <= diasNoMes(p.mes, p.ano);
}

PartesData TextoData::completa(PartesData p, const QDate &hoje)
{
    if (p.ano == 0)
        p.ano = hoje.year();
    if (p.mes == 0)
        p.mes = hoje.month();
    if (p.mes > 12)
        p.mes = 12;
    if (p.dia == 0)
        p.dia = hoje.day();
    p.dia = qMin(p.dia, diasNoMes(p.mes, p.ano));
    return p;
}

QString TextoData::formata(const PartesData &p, QChar separador, bool seculo)
{
    // Without `seculo` only ano % 100 is written, so 2005 shows as "05".
    const QString ano = seculo ? QString::number(p.ano).rightJustified(4, QLatin1Char('0'))
                               : QString::number(p.ano % 100).rightJustified(2, QLatin1Char('0'));
    return QString::number(p.dia).rightJustified(2, QLatin1Char('0')) + separador
           + QString::number(p.mes).rightJustified(2, QLatin1Char('0')) + separador + ano;
}

} // namespace ensino
