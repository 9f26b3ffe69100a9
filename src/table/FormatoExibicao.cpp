/*
 * Turns a number into text by a display format. The format is split at semicolons outside quotes,
 * and the section for the value's sign is read into a Secao. The absolute value is rounded to that
 * section's decimals on decimal digit strings, and montaNumero pads, groups and trims them before
 * the literals and any minus sign go around them. A value whose digits all round to zero is redone
 * with the zero section.
 */
#include "table/FormatoExibicao.h"

#include <QStringList>
#include <charconv>
#include <cmath>

namespace ensino {

namespace {

// One section of a format, read once.
struct Secao {
    QString prefixo;        // literal text before the first digit
    QString sufixo;         // literal text after it
    int inteirosMinimos = 0;  // "0" digits before the decimal point
    int decimais = 0;         // "0" and "#" digits after it
    int decimaisMinimos = 0;  // up to the last "0" after it
    bool agrupa = false;
    bool temDigitos = false;
};

// Quote characters stay in the section text so leSecao can read them again, and a semicolon inside
// quotes stays literal. The list starts with one empty section, so "a;;b" gives three sections
// with an empty middle one.
QStringList separaSecoes(const QString &formato)
{
    QStringList secoes(QString{});
    QChar aspas;
    for (QChar c : formato) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspas = c;
        } else if (c == QLatin1Char(';')) {
            secoes.append(QString{});
            continue;
        }
        secoes.last() += c;
    }
    return secoes;
}

// Only the first "." starts the fraction; a later one, and any "," after it, are literals. A
// literal between digits also goes to the suffix. Example: "0.0#0#" gives decimais 4 and
// decimaisMinimos 3.
Secao leSecao(const QString &texto)
{
    Secao s;
    bool naFracao = false;
    QChar aspas;
    for (QChar c : texto) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                (s.temDigitos ? s.sufixo : s.prefixo) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspas = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            s.temDigitos = true;
            if (naFracao) {
                ++s.decimais;
                if (c == QLatin1Char('0'))
                    s.decimaisMinimos = s.decimais;
            } else if (c == QLatin1Char('0')) {
                ++s.inteirosMinimos;
            }
        } else if (c == QLatin1Char('.') && !naFracao) {
            naFracao = true;
            s.temDigitos = true;
        } else if (c == QLatin1Char(',') && !naFracao) {
            s.agrupa = true;
        } else {
            // Literals after the first digit follow the number.
            (s.temDigitos ? s.sufixo : s.prefixo) += c;
        }
    }
    return s;
}

// The digits of |valor| taken to 18 significant digits, then rounded half away from zero at
// `decimais` decimals: the integer digits (no leading zeros) and exactly `decimais` decimals.
void arredonda(double valor, int decimais, QString &inteiro, QString &fracao)
{
    // std::to_chars ignores the C locale (printf would write "1,23e+06" under pt_BR).
    char buffer[64];
    // Precision 17 in scientific form writes 18 significant digits, as in
    // "9.50000000000000000e+00"; the exponent gives the count of digits before the point.
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(valor), std::chars_format::scientific, 17).ptr;
    const QString texto = QString::fromLatin1(buffer, int(fim - buffer));
    const int e = texto.indexOf(QLatin1Char('e'));
    QString digitos = texto.left(e).remove(QLatin1Char('.'));
    int antesDoPonto = texto.mid(e + 1).toInt() + 1;
    // A value below 0.1 gets leading zeros so the digits start at the first decimal: 0.004 has
    // exponent -3, so antesDoPonto is -2 and the digits become "004..." with antesDoPonto 0.
    if (antesDoPonto < 0) {
        digitos.prepend(QString(-antesDoPonto, QLatin1Char('0')));
        antesDoPonto = 0;
    }
    const int manter = antesDoPonto + decimais;
    if (digitos.size() > manter) {
        const bool sobe = digitos.at(manter) >= QLatin1Char('5');
        digitos.truncate(manter);
        if (sobe) {
            // A carry runs left over nines, and past the first digit a 1 is prepended. Example:
            // 9.5 at 0 decimals keeps "9", sees "5", turns the 9 into 0 and prepends 1, giving 10
            // with antesDoPonto 2.
            int i = manter - 1;
            while (i >= 0 && digitos.at(i) == QLatin1Char('9'))
                digitos[i--] = QLatin1Char('0');
            if (i >= 0) {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
            } else {
                digitos.prepend(QLatin1Char('1'));
                ++antesDoPonto;
            }
        }
    } else {
        digitos += QString(manter - digitos.size(), QLatin1Char('0'));
    }
    inteiro = digitos.left(antesDoPonto);
    fracao = digitos.mid(antesDoPonto);
    // Leading zeros are dropped, so zero and values below one leave an empty integer part for
    // montaNumero to pad.
    int zeros = 0;
    while (zeros < inteiro.size() && inteiro.at(zeros) == QLatin1Char('0'))
        ++zeros;
    inteiro.remove(0, zeros);
}

