#pragma once
// Brazilian tax numbers of the demo's fictitious entity and people, with correct check digits.
#include <QString>

namespace ensino::db::demo {

// "46.523.318/0001-xx" from the twelve digits "465233180001".
QString cnpjFormatado(const QString &dozeDigitos);
// "123.456.789-xx" from the nine digits "123456789".
QString cpfFormatado(const QString &noveDigitos);

} // namespace ensino::db::demo
