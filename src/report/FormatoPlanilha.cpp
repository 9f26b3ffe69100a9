/*
 * Turns display formats into spreadsheet number formats, reads the decimal places of a format, and
 * recognises amounts and percentages printed as texts with dot grouping and comma decimals.
 * deExibicao rewrites each ';' section with secao, then fills empty sections and drops a negative
 * section that only adds a minus sign.
 */
#include "report/FormatoPlanilha.h"

#include <QRegularExpression>
#include <QStringList>

namespace ensino::formatoPlanilha {

namespace {

QString entreAspas(const QString &literal)
{
    // An empty literal stays empty, so the formats carry no empty quote pairs.
    return literal.isEmpty() ? QString() : QLatin1Char('"') + literal + QLatin1Char('"');
}

// One section: literal texts around the digits, the integer part with or without grouping, the
// decimal places as written.
QString secao(const QString &s)
{
    QString antes, depois, decimais;
    int zeros = 0;
    bool agrupa = false, digitos = false, ponto = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Literal text collects before the digits until the first # or 0, and after them from then
        // on.
        QString &literal = digitos ? depois : antes;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quoted run is copied without its quotes; an unclosed quote runs to the end of the
            // section.
            const qsizetype fim = s.indexOf(c, i + 1);
            literal += s.mid(i + 1, (fim < 0 ? s.size() : fim) - i - 1);
            i = fim < 0 ? s.size() : fim;
        } else if ((c == QLatin1Char('#') || c == QLatin1Char('0')) && depois.isEmpty()) {
            digitos = true;
            if (ponto)
                decimais += c;
            else if (c == QLatin1Char('0'))
                ++zeros;
        } else if (c == QLatin1Char(',') && digitos && !ponto && depois.isEmpty()) {
            // A comma only means grouping after a digit and before the decimal point; anywhere
            // else it is literal.
            agrupa = true;
        } else if (c == QLatin1Char('.') && digitos && !ponto && depois.isEmpty()) {
            ponto = true;
        } else {
            literal += c;
        }
    }
    if (!digitos)
        return entreAspas(antes);
    // The integer part is rebuilt with at least one zero: "#,0.00" gives grouping, one zero and
    // decimals "00", so "#,##0.00".
    const QString inteiro = (agrupa ? QStringLiteral("#,##") : QString()) + QString(qMax(zeros, 1), QLatin1Char('0'));
    return entreAspas(antes) + inteiro + (decimais.isEmpty() ? QString() : QLatin1Char('.') + decimais)
        + entreAspas(depois);
}

} // namespace

QString deExibicao(const QString &formato)
{
    if (formato.isEmpty())
        return {};
    QStringList secoes = formato.split(QLatin1Char(';'));
    for (QString &s : secoes)
        s = secao(s);
    // An empty negative section becomes a quoted minus before the positive section; an empty third
    // section copies the first.
    if (secoes.size() > 1 && secoes[1].isEmpty())
        secoes[1] = entreAspas(QStringLiteral("-")) + secoes[0];
    if (secoes.size() > 2 && secoes[2].isEmpty())
        secoes[2] = secoes[0];
    // With exactly two sections, "#,0.00;-#,0.00" makes the second "\"-\"#,##0.00", which equals
    // the quoted minus plus the first, so it is dropped.
    if (secoes.size() == 2 && secoes[1] == entreAspas(QStringLiteral("-")) + secoes[0])
        secoes.removeLast();
    // Sections past the third are cut off.
    return secoes.mid(0, 3).join(QLatin1Char(';'));
}

int casasDecimais(const QString &formato)
{
    if (formato.isEmpty())
        return -1;
    const QString primeira = formato.section(QLatin1Char(';'), 0, 0);
    const qsizetype ponto = primeira.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return 0;
    int casas = 0;
    // The places are the run of 0 or # right after the first dot of the first section: "0.00 %"
    // gives 2.
    for (qsizetype i = ponto + 1; i < primeira.size() && (primeira[i] == QLatin1Char('0') || primeira[i] == QLatin1Char('#')); ++i)
        ++casas;
    return casas;
}

std::optional<NumeroDeTexto> numeroDeTexto(const QString &texto)
{
    // The integer part is either grouped by dots in threes or ungrouped, followed by optional
    // comma decimals and a percent sign with an optional space before it.
    static const QRegularExpression numero(
        QStringLiteral("^(-?\\d{1,3}(?:\\.\\d{3})*|-?\\d+)(?:,(\\d+))?( ?%)?$"));
    const QRegularExpressionMatch m = numero.match(texto);
    const bool percentual = m.hasMatch() && !m.captured(3).isEmpty();
    const qsizetype casas = m.captured(2).size();
    // A plain amount needs exactly two decimals, while a percentage takes any number of them or
    // none: "1.234,5" is refused and "15%" accepted.
    if (!m.hasMatch() || (!percentual && casas != 2))
        return std::nullopt;
    const bool agrupa = m.captured(1).contains(QLatin1Char('.'));
    // An ungrouped percentage keeps a bare 0, so "15%" gets 0"%"; grouped values and plain amounts
    // get #,##0.
    QString formato = (agrupa || !percentual ? QStringLiteral("#,##0") : QStringLiteral("0"))
        + (casas > 0 ? QLatin1Char('.') + QString(casas, QLatin1Char('0')) : QString());
    if (percentual)
        formato += QLatin1Char('"') + m.captured(3) + QLatin1Char('"');
    // The value is rebuilt with a dot as the decimal point: "1.234,56" becomes "1234" + "." +
    // "56", which is 1234.56; with no decimals, ".0" is appended.
    const QString semGrupos = QString(m.captured(1)).remove(QLatin1Char('.'));
    return NumeroDeTexto{(semGrupos + QLatin1Char('.') + (casas > 0 ? m.captured(2) : QStringLiteral("0"))).toDouble(),
                         formato};
}

} // namespace ensino::formatoPlanilha
