// Start-up of the data module: database, entity context and hand-over through the suite stand-in.
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConsulta.h"
#include "base/MensagensGravadas.h"
#include "suite/Tdm.h"
#include "support/BancoEmUso.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SuiteSubstitutaTeste.h"

#include <QDir>
#include <QtTest>
#include <memory>

using namespace ensino;
using namespace ensino::teste;

// initTestCase prepares one year database and one program folder. Each test then starts Tdm
// against them, and bancoNaoEncontrado switches the program folder for a while.
class TesteInicio : public QObject {
    Q_OBJECT
    PastaTeste pasta;

private Q_SLOTS:
    void initTestCase()
    {
        // The runtime folder is created with owner-only rights and set as XDG_RUNTIME_DIR before
        // any Tdm starts.
        const QString execucao = pasta.caminho(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(execucao));
        QVERIFY(QFile::setPermissions(execucao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execucao));
        // The hand-over settings are written through gravaPrivado with owner-only rights, and
        // ENSINO_HANDOVER_INI points at them.
        const QString segredos = pasta.caminho(QStringLiteral("handover.ini"));
        gravaPrivado(segredos, "[handover]\nChave=Q7$e\nChavePadrao=ABCD\nTextoVerificacao=ZXCVBN0987654321AS\n",
                     QFile::ReadOwner | QFile::WriteOwner);
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(segredos));

        const QString base = pasta.caminho(QStringLiteral("dados/"));
        QDir().mkpath(base + QStringLiteral("ARQ2022"));
        const auto p = criaBancoTeste(base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
        fb::Conexao c;
        c.conecta(p);
        // Version 15344 turns on the per-entity filter. The two rows, with DB 3 and DB 7, let a
        // test tell the chosen entity from the unfiltered first row.
        c.executa(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
        c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EMPRESA, DB) VALUES ('1', 'TRES', '2022', 1, 3)"));
        c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EMPRESA, DB) VALUES ('2', 'SETE', '2022', 1, 7)"));
        // The setup connection is closed before any Tdm opens the same file.
        c.desconecta();

        const QString programa = pasta.caminho(QStringLiteral("programa/"));
        QDir().mkpath(programa);
        QFile ini(programa + QStringLiteral("VEXA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");
        ini.close();
        definePastaPrograma(programa);
    }

