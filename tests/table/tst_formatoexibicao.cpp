// Display formats of the printouts: Brazilian separators by default, whatever the process's locale;
// another locale when one is given.
#include "table/FormatoExibicao.h"

#include <QTest>

using namespace ensino;

class TstFormatoExibicao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formata_data();
    void formata();
    void nuloImprimeVazio();
    void separadoresDoLocal();
};

void TstFormatoExibicao::formata_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");

    // Sections are separated by ";": positive, negative, and optionally zero.
    const QString comSinal = QStringLiteral("#,0.00;-#,0.00");
    const QString semSinal = QStringLiteral("#,0.00;#,0.00");
    const QString agrupado = QStringLiteral("#,##0.00");
    const QString porCento = QStringLiteral("0.00 %");
    const QString simples = QStringLiteral("#,0.00");

    // pt_BR groups with "." and separates decimals with ",".
    QTest::newRow("negativo com sinal") << comSinal << -1234.5 << "-1.234,50";
    QTest::newRow("positivo") << comSinal << 1234.5 << "1.234,50";
    QTest::newRow("zero") << comSinal << 0.0 << "0,00";
    // -0.0 prints with no sign.
    QTest::newRow("menos zero") << comSinal << -0.0 << "0,00";
    // The sign is chosen after rounding: -0.004 becomes 0.00 and takes the positive form. The same
    // holds below for every format.
    QTest::newRow("arredonda a zero sem sinal") << comSinal << -0.004 << "0,00";
    // The negative section has no "-", so negatives show their absolute value.
    QTest::newRow("negativo sem sinal") << semSinal << -1234.5 << "1.234,50";
    QTest::newRow("sem sinal, arredonda a zero") << semSinal << -0.004 << "0,00";
    // "#,##0.00" groups by thousands exactly as "#,0.00" does.
    QTest::newRow("### igual a #") << agrupado << -1234.56 << "-1.234,56";
    QTest::newRow("###, arredonda a zero") << agrupado << -0.004 << "0,00";
    // "%" is literal text: 12.5 is not multiplied by 100. A format with no "," gives no grouping.
    QTest::newRow("porcentagem sem x100") << porCento << 12.5 << "12,50 %";
    QTest::newRow("porcentagem sem grupos") << porCento << 1234.5 << "1234,50 %";
    QTest::newRow("porcentagem negativa") << porCento << -3.456 << "-3,46 %";
    QTest::newRow("porcentagem, arredonda a zero") << porCento << -0.004 << "0,00 %";
    QTest::newRow("uma seção, negativo ganha sinal") << simples << -1234.56 << "-1.234,56";
    QTest::newRow("uma seção, arredonda a zero") << simples << -0.004 << "0,00";
    QTest::newRow("2.675 fica abaixo da metade") << simples << 2.675 << "2,67";
    QTest::newRow("0.125 sobe") << simples << 0.125 << "0,13";
    QTest::newRow("-0.125 longe do zero") << comSinal << -0.125 << "-0,13";
    // Same rounding as the rounding tests: at 18 digits, 1000.005 reaches the half and goes up.
    QTest::newRow("1000.005 pelos 18 dígitos") << simples << 1000.005 << "1.000,01";
    // The carry makes a new thousands group: 999.995 becomes 1.000,00.
    QTest::newRow("vai um até o milhar") << simples << 999.995 << "1.000,00";
    QTest::newRow("bilhão") << comSinal << 1e9 << "1.000.000.000,00";
    // 1e20 is written in full, with groups, and no exponent.
    QTest::newRow("além de 18 dígitos") << simples << 1e20 << "100.000.000.000.000.000.000,00";
    QTest::newRow("soma de reais") << simples << 0.1 + 0.2 << "0,30";
    QTest::newRow("menor que um") << simples << 0.5 << "0,50";
    QTest::newRow("seção de zero") << QStringLiteral("#,0.00;-#,0.00;\"zero\"") << 0.0 << "zero";
    // 0.001 rounds to zero, so the third section ("-") is used.
    QTest::newRow("seção de zero pelo arredondamento") << QStringLiteral("#,0.00;-#,0.00;-") << 0.001 << "-";
    // An empty negative section falls back to the first section with a minus sign.
    QTest::newRow("seção negativa vazia usa a primeira") << QStringLiteral("#,0.00;;0") << -5.0 << "-5,00";
    // With "#" decimals, trailing zeros are dropped. For 2.0 the decimal separator goes too.
    QTest::newRow("casas opcionais") << QStringLiteral("0.##") << 2.5 << "2,5";
    QTest::newRow("casas opcionais inteiras") << QStringLiteral("0.##") << 2.0 << "2";
    // No decimals: 1234.5 is a half and rounds to 1235.
    QTest::newRow("sem casas") << QStringLiteral("#,0") << 1234.5 << "1.235";
    QTest::newRow("prefixo literal") << QStringLiteral("R$ #,0.00") << 10.0 << "R$ 10,00";
}

void TstFormatoExibicao::formata()
{
    QFETCH(QString, formato);
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatoExibicao::formata(valor, formato, QLocale(QStringLiteral("pt_BR"))), esperado);
}

void TstFormatoExibicao::nuloImprimeVazio()
{
    // A NULL value prints as an empty string, while 0.0 prints as a number.
    QCOMPARE(FormatoExibicao::formata(QVariant(), QStringLiteral("#,0.00;-#,0.00")), QString());
    QCOMPARE(FormatoExibicao::formata(QVariant(0.0), QStringLiteral("#,0.00;-#,0.00"),
                                      QLocale(QStringLiteral("pt_BR"))),
             QStringLiteral("0,00"));
}

// The Brazilian separators whatever the process's locale (here made English); a locale passed
// explicitly gives its own.
void TstFormatoExibicao::separadoresDoLocal()
{
    const QLocale doProcesso;
    // The process default becomes en_US to show that, when no locale is passed, the Brazilian
    // separators are used anyway.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString semLocal = FormatoExibicao::formata(-1234.56, QStringLiteral("#,0.00;-#,0.00"));
    const QString variante = FormatoExibicao::formata(QVariant(26316458.94), QStringLiteral("#,0.00;-#,0.00"));
    // An empty format gives the plain number with a decimal comma and no grouping.
    const QString semFormato = FormatoExibicao::formata(1234.5, QString());
    // The default is restored before the QCOMPAREs, since a failing QCOMPARE returns at once and
    // would leave English in place for later tests.
    QLocale::setDefault(doProcesso);
    QCOMPARE(semLocal, QStringLiteral("-1.234,56"));
    QCOMPARE(variante, QStringLiteral("26.316.458,94"));
    QCOMPARE(semFormato, QStringLiteral("1234,5"));
    QCOMPARE(FormatoExibicao::formata(-1234.56, QStringLiteral("#,0.00;-#,0.00"), QLocale(QLocale::English)),
             QStringLiteral("-1,234.56"));
}

QTEST_GUILESS_MAIN(TstFormatoExibicao)
#include "tst_formatoexibicao.moc"
