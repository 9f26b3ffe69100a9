// A collector that answers "200 OK" and never stops sending the body: the client drops the answer
// and cuts it off, so it runs within a memory limit. The client runs in a child process (this same
// program, ENSINO_RESPOSTA_SEM_FIM set to the collector's address) whose address space is limited
// to what it had plus 512 MB: a client that kept the answer would break that limit within a second
// or two and die.
#include "analytics/TGoogleAnalyticsInvoker.h"
#include "support/ColetorTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

using namespace ensino;

namespace {

constexpr char kVariavel[] = "ENSINO_RESPOSTA_SEM_FIM";
constexpr int kSegundosNoFilho = 3;

// The child: one request to the collector, the answer flowing for a few seconds, then the end.
int clienteNoFilho(int argc, char *argv[])
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 3;
    const rlim_t atual = rlim_t(statm.readAll().split(' ').value(0).toLongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
    const rlimit limite{atual + (512u << 20), atual + (512u << 20)};
    if (::setrlimit(RLIMIT_AS, &limite) != 0)
        return 4;
    QCoreApplication app(argc, argv);
    {
        TGoogleAnalyticsInvoker invocador([] { return true; });
        invocador.executa(QNetworkRequest(QUrl(qEnvironmentVariable(kVariavel) + QStringLiteral("/g/collect?v=2"))));
        QTimer::singleShot(kSegundosNoFilho * 1000, &app, &QCoreApplication::quit);
        app.exec();
    }
    return 0;
}

} // namespace

class TesteRespostaSemFim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void respostaDescartada()
    {
        teste::ColetorTeste coletor(teste::ColetorTeste::Resposta::SemFim);
        QProcess filho;
        filho.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(kVariavel), coletor.endereco());
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::ForwardedChannels);
        filho.start();
        QVERIFY(filho.waitForStarted());
        QVERIFY(coletor.aguarda(1));
        // the collector keeps sending while the child runs
        const QDeadlineTimer prazo(60'000);
        while (filho.state() != QProcess::NotRunning && !prazo.hasExpired())
            coletor.espera(50);
        QCOMPARE(filho.state(), QProcess::NotRunning);
        QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
        QCOMPARE(filho.exitCode(), 0);
        // the client closed the connection after a few KB, not after the collector stopped
        QCOMPARE(coletor.fechadas(), 1);
        QVERIFY2(coletor.enviados() < 64 * 1024 * 1024, qPrintable(QString::number(coletor.enviados())));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kVariavel))
        return clienteNoFilho(argc, argv);
    QCoreApplication app(argc, argv);
    TesteRespostaSemFim teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_respostasemfim.moc"
