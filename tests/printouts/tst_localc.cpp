// A statement printed by a process whose locale is C (a server without pt_BR, a cron job) reads
// the Brazilian way: amounts 1.234,56 and dates dd/mm/aaaa, in the PDF and in the run's messages.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino1_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QGuiApplication>
#include <QtTest>
#include <clocale>

using namespace ensino;

// pasta holds the database and the PDF, and banco, set in initTestCase, is the database that both
// tests open.
class TesteLocalC : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    void initTestCase()
    {
        // the process really is not Brazilian
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
        // Creates the database, registers the entity and posts three journal entries.
        banco = pasta.caminho(QStringLiteral("c.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        // The entries run up to 10/03/2022, and the April test relies on that being the journal's
        // last date.
        teste::DiarioTeste(c)
            .lanca("2022-01-02", 1, "521110000", "30000000.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "26316458.94", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621320000", "0", "1234.56", {{"CODRE", "1112500101"}});
    }

    void pdfEmFormatoBrasileiro()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        const QString pdf = pasta.caminho(QStringLiteral("q1.pdf"));
        teste::SaidaPdfTeste saida(pdf);
        modulo.defineSaida(&saida);
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        const QString texto = teste::textoDoPdf(pdf);
        // 26.316.458,94 − 1.234,56 = 26.315.224,38. The second revenue prints negative, and every
        // amount carries thousand dots and a decimal comma.
        for (const char *esperado : {"30.000.000,00", "26.316.458,94", "-1.234,56", "26.315.224,38"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // Neither the C-locale form nor the ungrouped form of the amount may appear.
        QVERIFY(!texto.contains(QStringLiteral("26,316,458.94")));
        QVERIFY(!texto.contains(QStringLiteral("26316458.94")));
    }

    void mensagemDoDiarioComDataBrasileira()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        try {
            // April lies past the journal's last date, so imprime must raise Erro, with that date
            // in the message written as dd/mm/aaaa.
            modulo.imprime(QStringLiteral("01/04/2022"), QStringLiteral("30/04/2022"), QDate(2022, 4, 1),
                           QDate(2022, 4, 30), false);
            QFAIL("um diário que termina em março não alcança abril");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O diário só foi lançado até a data de 10/03/2022. "
                                                  "Modifique a data final até 10/03/2022"));
        }
    }
};

int main(int argc, char *argv[])
{
    // The locale of the process is C, whatever the test runner set.
    qputenv("LC_ALL", "C");
    // Removing these variables leaves LC_ALL=C as the only locale setting.
    for (const char *variavel : {"LANG", "LANGUAGE", "LC_NUMERIC", "LC_TIME", "LC_MONETARY"})
        qunsetenv(variavel);
    // Applies the environment's C locale to the C library before Qt starts.
    std::setlocale(LC_ALL, "");
    // The application is created only after the environment is fixed, so Qt also sees the C
    // locale.
    QGuiApplication app(argc, argv);
    TesteLocalC teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_localc.moc"
