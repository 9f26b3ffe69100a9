// Rounding of amounts: 18 significant digits first, then halves away from zero.
#include "table/Arredonda.h"

#include <QTest>

#include <cmath>

using namespace ensino;

class TstArredonda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arredonda_data();
    void arredonda();
    void zeroSemSinal();
};

void TstArredonda::arredonda_data()
{
    QTest::addColumn<int>("decimais");
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("esperado");

    // The double for 2.675 is 2.67499999999999982… even at 18 significant digits, so it stays
    // below the half. Compare 1000.005 below, where 18 digits reach the half.
    QTest::newRow("2.675 fica abaixo da metade") << 2 << 2.675 << 2.67;
    // 0.125 is exact in binary, so this is a true half, and it goes up.
    QTest::newRow("0.125 metade para cima") << 2 << 0.125 << 0.13;
    QTest::newRow("-0.125 metade para longe do zero") << 2 << -0.125 << -0.13;
    QTest::newRow("0.005") << 2 << 0.005 << 0.01;
    QTest::newRow("0.0049") << 2 << 0.0049 << 0.0;
    QTest::newRow("0.0004 abaixo da última casa") << 2 << 0.0004 << 0.0;
    QTest::newRow("1234567.885 acima da metade") << 2 << 1234567.885 << 1234567.89;
    // 1000.0049999999999954... reads 1000.00500000000000 with 18 digits.
    QTest::newRow("1000.005 pelos 18 dígitos") << 2 << 1000.005 << 1000.01;
    QTest::newRow("-1000.005") << 2 << -1000.005 << -1000.01;
    // The carry from the third decimal runs through every digit: 99.995 becomes 100.00.
    QTest::newRow("vai um") << 2 << 99.995 << 100.0;
    QTest::newRow("vai um à esquerda") << 2 << 0.999 << 1.0;
    QTest::newRow("sem casas a cortar") << 2 << 1234.5 << 1234.5;
    QTest::newRow("soma de reais") << 2 << 0.1 + 0.2 << 0.3;
    QTest::newRow("zero") << 2 << 0.0 << 0.0;
    // With more than 18 integer digits, only the leading 18 count. The expected value is the
    // double nearest to that 18-digit text.
    QTest::newRow("enorme guarda 18 dígitos") << 2 << 123456789012345678901.0 << 1.23456789012345684e20;
    QTest::newRow("17 dígitos antes da vírgula") << 2 << 12345678901234567.0 << 12345678901234568.0;
    // With 0 decimals, -2.5 is a half and goes away from zero, to -3.
    QTest::newRow("sem casas decimais") << 0 << -2.5 << -3.0;
}

void TstArredonda::arredonda()
{
    QFETCH(int, decimais);
    QFETCH(double, valor);
    QFETCH(double, esperado);

    const double resultado = Arredonda(decimais, valor);
    // Exact comparison: the result must be the double nearest to the rounded decimal text.
    QVERIFY2(resultado == esperado, qPrintable(QString::number(resultado, 'g', 20)));
}

void TstArredonda::zeroSemSinal()
{
    // -0.0049 rounds to zero, and the result must be +0.0. == cannot tell -0.0 from 0.0, so the
    // sign bit is checked directly.
    QVERIFY(!std::signbit(Arredonda(2, -0.0049)));
}

QTEST_GUILESS_MAIN(TstArredonda)
#include "tst_arredonda.moc"
