// Numbers, counts and dates for the reader, in the Brazilian way whatever the process's default
// locale (here C, as on a server without pt_BR).
#include "base/FormatoBrasil.h"

#include <QtTest>
#include <limits>

using namespace ensino;

// The Brazilian formatting helpers are checked against exact strings.
class TesteFormatoBrasil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With the default locale set to C, separators and month names cannot come from the process
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void textos_data()
    {
        QTest::addColumn<QString>("obtido");
        QTest::addColumn<QString>("esperado");
        // "." groups thousands and "," marks decimals, with the requested number of decimal
        // places: 26316458.94 at 2 places becomes 26.316.458,94.
        QTest::newRow("valor") << brasil::numero(26316458.94, 2) << "26.316.458,94";
        QTest::newRow("negativo") << brasil::numero(-1234.5, 2) << "-1.234,50";
        QTest::newRow("sem decimais") << brasil::numero(1536.4, 0) << "1.536";
        QTest::newRow("abaixo de mil") << brasil::numero(0.25, 3) << "0,250";
        QTest::newRow("contagem") << brasil::inteiro(1000000) << "1.000.000";
        QTest::newRow("contagem pequena") << brasil::inteiro(999) << "999";
        QTest::newRow("data") << brasil::data(QDate(2024, 3, 5)) << "05/03/2024";
        // An invalid date gives an empty string, not a placeholder.
        QTest::newRow("sem data") << brasil::data(QDate()) << "";
        QTest::newRow("hora") << brasil::hora(QTime(9, 5, 7)) << "09:05:07";
        // The locale from brasil::local() gives Portuguese month names, here lowercase "março".
        QTest::newRow("mês por extenso") << brasil::local().toString(QDate(2022, 3, 1), QStringLiteral("MMMM/yyyy"))
                                         << "março/2022";
    }
    void textos()
    {
        QFETCH(QString, obtido);
        QFETCH(QString, esperado);
        QCOMPARE(obtido, esperado);
    }

    // Exact amounts in centavos, to the largest integer.
    void centavos_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("semMilhares");
        QTest::addColumn<QString>("moeda");
        QTest::newRow("zero") << qint64(0) << "0,00" << "0,00" << "R$ 0,00";
        QTest::newRow("cinco centavos") << qint64(5) << "0,05" << "0,05" << "R$ 0,05";
        // For negative amounts the minus sign goes before "R$", not between the symbol and the
        // digits.
        QTest::newRow("menos cinco centavos") << qint64(-5) << "-0,05" << "-0,05" << "-R$ 0,05";
        QTest::newRow("mil") << qint64(100000) << "1.000,00" << "1000,00" << "R$ 1.000,00";
        QTest::newRow("negativo com milhões") << qint64(-16598764526) << "-165.987.645,26" << "-165987645,26"
                                              << "-R$ 165.987.645,26";
        // The smallest qint64, -9223372036854775808 centavos, is -92.233.720.368.547.758,08 reais;
        // its absolute value does not fit in qint64, so this row checks the extreme case.
        QTest::newRow("o menor inteiro") << std::numeric_limits<qint64>::min() << "-92.233.720.368.547.758,08"
                                         << "-92233720368547758,08" << "-R$ 92.233.720.368.547.758,08";
    }
    void centavos()
    {
        QFETCH(qint64, centavos);
        QFETCH(QString, valor);
        QFETCH(QString, semMilhares);
        QFETCH(QString, moeda);
        QCOMPARE(brasil::centavos(centavos), valor);
        // Passing false drops the thousands separators but keeps the comma and both centavo
        // digits.
        QCOMPARE(brasil::centavos(centavos, false), semMilhares);
        QCOMPARE(brasil::moeda(centavos), moeda);
    }
};

QTEST_GUILESS_MAIN(TesteFormatoBrasil)
#include "tst_formatobrasil.moc"
