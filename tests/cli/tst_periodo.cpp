// Every subcommand that takes a period refuses, before it connects, a start after the end and any
// date outside the financial year of the database named by the INI: the message names the option,
// the exit code is 1 and nothing is written. The INI names a database that does not exist, so any
// answer other than the refusal would be the connection's.
#include "support/ComandoEnsino.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;

class TestePeriodo : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini;

private Q_SLOTS:
    void initTestCase()
    {
        ini = pasta.caminho(QStringLiteral("VEXA.INI"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + pasta.caminho(QStringLiteral("nada/")).toUtf8() + "\r\n");
    }

    void recusado_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensagem");
        const QString fora = QStringLiteral(" está fora do exercício de 2022, o da base de dados (01/01/2022 a 31/12/2022).");
        const QString pdf = pasta.caminho(QStringLiteral("saida.pdf"));
        const struct {
            const char *nome;
            QStringList antes, depois;
        } comandos[] = {
            {"quadro", {"quadro", "8"}, {"--pdf", pdf}},
            {"pacote", {"pacote"}, {"--pdf", pdf}},
            {"origem", {"origem"}, {"--quadro", "1", "--linha", "SEQ=4", "--coluna", "ACUMULADO"}},
            {"consulta", {"consulta"}, {"--conta", "6221"}},
        };
        const struct {
            const char *caso, *de, *ate;
            QString mensagem;
        } periodos[] = {
            {"invertido", "31/03/2022", "01/01/2022", "--de: 31/03/2022 é posterior ao fim do período (--ate: 01/01/2022)."},
            {"início no ano anterior", "31/12/2021", "31/03/2022", "--de: 31/12/2021" + fora},
            {"fim no ano seguinte", "01/01/2022", "01/01/2023", "--ate: 01/01/2023" + fora},
            {"ambos fora", "01/01/2021", "31/12/2023", "--de: 01/01/2021" + fora + "\n--ate: 31/12/2023" + fora},
        };
        for (const auto &c : comandos)
            for (const auto &p : periodos)
                QTest::addRow("%s, %s", c.nome, p.caso)
                    << c.antes + QStringList{"--ini", ini, "--de", p.de, "--ate", p.ate} + c.depois << p.mensagem;
        QTest::newRow("indices, fim no ano seguinte")
            << QStringList{"indices", "--ini", ini, "--ate", "31/01/2023", "--pdf", pdf} << "--ate: 31/01/2023" + fora;
        QTest::newRow("indices, fim no ano anterior")
            << QStringList{"indices", "--ini", ini, "--ate", "31/12/2021", "--pdf", pdf} << "--ate: 31/12/2021" + fora;
    }
    void recusado()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensagem);
        const teste::Execucao e = teste::rodaEnsino(argumentos);
        QCOMPARE(e.codigo, 1);
        QCOMPARE(e.erro, mensagem + QLatin1Char('\n'));
        QCOMPARE(e.saida, QString());
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("saida.pdf"))));
    }

    // A period within the year passes the check and goes on to connect (here, to a missing database).
    void aceito()
    {
        const teste::Execucao e = teste::rodaEnsino({"quadro", "8", "--ini", ini, "--de", "01/01/2022", "--ate", "31/12/2022"});
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(QStringLiteral("Base de Dados")), qPrintable(e.erro));
    }
};

QTEST_MAIN(TestePeriodo)
#include "tst_periodo.moc"
