// The verdict on a legal minimum: the application against the minimum amount in cents, the year's
// last day deciding, the amount missing or the margin to the cent, no verdict without a base.
#include "indices/VereditoIndice.h"

#include <QTest>

#include <optional>

using namespace ensino;

// Registering Situacao and std::optional<double> as metatypes lets them serve as QTest data
// columns read back with QFETCH.
Q_DECLARE_METATYPE(ensino::Situacao)
Q_DECLARE_METATYPE(std::optional<double>)

class TstVeredito : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void avalia_data()
    {
        // Each row gives a base and a percentage, from which valorMinimo derives the minimum, plus
        // the amount applied, the period's last day and the expected verdict. falta and margem are
        // empty optionals wherever the verdict must not carry them.
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("percentual");
        QTest::addColumn<double>("aplicado");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<Situacao>("situacao");
        QTest::addColumn<std::optional<double>>("falta");
        QTest::addColumn<std::optional<double>>("margem");

        // dezembro is the year's last day, where the verdict is final; vespera falls one day short
        // of it and so must still give EmAndamento.
        const QDate dezembro(2022, 12, 31);
        const QDate vespera(2022, 12, 30);
        const std::optional<double> nada;
        // 25 % of 100.000,00 is a minimum of 25.000,00, so 24.990,00 applied leaves falta = 10,00
        // and no margem.
        QTest::newRow("24,99 % não cumpre") << 100000.0 << 25.0 << 24990.0 << dezembro << Situacao::NaoCumpre
                                           << std::optional<double>(10.0) << nada;
        // Reaching the minimum exactly counts as Cumpre, and the margin is then present with the
        // value zero rather than absent.
        QTest::newRow("25,00 % cumpre, sem margem") << 100000.0 << 25.0 << 25000.0 << dezembro << Situacao::Cumpre << nada
                                                    << std::optional<double>(0.0);
        QTest::newRow("69,99 % não cumpre") << 100000.0 << 70.0 << 69990.0 << dezembro << Situacao::NaoCumpre
                                           << std::optional<double>(10.0) << nada;
        QTest::newRow("70,00 % cumpre") << 100000.0 << 70.0 << 70000.0 << dezembro << Situacao::Cumpre << nada
                                        << std::optional<double>(0.0);
        // 24,99999 % prints as 25,00 %, but one cent is still missing
        QTest::newRow("um centavo abaixo") << 100000.0 << 25.0 << 24999.99 << dezembro << Situacao::NaoCumpre
                                           << std::optional<double>(0.01) << nada;
        // 90 % of 100.000,00 is 90.000,00, so 90.123,45 applied gives a margem of exactly 123,45.
        QTest::newRow("margem ao centavo") << 100000.0 << 90.0 << 90123.45 << dezembro << Situacao::Cumpre << nada
                                           << std::optional<double>(123.45);
        // 70 % of 98.765,43 is 69.135,801: the minimum 69.135,80
        QTest::newRow("mínimo arredondado, falta ao centavo") << 98765.43 << 70.0 << 69000.01 << dezembro
                                                              << Situacao::NaoCumpre << std::optional<double>(135.79) << nada;
        // Before 31/12 the verdict is EmAndamento whatever the amount, yet falta or margem is
        // still reported: 10,00 missing here, and 30.000 − 25.000 = 5.000 of margin in the next
        // row.
        QTest::newRow("antes de 31/12 abaixo") << 100000.0 << 25.0 << 24990.0 << vespera << Situacao::EmAndamento
                                               << std::optional<double>(10.0) << nada;
        QTest::newRow("antes de 31/12 acima") << 100000.0 << 25.0 << 30000.0 << QDate(2022, 6, 30)
                                              << Situacao::EmAndamento << nada << std::optional<double>(5000.0);
        // A base of zero, or one that rounds to zero cents (0,004), gives SemBase with neither
        // falta nor margem.
        QTest::newRow("base zero") << 0.0 << 25.0 << 1000.0 << dezembro << Situacao::SemBase << nada << nada;
        QTest::newRow("base abaixo de meio centavo") << 0.004 << 25.0 << 0.0 << dezembro << Situacao::SemBase << nada
                                                     << nada;
    }

    void avalia()
    {
        QFETCH(double, base);
        QFETCH(double, percentual);
        QFETCH(double, aplicado);
        QFETCH(QDate, fim);
        QFETCH(Situacao, situacao);
        QFETCH(std::optional<double>, falta);
        QFETCH(std::optional<double>, margem);

        // The minimum comes from valorMinimo, not from the table, so each row checks both the
        // rounding of the minimum and the comparison against it.
        const Veredito v = avaliaIndice(base, aplicado, valorMinimo(base, percentual), fim);
        QCOMPARE(v.situacao, situacao);
        // Presence is compared before the values, so an empty optional is never dereferenced
        // below.
        QCOMPARE(v.falta.has_value(), falta.has_value());
        QCOMPARE(v.margem.has_value(), margem.has_value());
        // to the cent: the amounts are exact two-decimal values, not merely close
        if (falta)
            QCOMPARE(qRound64(*v.falta * 100), qRound64(*falta * 100));
        if (margem)
            QCOMPARE(qRound64(*v.margem * 100), qRound64(*margem * 100));
        // Only SemBase carries an explanatory nota; every other situation must leave it empty.
        QCOMPARE(v.nota.isEmpty(), situacao != Situacao::SemBase);
    }

    void textos()
    {
        const QDate fim(2022, 12, 31);
        // Here the minimum (25) is passed directly rather than through valorMinimo, which isolates
        // the label that texto() gives each situation.
        QCOMPARE(avaliaIndice(100, 25, 25, fim).texto(), QStringLiteral("cumpre"));
        QCOMPARE(avaliaIndice(100, 24, 25, fim).texto(), QStringLiteral("não cumpre"));
        QCOMPARE(avaliaIndice(100, 24, 25, QDate(2022, 5, 31)).texto(), QStringLiteral("em andamento"));
        // SemBase has an empty label. Its explanation is in nota instead, with the period's end
        // written as dd/mm/aaaa.
        const Veredito semBase = avaliaIndice(0, 0, 0, QDate(2022, 1, 31));
        QCOMPARE(semBase.texto(), QString());
        QCOMPARE(semBase.nota, QStringLiteral("Sem base de cálculo até 31/01/2022: não há percentual a apurar."));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstVeredito)
#include "tst_veredito.moc"
