// Runs that must end: a Firebird server that stops answering (before the connection, or in the
// middle of a statement) ends the run with a message within the configured time plus the few
// seconds of the cancel; SIGTERM or SIGINT end it within a second, with no file written, whether it
// runs a statement, waits for a stopped server or writes its files. The stopped server is a relay
// in front of the tests' server that keeps the connections and passes nothing more.
#include "support/AnoDemoTeste.h"
#include "support/AnoSuiteTeste.h"
#include "support/BancoTeste.h"
#include "support/ComandoEnsino.h"
#include "support/DiarioTeste.h"
#include "support/EsperaArquivo.h"
#include "support/PastaTeste.h"
#include "support/ServidorTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace ensino;

namespace {

QStringList temporarios(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A run of `ensino` and the time from `marco()` to its end.
struct Rodada {
    QProcess processo;
    QElapsedTimer relogio;

    explicit Rodada(const QStringList &argumentos)
    {
        teste::preparaEnsino(processo, argumentos);
        processo.start();
        relogio.start();
    }
    void marco() { relogio.restart(); }
    void sinal(int s)
    {
        marco();
        ::kill(pid_t(processo.processId()), s);
    }
    // Waits for the end: the execution, and the seconds since the mark.
    std::pair<teste::Execucao, double> fim()
    {
        const teste::Execucao e = teste::colhe(processo, 120000);
        return {e, relogio.elapsed() / 1000.0};
    }
};

} // namespace

class TesteInterrupcao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini;          // a demo year through the embedded engine, whose package takes seconds
    QString baseServidor; // a small year handed to the server
    const QByteArray pdfAnterior = "%PDF-1.4 anterior\n";

    static void lanca(fb::Conexao &c)
    {
        teste::DiarioTeste d(c);
        for (int mes = 1; mes <= 3; ++mes)
            for (int dia = 1; dia <= 28; ++dia)
                d.lanca(qPrintable(QStringLiteral("2022-%1-%2").arg(mes, 2, 10, QLatin1Char('0')).arg(dia, 2, 10, QLatin1Char('0'))),
                        10, "621200000", "0", "1000.50", {{"CODRE", "1113031101"}});
    }

    // The INI of the year on the server, reached through `servidor`, with a time limit of `segundos`.
    QString iniPeloServidor(const teste::ServidorCongelavel &servidor, int segundos) const
    {
        const QString programa = pasta.caminho(QStringLiteral("programa-%1/").arg(servidor.servidor().section(QLatin1Char('/'), 1)));
        const QByteArray texto = "[VEXA]\r\nAno=2022\r\nServidor=" + servidor.servidor().toUtf8()
            + "\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" + baseServidor.toUtf8() + "\r\n[ENSINOCORVEX]\r\nTEMPO_LIMITE="
            + QByteArray::number(segundos) + "\r\n";
        return teste::grava(programa + QStringLiteral("VEXA.INI"), texto) ? programa + QStringLiteral("VEXA.INI") : QString();
    }

    static QString interrompida(int sinal)
    {
        return QStringLiteral("Execução interrompida pelo sinal %1: o que ainda não estava gravado foi descartado.")
            .arg(sinal == SIGINT ? QStringLiteral("SIGINT") : QStringLiteral("SIGTERM"));
    }

    static QStringList pacote(const QString &ini, const QString &pdf, const QString &xlsx)
    {
        return {QStringLiteral("pacote"), QStringLiteral("--ini"), ini, QStringLiteral("--de"), QStringLiteral("01/01/2022"),
                QStringLiteral("--ate"), QStringLiteral("31/03/2022"), QStringLiteral("--pdf"), pdf, QStringLiteral("--xlsx"), xlsx};
    }

    QStringList quadro(const QString &ini, const QString &pdf) const
    {
        return {QStringLiteral("quadro"), QStringLiteral("1"), QStringLiteral("--ini"), ini, QStringLiteral("--de"),
                QStringLiteral("01/01/2022"), QStringLiteral("--ate"), QStringLiteral("31/03/2022"), QStringLiteral("--pdf"), pdf};
    }

private Q_SLOTS:
    void initTestCase()
    {
        db::demo::ResultadoDemo demo;
        TESTE_SEM_ERRO(demo = teste::criaAnoDemoMinimo(pasta.caminho(QStringLiteral("demo")), 100000));
        ini = demo.ini;
        if (teste::semServidor().isEmpty()) {
            baseServidor = pasta.caminho(QStringLiteral("servidor/"));
            teste::AnoSuiteTeste noServidor;
            TESTE_SEM_ERRO(noServidor = teste::criaAnoSuite(baseServidor, lanca));
            QVERIFY(teste::entregaAoServidor(baseServidor, noServidor.banco));
        }
    }