bool soZeros(const QString &inteiro, const QString &fracao)
{
    for (QChar c : inteiro + fracao)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString montaNumero(const Secao &s, QString inteiro, QString fracao, const QLocale &local)
{
    // Grouping "1234567" inserts at 4 and then at 1, giving 1.234.567 with the Brazilian
    // separator; the loop stops before position 0, so no separator leads.
    if (inteiro.size() < s.inteirosMinimos)
        inteiro.prepend(QString(s.inteirosMinimos - inteiro.size(), QLatin1Char('0')));
    if (s.agrupa) {
        for (int i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, local.groupSeparator());
    }
    // Fraction zeros after the format's last "0" are dropped: 2.50 with "0.0#" prints 2,5.
    while (fracao.size() > s.decimaisMinimos && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    return fracao.isEmpty() ? inteiro : inteiro + local.decimalPoint() + fracao;
}

Secao secaoValida(const QStringList &secoes, int indice)
{
    if (indice < secoes.size() && !secoes.at(indice).isEmpty())
        return leSecao(secoes.at(indice));
    return leSecao(secoes.first());
}

} // namespace

QString FormatoExibicao::formata(double valor, const QString &formato, const QLocale &local)
{
    // An empty format, or a NaN or infinite value, prints with up to 15 significant digits in the
    // locale and without group separators.
    if (formato.isEmpty() || !std::isfinite(valor)) {
        QLocale semGrupos = local;
        semGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
        return semGrupos.toString(valor, 'g', 15);
    }
    const QStringList secoes = separaSecoes(formato);
    const int indice = valor > 0 ? 0 : valor < 0 ? 1 : 2;
    Secao secao = secaoValida(secoes, indice);
    QString inteiro, fracao;
    arredonda(valor, secao.decimais, inteiro, fracao);
    // The sign is written only when the negative section is missing or empty and the first section
    // stands in; a negative section of its own carries its own sign text.
    bool negativo = valor < 0 && (indice == 1 && (secoes.size() < 2 || secoes.at(1).isEmpty()));
    if (soZeros(inteiro, fracao) && indice != 2) {
        // Rounds to zero: printed as zero, without any sign.
        secao = secaoValida(secoes, 2);
        // The digits are recomputed at the zero section's decimals, which may differ from those of
        // the section first chosen.
        arredonda(0.0, secao.decimais, inteiro, fracao);
        negativo = false;
    }
    // A section without digit characters prints only its literals, with no sign.
    if (!secao.temDigitos)
        return secao.prefixo + secao.sufixo;
    const QString numero = montaNumero(secao, inteiro, fracao, local);
    return (negativo ? QStringLiteral("-") : QString()) + secao.prefixo + numero + secao.sufixo;
}

QString FormatoExibicao::formata(const QVariant &valor, const QString &formato, const QLocale &local)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    return formata(valor.toDouble(), formato, local);
}

} // namespace ensino
