// Small shared helpers.
#include "base/Erro.h"
#include "base/Funcoes.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

// Exercises the date, code and version helpers from Funcoes.
class TesteFuncoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ultimoDiaMes_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("ano");
        QTest::addColumn<int>("dia");
        QTest::newRow("fevereiro bissexto") << 2 << 2024 << 29;
        QTest::newRow("fevereiro comum") << 2 << 2022 << 28;
        // 1900 is divisible by 100 but not by 400, so it is not a leap year and February has 28
        // days.
        QTest::newRow("fevereiro 1900") << 2 << 1900 << 28;
        QTest::newRow("dezembro") << 12 << 2022 << 31;
        QTest::newRow("junho") << 6 << 2022 << 30;
    }
    void ultimoDiaMes()
    {
        QFETCH(int, mes);
        QFETCH(int, ano);
        QFETCH(int, dia);
        QCOMPARE(UltimoDiaMes(mes, ano), dia);
    }

    void textos_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("normalizado");
        QTest::addColumn<QString>("soNumeros");
        // NormalizaCodigo keeps only the digits, pads with zeros on the left to the width, and
        // keeps the rightmost digits when the code is too long: "1.2-3" becomes 123, and at width
        // 2 that is 23.
        QTest::newRow("letra antes") << "A12" << 4 << "0012" << "12";
        QTest::newRow("corta à esquerda") << "123456" << 4 << "3456" << "123456";
        QTest::newRow("vazio") << "" << 3 << "000" << "";
        QTest::newRow("pontuação") << "1.2-3" << 2 << "23" << "123";
    }
    void textos()
    {
        QFETCH(QString, entrada);
        QFETCH(int, largura);
        QFETCH(QString, normalizado);
        QFETCH(QString, soNumeros);
        QCOMPARE(NormalizaCodigo(entrada, largura), normalizado);
        QCOMPARE(SoNumeros(entrada), soNumeros);
    }

    void soEspacos()
    {
        QVERIFY(SoEspacos(QString()));
        QVERIFY(SoEspacos(QStringLiteral("   ")));
        // Only the space character counts; a tab makes the result false.
        QVERIFY(!SoEspacos(QStringLiteral("\t")));
        QVERIFY(!SoEspacos(QStringLiteral(" a ")));
    }

    void zerosEsquerda()
    {
        QCOMPARE(ZerosEsquerda(QStringLiteral("7"), 4), QStringLiteral("0007"));
        QCOMPARE(ZerosEsquerda(QStringLiteral("0012"), 4), QStringLiteral("0012"));
        // Unlike NormalizaCodigo, ZerosEsquerda leaves a value longer than the width uncut.
        QCOMPARE(ZerosEsquerda(QStringLiteral("12345"), 4), QStringLiteral("12345"));
        // A non-digit character throws Erro instead of being dropped.
        QVERIFY_THROWS_EXCEPTION(Erro, ZerosEsquerda(QStringLiteral("1a"), 4));
    }

    void versao()
    {
        // The version must be four groups of digits separated by dots.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(VersaoPrograma()).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TesteFuncoes)
#include "tst_funcoes.moc"
