/*
 * Defines the demo year's fixed expense data: the budget lines with their appropriations and
 * paying accounts, and the commitments carried over from the year before. Each list is built on
 * the first call of its accessor and kept in a function-local static. resto derives the creditor
 * of each carried commitment from its category through credorDaCategoria, which is also public for
 * use with other categories.
 */
#include "db/demo/CatalogoDespesas.h"

namespace ensino::db::demo {

namespace {

// Arguments follow the struct's field order. milhoes is in millions of reais, so multiplying by
// 100'000'000 yields cents: 1.25 gives 125'000'000 and 0.5 gives 50'000'000.
Ficha ficha(int numero, int ug, const char *funcao, const char *subfuncao, const char *catec, const char *fongrupo,
            const char *vingrupo, const char *vincodigo, double milhoes, const char *conta, bool noLancamento = false)
{
    // Latin-1 is enough because every string passed here holds only digits, dots and hyphens.
    return {numero, ug, QString::fromLatin1(funcao), QString::fromLatin1(subfuncao), QString::fromLatin1(catec),
            QString::fromLatin1(fongrupo), QString::fromLatin1(vingrupo), QString::fromLatin1(vincodigo),
            qint64(milhoes * 100'000'000), QString::fromLatin1(conta), noLancamento};
}

std::vector<Ficha> montaFichas()
{
    // Grouped by source of funds. Each ficha number is unique, and its pkemp is ficha * 100 + 1,
    // so ficha 101 commits as 10101. Catec positions 4 and 5 give the modality: "3.3.71.70.00" is
    // modality 71, while "3.1.90.11.00" is 90 and counts as personnel. Entries passed true carry
    // function, subfunction and category on their journal rows.
    return {
        // FUNDEB: teaching staff (70 %) and other expenses
        ficha(101, 2, "12", "361", "3.1.90.11.00", "02", "261", "000", 15.6, "45123-7", true),
        ficha(102, 2, "12", "361", "3.1.90.13.00", "02", "261", "000", 2.9, "45123-7"),
        ficha(103, 2, "12", "365", "3.1.90.11.00", "02", "271", "000", 5.1, "45123-7"),
        ficha(104, 2, "12", "361", "3.1.90.04.00", "02", "272", "000", 1.25, "45123-7", true),
        ficha(105, 2, "12", "361", "3.1.90.01.00", "02", "261", "000", 0.62, "45123-7"),
        ficha(106, 2, "12", "361", "3.1.90.03.00", "02", "261", "000", 0.31, "45123-7"),
        ficha(107, 2, "12", "361", "3.1.90.91.10", "02", "261", "000", 0.08, "45123-7"),
        ficha(108, 2, "12", "361", "3.1.90.92.00", "02", "261", "000", 0.12, "45123-7"),
        ficha(109, 2, "12", "361", "3.1.91.13.00", "02", "261", "000", 0.9, "45123-7"),
        ficha(110, 2, "12", "361", "3.3.90.39.00", "02", "262", "000", 0.6, "45124-5", true),
        ficha(111, 2, "12", "361", "3.3.90.30.00", "02", "262", "000", 0.5, "45124-5"),
        ficha(112, 2, "12", "365", "3.3.90.39.00", "02", "273", "000", 0.6, "45124-5"),
        ficha(113, 2, "12", "368", "3.3.90.39.00", "02", "274", "000", 0.33, "45124-5"),
        ficha(114, 2, "12", "361", "3.1.90.01.00", "02", "262", "000", 0.21, "45124-5"),
        ficha(115, 2, "12", "361", "3.1.90.03.00", "02", "274", "000", 0.11, "45124-5"),
        ficha(116, 2, "12", "361", "4.4.90.52.00", "02", "262", "000", 0.52, "45124-5"),
        ficha(117, 2, "12", "361", "3.1.90.05.22", "02", "262", "000", 0.03, "45124-5"),
        // Union complements to FUNDEB (VAAF, VAAT)
        ficha(120, 2, "12", "361", "3.1.90.11.00", "05", "261", "001", 0.95, "45126-1"),
        ficha(121, 2, "12", "365", "4.4.90.51.00", "05", "263", "002", 1.25, "45127-0", true),
        ficha(122, 2, "12", "365", "3.3.90.30.00", "05", "263", "002", 0.42, "45127-0"),
        ficha(123, 2, "12", "361", "4.4.90.52.00", "05", "260", "702", 0.3, "45127-0"),
        // FUNDEF balances of earlier years
        ficha(130, 2, "12", "361", "3.1.90.11.00", "02", "251", "000", 0.45, "45170-9"),
        ficha(131, 2, "12", "361", "3.3.90.39.00", "02", "252", "000", 0.22, "45171-7"),
        ficha(132, 2, "12", "361", "3.1.90.01.00", "02", "251", "000", 0.05, "45170-9"),
        ficha(133, 2, "12", "361", "3.1.90.03.00", "02", "252", "000", 0.03, "45171-7"),
        ficha(134, 2, "12", "361", "3.1.90.05.21", "02", "251", "000", 0.02, "45170-9"),
        ficha(135, 2, "12", "361", "3.1.90.03.00", "02", "251", "000", 0.02, "45170-9"),
        ficha(136, 2, "12", "361", "3.1.90.01.00", "02", "252", "000", 0.03, "45171-7"),
        ficha(137, 2, "12", "361", "3.1.90.91.10", "02", "252", "000", 0.01, "45171-7"),
        // Own resources (taxes and constitutional transfers)
        ficha(140, 1, "12", "361", "3.1.90.11.00", "01", "220", "000", 8.3, "13050-0", true),
        ficha(141, 1, "12", "361", "3.1.90.13.00", "01", "220", "000", 1.7, "13050-0"),
        ficha(142, 1, "12", "365", "3.1.90.11.00", "01", "210", "000", 4.2, "13051-9", true),
        ficha(143, 1, "12", "365", "3.3.90.39.00", "01", "211", "000", 1.25, "13051-9"),
        ficha(144, 1, "12", "122", "3.1.90.11.00", "01", "200", "000", 2.05, "13050-0"),
        ficha(145, 1, "12", "367", "3.3.90.39.00", "01", "213", "000", 0.38, "13051-9"),
        ficha(146, 1, "12", "366", "3.3.90.30.00", "01", "221", "000", 0.52, "13050-0"),
        ficha(147, 1, "12", "368", "3.3.90.36.00", "01", "220", "000", 0.31, "13050-0"),
        ficha(148, 1, "12", "128", "3.3.90.39.00", "01", "200", "000", 0.21, "13050-0"),
        ficha(149, 1, "12", "361", "3.3.90.47.12", "01", "220", "000", 0.16, "13050-0"),
        ficha(150, 1, "12", "361", "3.3.71.70.00", "01", "220", "000", 0.3, "13050-0"),
        ficha(151, 1, "12", "361", "3.3.73.41.00", "01", "220", "000", 0.05, "13050-0"),
        ficha(152, 1, "12", "365", "3.3.74.41.00", "01", "210", "000", 0.04, "13051-9"),
        ficha(153, 1, "12", "361", "3.3.90.39.00", "01", "312", "000", 0.42, "13055-1"),
        ficha(154, 1, "12", "361", "3.3.91.39.44", "01", "220", "000", 0.06, "13050-0"),
        ficha(155, 1, "12", "361", "3.1.90.01.00", "01", "220", "000", 0.4, "13050-0"),
        ficha(156, 2, "12", "365", "3.3.90.30.07", "03", "240", "000", 0.22, "45181-4"),
        // Other earmarked transfers
        ficha(160, 2, "12", "306", "3.3.90.30.07", "05", "202", "000", 1.2, "45140-7", true),
        ficha(161, 2, "12", "361", "3.3.90.39.00", "05", "201", "000", 1.6, "45130-0"),
        ficha(162, 2, "12", "361", "3.3.90.33.00", "02", "230", "000", 0.85, "45160-1"),
        ficha(163, 2, "12", "361", "3.3.90.39.00", "05", "207", "000", 0.32, "45150-4"),
        ficha(164, 2, "12", "361", "4.4.90.51.00", "05", "280", "000", 0.9, "45130-0"),
        // Municipal foundation for education (indirect administration)
        ficha(170, 3, "12", "365", "3.1.90.11.00", "04", "241", "000", 2.45, "77001-2"),
        ficha(171, 3, "04", "122", "3.3.90.39.00", "04", "110", "000", 0.95, "77001-2"),
        // Outside education
        ficha(180, 1, "04", "122", "3.1.90.11.00", "01", "110", "000", 21.5, "12001-5", true),
        ficha(181, 1, "10", "301", "3.3.90.39.00", "01", "300", "000", 15.8, "12001-5"),
        ficha(182, 1, "15", "452", "3.3.90.39.00", "01", "110", "000", 8.4, "12001-5"),
        ficha(183, 4, "01", "031", "3.1.90.11.00", "01", "110", "000", 6.1, "88001-7"),
        ficha(184, 1, "10", "301", "3.1.90.11.00", "05", "300", "000", 6.2, "12001-5"),
    };
}

// Unlike ficha, the creditor is not an argument but follows from the category, so "4.4.90.51.00"
// gets the construction creditor.
RestoAPagar resto(int pkemp, int ug, const char *catec, const char *programa, const char *fongrupo,
                  const char *vingrupo, const char *vincodigo, double milhoes, const char *conta)
{
    // Converted once because it is used twice: stored as catecAnterior and passed to
    // credorDaCategoria.
    const QString categoria = QString::fromLatin1(catec);
    return {pkemp, ug, categoria, QString::fromLatin1(programa), QString::fromLatin1(fongrupo),
            QString::fromLatin1(vingrupo), QString::fromLatin1(vincodigo), qint64(milhoes * 100'000'000),
            QString::fromLatin1(conta), credorDaCategoria(categoria)};
}

} // namespace

const std::vector<Ficha> &fichas()
{
    // Built on the first call and shared by every later call.
    static const std::vector<Ficha> lista = montaFichas();
    return lista;
}

const std::vector<RestoAPagar> &restosAPagar()
{
    // Numbered from 900001, above the largest ficha pkemp of 18401, so the two kinds of commitment
    // never share a number. Each entry names the paying account and the previous year's programme
    // code.
    static const std::vector<RestoAPagar> lista = {
        resto(900001, 1, "3.3.90.39.00", "12.361.0002.2010", "91", "220", "000", 0.48, "13050-0"),
        resto(900002, 2, "3.3.90.30.00", "12.365.0003.2015", "92", "262", "000", 0.21, "45124-5"),
        resto(900003, 2, "4.4.90.51.00", "12.365.0003.1004", "95", "263", "002", 0.35, "45127-0"),
        resto(900004, 1, "3.3.90.39.00", "10.301.0005.2030", "91", "300", "000", 0.6, "12001-5"),
    };
    return lista;
}

// The first matching prefix decides, but no two prefixes overlap, so the order does not change the
// result. Categories that match none, such as "3.3.90.39.00" or "3.3.91.39.44", get the fallback
// creditor.
QString credorDaCategoria(const QString &catec)
{
    // Every personnel category, whatever its modality, goes to the payroll creditor.
    if (catec.startsWith(QLatin1String("3.1.")))
        return QStringLiteral("FOLHA DE PAGAMENTO DOS SERVIDORES");
    if (catec.startsWith(QLatin1String("3.3.90.30")))
        return QStringLiteral("DISTRIBUIDORA ESCOLAR ARAGUARI LTDA");
    if (catec.startsWith(QLatin1String("3.3.90.33")))
        return QStringLiteral("VIAÇÃO VALE DO ARAGUARI LTDA");
    if (catec.startsWith(QLatin1String("4.4.")))
        return QStringLiteral("CONSTRUTORA SERRA AZUL LTDA");
    // "3.3.7" covers modalities 70 to 79, for example "3.3.71.70.00" and "3.3.74.41.00".
    if (catec.startsWith(QLatin1String("3.3.7")))
        return QStringLiteral("CONSÓRCIO INTERMUNICIPAL DO VALE DO ARAGUARI");
    if (catec.startsWith(QLatin1String("3.3.90.47")))
        return QStringLiteral("RECEITA FEDERAL DO BRASIL");
    return QStringLiteral("SERVIÇOS TÉCNICOS ARAGUARI LTDA");
}

} // namespace ensino::db::demo
