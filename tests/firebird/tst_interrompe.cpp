// Stopping the work of a connection from another thread: the statement running is stopped by the
// engine, and every statement started afterwards is refused.
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace ensino;

namespace {
const QString kRecusa = QStringLiteral("A operação no banco de dados foi cancelada.");
}

class TesteInterrompe : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::ParametrosConexao params;

private Q_SLOTS:
    void initTestCase()
    {
        params = teste::criaBancoTeste(pasta.caminho(QStringLiteral("interrompe.fdb")));
    }

    // A cross join the engine would count for hours, stopped while it runs.
    void paraOComandoEmExecucao()
    {
        fb::Conexao c;
        c.conecta(params);
        std::atomic<bool> terminou{false};
        QString erro;
        std::thread consulta([&] {
            try {
                auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, "
                                                   "RDB$FIELDS D"));
                q.proxima();
            } catch (const fb::ErroBanco &e) {
                erro = e.mensagem();
            }
            terminou = true;
        });
        QTest::qWait(500); // the count is under way
        QVERIFY(!terminou);
        c.interrompe();
        consulta.join();
        QVERIFY(!erro.isEmpty());
        QVERIFY2(erro != kRecusa, "the count was never started");
    }

    void recusaOsComandosSeguintes()
    {
        fb::Conexao c;
        c.conecta(params);
        c.interrompe();
        for (int i = 0; i < 2; ++i) {
            try {
                c.consulta(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"));
                QFAIL("consulta depois da interrupção");
            } catch (const fb::ErroBanco &e) {
                QCOMPARE(e.mensagem(), kRecusa);
            }
        }
        // opened again, the connection works
        c.conecta(params);
        auto q = c.consulta(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"));
        QVERIFY(q.proxima());
    }
};

QTEST_GUILESS_MAIN(TesteInterrompe)
#include "tst_interrompe.moc"
