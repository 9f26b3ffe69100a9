/*
 * Appends the two modulo-11 check digits to a CNPJ or CPF base and formats the result with the
 * usual punctuation. The second digit is computed over the base plus the first digit, which is why
 * each second weight list is one entry longer.
 */
#include "db/demo/DocumentosFicticios.h"

namespace ensino::db::demo {

namespace {

// Modulo-11 check digit over `digitos` with the weights given from the left.
int digitoVerificador(const QString &digitos, const int *pesos)
{
    int soma = 0;
    for (int i = 0; i < digitos.size(); ++i)
        soma += digitos.at(i).digitValue() * pesos[i];
    // Remainders 0 and 1 give digit 0, and any other remainder gives 11 minus the remainder. For
    // example, a sum of 103 leaves 4, giving digit 7.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

QString cnpjFormatado(const QString &dozeDigitos)
{
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    QString d = dozeDigitos;
    d += QString::number(digitoVerificador(d, pesos1));
    d += QString::number(digitoVerificador(d, pesos2));
    // Splits the 14 digits as 2.3.3/4-2.
    return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4)
        + QLatin1Char('-') + d.mid(12, 2);
}

QString cpfFormatado(const QString &noveDigitos)
{
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QString d = noveDigitos;
    d += QString::number(digitoVerificador(d, pesos1));
    d += QString::number(digitoVerificador(d, pesos2));
    return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
}

} // namespace ensino::db::demo
