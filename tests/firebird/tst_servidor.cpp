// The same database through the Firebird server on 127.0.0.1 ("host:path"); a connection that fails
// fails the test with its message (TESTE_SEM_ERRO), it does not end the test program.
// Needs the server started by scripts/firebird-servidor.sh; CI sets ENSINO_EXIGE_SERVIDOR=1 so a
// missing server fails instead of skipping.
#include "files/ArquivoPrivado.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/ServidorTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ensino;

// A database is built and filled through the embedded engine, then handed to the server. Every
// slot reaches it with "host:path" parameters or through the INI read by ConexaoBeforeConnect.
class TesteServidor : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // The test folder, ending in "/", so that base + "ARQ2022/…" forms a path. It is also the
    // Caminho_Base_Dados written to the INI.
    QString base;

private Q_SLOTS:
    void initTestCase()
    {
        EXIGE_SERVIDOR_DE_TESTE();

        // The ARQ2022/VEXA2022.FDB layout is what ConexaoBeforeConnect is expected to derive from
        // Ano=2022 in iniComServidor.
        base = pasta.caminho(QStringLiteral("servidor/"));
        QDir().mkpath(base + QStringLiteral("ARQ2022"));
        // Filled by local path, without a host. The connection lives only inside this block.
        TESTE_SEM_ERRO({
            teste::criaBancoTeste(base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
            fb::Conexao c;
            c.conecta(teste::parametrosTeste(base + QStringLiteral("ARQ2022/VEXA2022.FDB")));
            c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', ?)"),
                      {QStringLiteral("Recursos Próprios — €")});
            c.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI) VALUES "
                                     "(1, '2022-01-05', 10, '621200000', 0, 1234567.89)"));
        });
        // Runs after the block, so the embedded connection has already gone out of scope when the
        // file is handed to the server.
        QVERIFY(teste::entregaAoServidor(base, base + QStringLiteral("ARQ2022/VEXA2022.FDB")));
    }

    void consultaPeloServidor()
    {
        fb::ParametrosConexao p = teste::parametrosTeste(QStringLiteral("127.0.0.1:") + base
                                                         + QStringLiteral("ARQ2022/VEXA2022.FDB"));
        fb::Conexao c;
        TESTE_SEM_ERRO(c.conecta(p));
        // CONDIA_TCE holds the one row from initTestCase: 1234567.89 − 0 gives 1234567.89. texto()
        // must render the NUMERIC with its two decimals.
        auto q = c.consulta(QStringLiteral("SELECT F.FONGRUPODESC, (SELECT CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) "
                                           "FROM CONDIA_TCE P) AS ACUMULADO FROM FONGRUPO F"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("FONGRUPODESC")), QStringLiteral("Recursos Próprios — €"));
        QCOMPARE(q.texto(QStringLiteral("ACUMULADO")), QStringLiteral("1234567.89"));
    }

    void iniComServidor()
    {
        const QString programa = pasta.caminho(QStringLiteral("programa/"));
        QDir().mkpath(programa);
        QFile ini(programa + QStringLiteral("VEXA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[VEXA]\r\nAno=2022\r\nServidor=127.0.0.1\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" + base.toUtf8()
                  + "\r\n");
        ini.close();
        // Must come before ConexaoBeforeConnect, which reads VEXA.INI from this folder. Expected:
        // Servidor + ":" + Caminho_Base_Dados + "ARQ2022/VEXA2022.FDB".
        definePastaPrograma(programa);
        fb::ParametrosConexao p;
        TESTE_SEM_ERRO(p = ConexaoBeforeConnect());
        QCOMPARE(p.banco, QStringLiteral("127.0.0.1:") + base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
        fb::Conexao c;
        TESTE_SEM_ERRO(c.conecta(p));
        QVERIFY(c.conectada());
    }

    // Failures through the server, told in Portuguese; the password never in the message.
    void falhasPeloServidor_data()
    {
        // %1 in banco is filled with base. In mensagem, %1 becomes the full connection string and
        // %2 the path of the private file where the Senha key lives.
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("senha errada")
            << "127.0.0.1:%1ARQ2022/VEXA2022.FDB" << "errada"
            << "O banco de dados \"%1\" recusou o acesso: o usuário KTQVEXA8 ou a senha não conferem (a senha é a chave "
               "Senha da seção [banco] de \"%2\").";
        // ARQ2031 was never created, so the server finds no file.
        QTest::newRow("arquivo ausente no servidor") << "127.0.0.1:%1ARQ2031/VEXA2031.FDB" << "trub"
                                                     << "O arquivo do banco de dados \"%1\" não existe.";
        // The host/port form that, as the row name says, targets a port where no server listens.
        QTest::newRow("nenhum servidor na porta")
            << "127.0.0.1/3059:%1ARQ2022/VEXA2022.FDB" << "trub"
            << "O servidor Firebird de \"%1\" não respondeu: verifique se ele está em execução e se a máquina é "
               "alcançável pela rede.";
    }
    void falhasPeloServidor()
    {
        QFETCH(QString, banco);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        fb::ParametrosConexao p = teste::parametrosTeste(banco.arg(base));
        p.senha = senha;
        fb::Conexao c;
        try {
            c.conecta(p);
            QFAIL("a conexão deveria ser recusada");
        } catch (const Erro &e) {
            // The two markers are swapped by replace: %1 for p.banco, %2 for
            // caminhoArquivoPrivado().
            QCOMPARE(e.mensagem(), QString(mensagem).replace(QStringLiteral("%1"), p.banco)
                                       .replace(QStringLiteral("%2"), caminhoArquivoPrivado()));
            // "errada" is the first row's password; the other rows use "trub", so this check
            // matters for that row.
            QVERIFY2(!e.mensagem().contains(QStringLiteral("errada")), "a senha não pode aparecer na mensagem");
        }
    }
};

QTEST_GUILESS_MAIN(TesteServidor)
#include "tst_servidor.moc"
