// Numbers, counts and dates for the reader, in the Brazilian way whatever the process's default
// locale (here C, as on a server without pt_BR).
#include "host/FormatoBrasil.h"

#include <QtTest>

using namespace ensino;

class TesteFormatoBrasil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With the default locale set to C, any Brazilian formatting must come from brasil's own
    // locale, not from the process default.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void textos_data()
    {
        QTest::addColumn<QString>("obtido");
        QTest::addColumn<QString>("esperado");
        // A dot groups the thousands and a comma separates the decimals, whatever the default
        // locale.
        QTest::newRow("valor") << brasil::numero(26316458.94, 2) << "26.316.458,94";
        QTest::newRow("negativo") << brasil::numero(-1234.5, 2) << "-1.234,50";
        // With zero decimals, 1536.4 rounds to 1536 and no comma is printed.
        QTest::newRow("sem decimais") << brasil::numero(1536.4, 0) << "1.536";
        QTest::newRow("abaixo de mil") << brasil::numero(0.25, 3) << "0,250";
        QTest::newRow("contagem") << brasil::inteiro(1000000) << "1.000.000";
        QTest::newRow("contagem pequena") << brasil::inteiro(999) << "999";
        QTest::newRow("data") << brasil::data(QDate(2024, 3, 5)) << "05/03/2024";
        // An invalid QDate formats as an empty string.
        QTest::newRow("sem data") << brasil::data(QDate()) << "";
        QTest::newRow("hora") << brasil::hora(QTime(9, 5, 7)) << "09:05:07";
        // brasil::local() yields a locale with Portuguese month names.
        QTest::newRow("mês por extenso") << brasil::local().toString(QDate(2022, 3, 1), QStringLiteral("MMMM/yyyy"))
                                         << "março/2022";
    }
    // Each value is formatted in textos_data and only compared here.
    void textos()
    {
        QFETCH(QString, obtido);
        QFETCH(QString, esperado);
        QCOMPARE(obtido, esperado);
    }
};

QTEST_GUILESS_MAIN(TesteFormatoBrasil)
#include "tst_formatobrasil.moc"