    // "7" selects the row with DB 7. A value of only blanks means no base, so DB is -1 and the
    // unfiltered first row, TRES, is read.
    void baseDaEntidade_data()
    {
        QTest::addColumn<QString>("db");
        QTest::addColumn<int>("esperado");
        QTest::addColumn<QString>("entidade");
        QTest::newRow("base 7") << "7" << 7 << "SETE";
        QTest::newRow("só brancos: sem base") << "   " << -1 << "TRES";
    }
    void baseDaEntidade()
    {
        QFETCH(QString, db);
        QFETCH(int, esperado);
        QFETCH(QString, entidade);
        // Tdm is expected to take its login, user name, code and base from the arguments given to
        // this object.
        SuiteEmExecucao suite({QStringLiteral("--login"), QStringLiteral("MARIA"), QStringLiteral("--usuario"),
                               QStringLiteral("Maria Conceição"), QStringLiteral("--codigo"), QStringLiteral("42"),
                               QStringLiteral("--logado"), QStringLiteral("T"), QStringLiteral("--permissao"),
                               QStringLiteral("T"), QStringLiteral("--db"), db});
        QVERIFY(!suite.socket().isEmpty());
        MensagensGravadas msgs;
        Tdm dm(msgs);
        // Success means a true result and no recorded message.
        QVERIFY(dm.DataModuleCreate({QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok")}));
        QVERIFY(msgs.textos().isEmpty());
        QCOMPARE(dm.CADCLI->DB(), esperado);
        QCOMPARE(dm.CADCLI->CLNT1(), entidade);
        QCOMPARE(dm.getVEXA_Login(), QStringLiteral("MARIA"));
        QCOMPARE(dm.getVEXA_Usuario(), QStringLiteral("Maria Conceição"));
        QCOMPARE(dm.getVEXA_Codigo(), QStringLiteral("42"));
        // No company argument is given, so the company comes back empty even though the EMPRESA
        // column holds 1.
        QCOMPARE(dm.getVEXA_Empresa(), QString());
    }

    // "x1" is not a number: DataModuleCreate throws Erro, and its message quotes the bad text.
    void baseNaoNumerica()
    {
        SuiteEmExecucao suite({QStringLiteral("--logado"), QStringLiteral("T"), QStringLiteral("--permissao"),
                               QStringLiteral("T"), QStringLiteral("--db"), QStringLiteral("x1")});
        MensagensGravadas msgs;
        Tdm dm(msgs);
        try {
            dm.DataModuleCreate({QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok")});
            QFAIL("o número deveria ser recusado");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("\"x1\"")), qPrintable(e.mensagem()));
        }
    }

    // A lowercase "t" for --permissao is a refusal, while the other tests pass "T". The start
    // returns false, shows exactly one message and never sets a base.
    void recusaTerminaOInicio()
    {
        SuiteEmExecucao suite({QStringLiteral("--logado"), QStringLiteral("T"), QStringLiteral("--permissao"),
                               QStringLiteral("t")});
        MensagensGravadas msgs;
        Tdm dm(msgs);
        QVERIFY(!dm.DataModuleCreate({QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok")}));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!")});
        QCOMPARE(dm.CADCLI->DB(), -1);
    }

    // A database that is not there gets the suite's message; one that is there but does not open
    // says so instead. A second paragraph tells what happened to which file.
    void bancoNaoEncontrado_data()
    {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("detalhe");
        const QString naoEncontrada = QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
        const QString naoAberta = QStringLiteral("A Base de Dados do sistema não pôde ser aberta. O Sistema será finalizado.");
        QTest::newRow("arquivo ausente") << "ausente" << naoEncontrada << "O arquivo do banco de dados \"%1\" não existe.";
        QTest::newRow("arquivo vazio")
            << "vazio" << naoAberta << "O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.";
        QTest::newRow("em uso por outro programa")
            << "em uso" << naoAberta
            << "O banco de dados \"%1\" está em uso por outro programa (isql-fb (processo %2)). Sem servidor, o "
               "Firebird abre o arquivo em um único programa por vez: para usá-lo em mais de um programa ao mesmo "
               "tempo, acesse-o pelo servidor Firebird, na forma \"host:caminho\" (chave Servidor da seção VEXA do "
               "VEXA.INI).";
    }
    void bancoNaoEncontrado()
    {
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        QFETCH(QString, detalhe);
        // Each data row gets its own folder, named by the data tag, so the three cases never share
        // a database file.
        const QString outra = pasta.caminho(QStringLiteral("sem-banco-%1/").arg(QTest::currentDataTag()));
        const QString banco = outra + QStringLiteral("ARQ2022/VEXA2022.FDB");
        QVERIFY(QDir().mkpath(outra + QStringLiteral("ARQ2022")));
        // Keeps the other process holding the database open until the end of the test.
        std::unique_ptr<BancoEmUso> outroPrograma;
        if (situacao == QLatin1String("vazio")) {
            QFile vazio(banco);
            // Opening for writing creates a zero-byte file, which exists but is not a database.
            QVERIFY(vazio.open(QIODevice::WriteOnly));
        } else if (situacao == QLatin1String("em uso")) {
            criaBancoTeste(banco);
            outroPrograma = std::make_unique<BancoEmUso>(banco);
            QVERIFY2(outroPrograma->aberto(), qPrintable(outroPrograma->saida()));
        }
        QFile ini(outra + QStringLiteral("VEXA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + outra.toUtf8() + "\r\n");
        ini.close();
        // The folder is switched only for this Tdm and restored before the checks, so a failed
        // comparison does not leave later tests pointing at the wrong INI.
        definePastaPrograma(outra);
        MensagensGravadas msgs;
        Tdm dm(msgs);
        QVERIFY(!dm.DataModuleCreate({}));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa/")));
        QCOMPARE(msgs.mensagens().size(), 1);
        QCOMPARE(msgs.mensagens().first().titulo, QStringLiteral("Erro na Base de Dados"));
        // The text is the main message, a blank line, then the detail. The in-use detail receives
        // the path and then the other process's number; the other details receive only the path.
        QCOMPARE(msgs.mensagens().first().texto,
                 mensagem + QStringLiteral("\n\n")
                     + (outroPrograma ? detalhe.arg(banco).arg(outroPrograma->processo()) : detalhe.arg(banco)));
    }
};

QTEST_GUILESS_MAIN(TesteInicio)
#include "tst_inicio.moc"
