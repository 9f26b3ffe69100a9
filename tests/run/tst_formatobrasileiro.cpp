// Amounts, counts and dates in the Brazilian forms, whatever the process locale.
#include "run/FormatoBrasileiro.h"

#include <QLocale>
#include <QtTest>
#include <limits>

using namespace ensino;

class TesteFormatoBrasileiro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The default locale is set to US English, whose separators are the reverse of the Brazilian
    // ones, so any formatter that fell back on the QLocale default would fail every comparison
    // below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void valores_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("semMilhares");
        QTest::addColumn<QString>("moeda");
        QTest::newRow("zero") << qint64(0) << "0,00" << "0,00" << "R$ 0,00";
        QTest::newRow("cinco centavos") << qint64(5) << "0,05" << "0,05" << "R$ 0,05";
        // The minus sign goes before the currency symbol: -5 centavos gives "-R$ 0,05", not "R$
        // -0,05".
        QTest::newRow("menos cinco centavos") << qint64(-5) << "-0,05" << "-0,05" << "-R$ 0,05";
        QTest::newRow("mil") << qint64(100000) << "1.000,00" << "1000,00" << "R$ 1.000,00";
        QTest::newRow("negativo com milhões") << qint64(-16598764526) << "-165.987.645,26" << "-165987645,26"
                                              << "-R$ 165.987.645,26";
        // The smallest qint64, -9223372036854775808 centavos, has a magnitude one past the largest
        // qint64, so the row checks that every digit and the sign still come out in all three
        // forms.
        QTest::newRow("o menor inteiro") << std::numeric_limits<qint64>::min() << "-92.233.720.368.547.758,08"
                                         << "-92233720368547758,08" << "-R$ 92.233.720.368.547.758,08";
    }
    void valores()
    {
        QFETCH(qint64, centavos);
        QFETCH(QString, valor);
        QFETCH(QString, semMilhares);
        QFETCH(QString, moeda);
        QCOMPARE(valorBrasileiro(centavos), valor);
        // With false as the second argument the thousands dots are dropped, so 100000 centavos
        // give "1000,00" instead of "1.000,00".
        QCOMPARE(valorBrasileiro(centavos, false), semMilhares);
        QCOMPARE(moedaBrasileira(centavos), moeda);
    }

    void outros()
    {
        QCOMPARE(inteiroBrasileiro(96057), QStringLiteral("96.057"));
        QCOMPARE(inteiroBrasileiro(-1234567), QStringLiteral("-1.234.567"));
        QCOMPARE(inteiroBrasileiro(999), QStringLiteral("999"));
        // Rounds to the requested two places and groups thousands: 1234.567 gives "1.234,57".
        QCOMPARE(decimalBrasileiro(1234.567, 2), QStringLiteral("1.234,57"));
        QCOMPARE(dataBrasileira(QDate(2022, 3, 5)), QStringLiteral("05/03/2022"));
        // An invalid QDate gives an empty string rather than a malformed date.
        QCOMPARE(dataBrasileira(QDate()), QString());
    }
};

QTEST_MAIN(TesteFormatoBrasileiro)
#include "tst_formatobrasileiro.moc"