    // A server that takes the connection and never answers, or that stops answering in the middle of
    // the statement's run (the report module's connection, the third of the run, after some of its
    // messages): the run ends at the time limit (plus, in a statement, the cancel that the stopped
    // server never reads), saying so, and writes nothing.
    void servidorParado_data()
    {
        QTest::addColumn<int>("conexao"); // 0: stopped from the start
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<double>("maximo"); // seconds
        QTest::newRow("antes da conexão") << 0 << "a conexão ficou 3 s sem resposta e foi abandonada" << 3.0 + 8;
        QTest::newRow("no meio do cálculo") << 3 << "a operação ficou 3 s sem resposta e foi cancelada" << 3.0 + 3 + 8;
    }
    void servidorParado()
    {
        QFETCH(int, conexao);
        QFETCH(QString, mensagem);
        QFETCH(double, maximo);
        EXIGE_SERVIDOR_DE_TESTE();
        teste::ServidorCongelavel servidor;
        if (conexao == 0)
            servidor.congela();
        else
            servidor.congelaNo(conexao, 30);
        const QString pdf = pasta.caminho(QStringLiteral("parado-%1/q.pdf").arg(conexao));
        QVERIFY(teste::grava(pdf, pdfAnterior));
        Rodada r(quadro(iniPeloServidor(servidor, 3), pdf));
        const auto [e, segundos] = r.fim();
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(QStringLiteral("O servidor Firebird de \"%1:%2ARQ2022/VEXA2022.FDB\" parou de responder: ")
                                     .arg(servidor.servidor(), baseServidor)
                                 + mensagem),
                 qPrintable(e.erro));
        QVERIFY2(segundos >= 3 && segundos < maximo, qPrintable(QString::number(segundos)));
        QCOMPARE(teste::conteudo(pdf), pdfAnterior);
        QCOMPARE(temporarios(QFileInfo(pdf).path()), QStringList());
    }

    // SIGTERM or SIGINT, while the run computes or while it waits for a server that stopped
    // answering (before the connection, or in a statement): the run ends within a second with a
    // message and the signal's exit code, and the file from before keeps its bytes.
    void sinal_data()
    {
        QTest::addColumn<int>("sinal");
        QTest::addColumn<QString>("momento");
        QTest::newRow("SIGTERM durante o cálculo") << SIGTERM << "cálculo";
        QTest::newRow("SIGINT durante o cálculo") << SIGINT << "cálculo";
        QTest::newRow("SIGTERM esperando um servidor parado") << SIGTERM << "servidor parado";
        QTest::newRow("SIGINT esperando um servidor parado no meio") << SIGINT << "servidor parado no meio";
    }
    void sinal()
    {
        QFETCH(int, sinal);
        QFETCH(QString, momento);
        std::unique_ptr<teste::ServidorCongelavel> servidor;
        QString iniDaRodada = ini;
        if (momento.startsWith(QLatin1String("servidor parado"))) {
            EXIGE_SERVIDOR_DE_TESTE();
            servidor = std::make_unique<teste::ServidorCongelavel>();
            if (momento == QLatin1String("servidor parado"))
                servidor->congela();
            else
                servidor->congelaNo(3, 30);
            iniDaRodada = iniPeloServidor(*servidor, 600);
        }
        const QString pasta = this->pasta.caminho(QStringLiteral("sinal-%1/").arg(QString::number(qHash(QTest::currentDataTag()), 16)));
        const QString pdf = pasta + QStringLiteral("pacote.pdf");
        const QString xlsx = pasta + QStringLiteral("pacote.xlsx");
        QVERIFY(teste::grava(pdf, pdfAnterior));
        Rodada r(pacote(iniDaRodada, pdf, xlsx));
        if (servidor) {
            QElapsedTimer espera;
            espera.start();
            while (servidor->conexoes() < (momento == QLatin1String("servidor parado") ? 1 : 3) && espera.elapsed() < 60000)
                QTest::qWait(20);
            QTest::qWait(500); // inside the wait for the answer
        } else {
            QTest::qWait(1000); // the year opened, the statements running
        }
        QCOMPARE(r.processo.state(), QProcess::Running);
        r.sinal(sinal);
        const auto [e, segundos] = r.fim();
        QCOMPARE(e.codigo, 128 + sinal);
        QVERIFY2(e.erro.contains(interrompida(sinal)), qPrintable(e.erro));
        QVERIFY2(segundos < 2, qPrintable(QString::number(segundos)));
        QCOMPARE(teste::conteudo(pdf), pdfAnterior);
        QVERIFY(!QFileInfo::exists(xlsx));
        QCOMPARE(temporarios(pasta), QStringList());
    }

    // SIGTERM the moment the run starts writing its files (the run is stopped when its first
    // temporary file appears, then gets the signal): it either had put both files in place before
    // the signal, or it exits with the signal's code and neither changed. Never one of them, never
    // a part.
    void sinalAoGravar()
    {
        const QString pasta = this->pasta.caminho(QStringLiteral("sinal-ao-gravar/"));
        const QString pdf = pasta + QStringLiteral("pacote.pdf");
        const QString xlsx = pasta + QStringLiteral("pacote.xlsx");
        int interrompidas = 0;
        for (int vez = 0; vez < 5; ++vez) {
            QFile::remove(xlsx);
            QVERIFY(teste::grava(pdf, pdfAnterior));
            Rodada r(pacote(ini, pdf, xlsx));
            QVERIFY(teste::esperaEntrada(pasta, [](const QByteArray &nome) { return nome.startsWith(".pacote."); }, r.processo, 120000));
            ::kill(pid_t(r.processo.processId()), SIGSTOP);
            r.sinal(SIGTERM);
            ::kill(pid_t(r.processo.processId()), SIGCONT);
            const auto [e, segundos] = r.fim();
            QVERIFY2(segundos < 2, qPrintable(QString::number(segundos)));
            if (e.codigo == 0) {
                QVERIFY(teste::conteudo(pdf).startsWith("%PDF-") && teste::conteudo(pdf).trimmed().endsWith("%%EOF"));
                QVERIFY(teste::conteudo(xlsx).startsWith("PK"));
            } else {
                QCOMPARE(e.codigo, 128 + SIGTERM);
                QVERIFY2(e.erro.contains(interrompida(SIGTERM)), qPrintable(e.erro));
                QCOMPARE(teste::conteudo(pdf), pdfAnterior);
                QVERIFY(!QFileInfo::exists(xlsx));
                ++interrompidas;
            }
            QCOMPARE(temporarios(pasta), QStringList());
        }
        QVERIFY(interrompidas > 0);
    }
};

QTEST_GUILESS_MAIN(TesteInterrupcao)
#include "tst_interrupcao.moc"
