// A database that does not answer in time. A statement past the time limit is cancelled through the
// engine and fails saying so (the connection then works again); a server that stopped answering (a
// relay in front of the tests' server that keeps the connection and passes nothing more) ends the
// connect, and a statement, within the limit plus the few seconds the cancel takes.
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/ServidorTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

using namespace ensino;

namespace {

const QString kCruzamento = QStringLiteral("SELECT COUNT(*) AS N FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D");
const QString kChave = QStringLiteral("(chave TEMPO_LIMITE da seção ENSINOCORVEX do VEXA.INI).");

// Runs `f`, which must fail with ErroBanco; its message, and the seconds it took.
template <typename F>
std::pair<QString, double> falha(F f)
{
    QElapsedTimer relogio;
    relogio.start();
    try {
        f();
    } catch (const fb::ErroBanco &e) {
        return {e.causa() == fb::CausaErroBanco::SemResposta ? e.mensagem() : QStringLiteral("outra causa: ") + e.mensagem(),
                relogio.elapsed() / 1000.0};
    }
    return {QStringLiteral("não falhou"), relogio.elapsed() / 1000.0};
}

} // namespace

class TesteTempoLimite : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString bancoNoServidor;

    // A database handed to the server, made at the first test that asks for it.
    bool bancoEntregue()
    {
        if (!bancoNoServidor.isEmpty())
            return true;
        const QString base = pasta.caminho(QStringLiteral("servidor/"));
        bancoNoServidor = base + QStringLiteral("ANO.FDB");
        if (!QDir().mkpath(base))
            return false;
        teste::criaBancoTeste(bancoNoServidor);
        return teste::entregaAoServidor(base, bancoNoServidor);
    }

private Q_SLOTS:
    // The embedded engine stops the statement when asked: only the statement, the connection stays.
    void comandoLongoNoMotorEmbutido()
    {
        fb::ParametrosConexao p = teste::criaBancoTeste(pasta.caminho(QStringLiteral("embutido.fdb")));
        p.tempoLimite = 1;
        fb::Conexao c;
        TESTE_SEM_ERRO(c.conecta(p));
        const auto [mensagem, segundos] = falha([&] { c.consulta(kCruzamento).proxima(); });
        QCOMPARE(mensagem, QStringLiteral("O banco de dados \"%1\" não respondeu em 1 s: a operação foi cancelada ").arg(p.banco)
                               + kChave);
        QVERIFY2(segundos >= 1 && segundos < 10, qPrintable(QString::number(segundos)));
        auto q = c.consulta(QStringLiteral("SELECT 1 AS UM FROM RDB$DATABASE"));
        QVERIFY(q.proxima());
        QCOMPARE(q.valor(QStringLiteral("UM")).toInt(), 1);
    }

    // A server that accepts the connection and never answers: the connect gives up at the limit.
    void servidorQueNaoAtende()
    {
        EXIGE_SERVIDOR_DE_TESTE();
        QVERIFY(bancoEntregue());
        teste::ServidorCongelavel servidor;
        servidor.congela();
        fb::ParametrosConexao p = teste::parametrosTeste(servidor.servidor() + QLatin1Char(':') + bancoNoServidor);
        p.tempoLimite = 2;
        fb::Conexao c;
        const auto [mensagem, segundos] = falha([&] { c.conecta(p); });
        QCOMPARE(mensagem, QStringLiteral("O servidor Firebird de \"%1\" parou de responder: a conexão ficou 2 s sem resposta "
                                          "e foi abandonada ")
                               .arg(p.banco)
                           + kChave);
        QVERIFY2(segundos >= 2 && segundos < 8, qPrintable(QString::number(segundos)));
        QCOMPARE(servidor.conexoes(), 1);
    }

    // A server that stops answering in the middle of the work: the statement waiting for it ends.
    void servidorQueParaNoMeio()
    {
        EXIGE_SERVIDOR_DE_TESTE();
        QVERIFY(bancoEntregue());
        teste::ServidorCongelavel servidor;
        fb::ParametrosConexao p = teste::parametrosTeste(servidor.servidor() + QLatin1Char(':') + bancoNoServidor);
        p.tempoLimite = 2;
        fb::Conexao c;
        TESTE_SEM_ERRO(c.conecta(p));
        TESTE_SEM_ERRO(QVERIFY(c.consulta(QStringLiteral("SELECT 1 AS UM FROM RDB$DATABASE")).proxima()));
        servidor.congela();
        const auto [mensagem, segundos] = falha([&] { c.consulta(QStringLiteral("SELECT 2 AS DOIS FROM RDB$DATABASE")).proxima(); });
        QCOMPARE(mensagem, QStringLiteral("O servidor Firebird de \"%1\" parou de responder: a operação ficou 2 s sem resposta "
                                          "e foi cancelada ")
                               .arg(p.banco)
                           + kChave);
        // the limit, then the cancel that the stopped server never reads, then the connection closed
        QVERIFY2(segundos >= 2 && segundos < 12, qPrintable(QString::number(segundos)));
        c.desconecta(); // on a connection already closed: at once
    }
};

QTEST_GUILESS_MAIN(TesteTempoLimite)
#include "tst_tempolimite.moc"
