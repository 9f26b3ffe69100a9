// Where the suite configuration lives and how the year database path is built from it.
#include "suite/ArquivoIni.h"
#include "suite/ConfiguracaoSuite.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ensino;

// Each test writes VEXA.INI into a program folder that init() empties and registers again before
// every test.
class TesteConfiguracao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;

    // Ends in "/" because callers join file names straight onto it.
    QString programa() const { return pasta.caminho(QStringLiteral("programa/")); }
    // Writes the raw bytes over any existing file, into the program folder unless another folder
    // is given. The folder must end in a separator, because the name is appended as-is.
    void escreveIni(const QByteArray &conteudo, const QString &pastaIni = {})
    {
        const QString destino = pastaIni.isEmpty() ? programa() : pastaIni;
        QDir().mkpath(destino);
        QFile f(destino + QStringLiteral("VEXA.INI"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the INI");
        f.write(conteudo);
    }

private Q_SLOTS:
    // Runs before each test. It clears APPDATA so that the per-user copy of the INI is used only
    // by tests that set it again.
    void init()
    {
        QDir(programa()).removeRecursively();
        QDir().mkpath(programa());
        definePastaPrograma(programa());
        qunsetenv("APPDATA");
    }

    // Server paths get a "srv:" prefix. Only the exact "LINUX" keeps "/", while lowercase "linux"
    // or no value uses "\". With a server, D uses Diretorio_Servidor and has no prefix. A missing
    // Ano gives "ARQ", and an unknown type gives an empty string. Example: /dados/ + Ano 2022 +
    // srv + LINUX gives "srv:/dados/ARQ2022/".
    void caminhos_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("servidor LINUX, B")
            << QByteArray("[VEXA]\r\nAno=2022\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/\r\n")
            << "B" << "srv:/dados/ARQ2022/";
        QTest::newRow("servidor linux minúsculo usa \\")
            << QByteArray("[VEXA]\r\nAno=2022\r\nServidor=srv\r\nSO_Servidor=linux\r\nCaminho_Base_Dados=C:\\VEXA_8\\\r\n")
            << "B" << "srv:C:\\VEXA_8\\ARQ2022\\";
        QTest::newRow("servidor Windows por omissão")
            << QByteArray("[VEXA]\r\nAno=2022\r\nServidor=srv\r\nCaminho_Base_Dados=C:\\VEXA_8\\\r\n") << "b"
            << "srv:C:\\VEXA_8\\ARQ2022\\";
        QTest::newRow("servidor, D é a pasta da estação")
            << QByteArray("[VEXA]\r\nAno=2022\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/\r\n"
                          "Diretorio_Servidor=/mnt/vexa/\r\n")
            << "D" << "/mnt/vexa/ARQ2022/";
        QTest::newRow("sem servidor, B")
            << QByteArray("[VEXA]\r\nAno=2023\r\nCaminho_Base_Dados=/srv/vexa/\r\n") << "B" << "/srv/vexa/ARQ2023/";
        QTest::newRow("sem servidor, d minúsculo")
            << QByteArray("[VEXA]\r\nAno=2023\r\nCaminho_Base_Dados=/srv/vexa/\r\n") << "d" << "/srv/vexa/ARQ2023/";
        QTest::newRow("sem Ano") << QByteArray("[VEXA]\r\nCaminho_Base_Dados=/srv/vexa/\r\n") << "B" << "/srv/vexa/ARQ/";
        QTest::newRow("tipo desconhecido") << QByteArray("[VEXA]\r\nAno=2023\r\n") << "X" << "";
    }
    void caminhos()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, tipo);
        QFETCH(QString, esperado);
        escreveIni(ini);
        QCOMPARE(RetornaDiretorio(tipo), esperado);
    }

    // With no Ano, the database is looked for as ARQ/VEXA2005.FDB under Caminho_Base_Dados.
    void semAnoAbreVexa2005()
    {
        const QString base = pasta.caminho(QStringLiteral("base2005/"));
        QDir().mkpath(base + QStringLiteral("ARQ"));
        teste::criaBancoTeste(base + QStringLiteral("ARQ/VEXA2005.FDB"));
        escreveIni("[VEXA]\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");
        QCOMPARE(ConexaoBeforeConnect().banco, base + QStringLiteral("ARQ/VEXA2005.FDB"));
    }

    // TestaBaseDados reports a missing file as false. ConexaoBeforeConnect throws
    // ErroBaseNaoEncontrada with a fixed message, and the type's static title is "Erro na Base de
    // Dados".
    void bancoNaoEncontrado()
    {
        escreveIni("[VEXA]\r\nAno=2031\r\nCaminho_Base_Dados=" + pasta.caminho(QStringLiteral("nada/")).toUtf8() + "\r\n");
        QVERIFY(!TestaBaseDados(QStringLiteral("VEXA2031.FDB"), QStringLiteral("D")));
        try {
            ConexaoBeforeConnect();
            QFAIL("deveria faltar o banco");
        } catch (const ErroBaseNaoEncontrada &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
            QCOMPARE(ErroBaseNaoEncontrada::titulo(), QStringLiteral("Erro na Base de Dados"));
        }
    }

    // A non-numeric Ano must fail with a general Erro that names the problem. The first handler
    // turns an ErroBaseNaoEncontrada into a test failure instead of letting it pass.
    void anoNaoNumerico()
    {
        escreveIni("[VEXA]\r\nAno=20x2\r\n");
        try {
            ConexaoBeforeConnect();
            QFAIL("o ano deveria ser recusado");
        } catch (const ErroBaseNaoEncontrada &) {
            QFAIL("o ano não numérico tem mensagem própria");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("não é um número")), qPrintable(e.mensagem()));
        }
    }

    // With TERMINAL_SERVICES=S and APPDATA set, the INI is copied into a per-user folder under
    // APPDATA. From then on, reads and writes use that copy.
    void copiaPorUsuario()
    {
        const QString appData = pasta.caminho(QStringLiteral("appdata"));
        qputenv("APPDATA", appData.toUtf8());
        escreveIni("[VEXA]\r\nTERMINAL_SERVICES=S\r\nAno=2022\r\n");
        const QString doUsuario = appData + QStringLiteral("/Marovent/VEXA_8/");
        QCOMPARE(DiretorioIni(QStringLiteral("VEXA.INI")), doUsuario);
        QVERIFY(QFile::exists(doUsuario + QStringLiteral("VEXA.INI")));
        // later edits of the program folder's copy are not seen
        escreveIni("[VEXA]\r\nTERMINAL_SERVICES=S\r\nAno=2030\r\n");
        // The program folder's copy now says 2030, but the user's copy still gives 2022.
        QCOMPARE(ArquivoIni(caminhoIniSuite()).le(QStringLiteral("VEXA"), QStringLiteral("Ano")), QStringLiteral("2022"));
        // a key written goes to the user's copy
        ArquivoIni(caminhoIniSuite()).grava(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2"), QStringLiteral("C"));
        // The key was written only to the user's copy, so the program folder's INI has no such
        // key.
        QCOMPARE(ArquivoIni(programa() + QStringLiteral("VEXA.INI")).le(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2")),
                 QString());
    }

    void copiaPorUsuarioImpossivel()
    {
        // no %APPDATA%: the per-user folder is empty and the program folder is used
        escreveIni("[VEXA]\r\nTERMINAL_SERVICES=S\r\n");
        QCOMPARE(DiretorioIni(QStringLiteral("VEXA.INI")), programa());
        // a per-user folder that cannot be created
        const QString arquivo = pasta.caminho(QStringLiteral("arquivo-comum"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("APPDATA", arquivo.toUtf8());
        QCOMPARE(DiretorioIni(QStringLiteral("VEXA.INI")), programa());
    }

    // Lowercase section and key names are accepted. The returned parameters also carry a fixed
    // user, character set and dialect 3.
    void bancoAbertoComOAnoDoIni()
    {
        const QString base = pasta.caminho(QStringLiteral("base/"));
        QDir().mkpath(base + QStringLiteral("ARQ2022"));
        teste::criaBancoTeste(base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
        escreveIni("[vexa]\r\nano=2022\r\ncaminho_base_dados=" + base.toUtf8() + "\r\n");
        QVERIFY(TestaBaseDados(QStringLiteral("VEXA2022.FDB"), QStringLiteral("D")));
        const fb::ParametrosConexao p = ConexaoBeforeConnect();
        QCOMPARE(p.banco, base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
        QCOMPARE(p.usuario, QStringLiteral("KTQVEXA8"));
        QCOMPARE(p.conjuntoCaracteres, QStringLiteral("WIN1252"));
        QCOMPARE(p.dialeto, 3);
    }
};

QTEST_GUILESS_MAIN(TesteConfiguracao)
#include "tst_configuracao.moc"
