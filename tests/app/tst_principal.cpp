// The main window: command-line check, caption with the program file's date, status bar, menu
// captions and the dialogs they open, "&Demonstrativos" (repair when needed, one statement list) and
// the close button.
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/AcaoModal.h"
#include "dialogs/TFrmConsultaContas.h"
#include "dialogs/TFrmIndicesEducacao.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TfrmParamentros.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/Funcoes.h"
#include "base/MensagensGravadas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/EsperasContadas.h"
#include "support/PastaTeste.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

using namespace ensino;

namespace {
// The second argument must be exactly lowercase "ok" for the window to start (see argumento1's
// rows), and the fourth is the user shown as "Usuário: Maria" in status panel 2.
const QStringList linhaDeComando{QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok"), QStringLiteral("x"),
                                 QStringLiteral("Maria")};
} // namespace

// The slots share one test database, one program folder and one message recorder, so what a slot
// writes to the database is seen by every slot after it.
class TestePrincipal : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Opened once in initTestCase and handed to every window built in the slots; a slot that
    // changes a shared row has to put it back.
    fb::Conexao conexao;
    // Holds the messages the window would have shown, so the tests can count them and read their
    // text, title and icon.
    MensagensGravadas mensagens;

private Q_SLOTS:
    void initTestCase()
    {
        // The database file lives in the test's temporary folder, so each run starts from an empty
        // year.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        // This row's CLNT1 is the entity name that aoMostrar expects in status panel 1.
        conexao.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EMPRESA) VALUES ('1', "
                                       "'PREFEITURA MUNICIPAL DE SÃO TESTE', '2022', 1)"));
        conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO) VALUES (1, 'PREFEITURA', '2022-03-31')"));
        // This account is the one demonstrativos expects the repair to write into
        // CONDIA_TCE.CONTA.
        conexao.executa(QStringLiteral("INSERT INTO DESCON (CONTA) VALUES ('1111100010')"));
        // The only journal entry of the year; after the first press of "&Demonstrativos", its
        // CONTA is expected to read 1111100010.
        teste::DiarioTeste(conexao).lanca("2022-01-10", 1, "111111901", "10", "0",
                                          {{"UG", 1}, {"CONTA_XML", "111110001"}, {"DVCONTA_XML", "0"}});
        // The folder has to exist before aoMostrar writes the program file into it, since the
        // caption's date comes from that file.
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
    }

    // A fresh recorder before each test function and each data row, so checks such as size() == 1
    // see only that row's messages.
    void init() { mensagens = MensagensGravadas(); }

    void argumento1_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("aceita");
        // Only the last row is accepted: a missing argument, uppercase "OK", or "ok" in the third
        // position are all refused.
        QTest::newRow("sem argumentos") << QStringList{QStringLiteral("EnsinoCorvex2022")} << false;
        QTest::newRow("OK maiúsculo") << QStringList{QStringLiteral("EnsinoCorvex2022"), QStringLiteral("OK")} << false;
        QTest::newRow("ok no argumento 2") << QStringList{QStringLiteral("EnsinoCorvex2022"), QStringLiteral("x"),
                                                          QStringLiteral("ok")}
                                           << false;
        QTest::newRow("ok") << linhaDeComando << true;
    }
    void argumento1()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, aceita);
        TFrmPrincipalEnsino janela(conexao, mensagens, argumentos);
        // FormCreate's result is the accept/refuse verdict; on refusal the window records a
        // message rather than throwing.
        QCOMPARE(janela.FormCreate(), aceita);
        if (aceita) {
            QVERIFY(mensagens.mensagens().isEmpty());
            return;
        }
        // A refusal yields exactly one message: an error titled "Atenção".
        QCOMPARE(mensagens.mensagens().size(), 1);
        const auto &m = mensagens.mensagens().first();
        QCOMPARE(m.texto, QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !"));
        QCOMPARE(m.titulo, QStringLiteral("Atenção"));
        QCOMPARE(m.icone, IconeMensagem::Erro);
    }

    // At the window's first size, the status panels keep at least their design widths and show
    // their whole texts, with short names and with long ones.
    void paineisMostramOTextoInteiro_data()
    {
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QString>("usuario");
        QTest::newRow("nomes curtos") << "PREFEITURA MUNICIPAL DE SÃO TESTE" << "Maria";
        QTest::newRow("nomes longos") << "PREFEITURA MUNICIPAL DE SANTA AURORA DO PARANAPANEMA"
                                      << "Usuário Demonstração";
    }
    void paineisMostramOTextoInteiro()
    {
        QFETCH(QString, entidade);
        QFETCH(QString, usuario);
        // The name is set before the window is built and shown, so the window reads the row under
        // test.
        conexao.executa(QStringLiteral("UPDATE CADCLI SET CLNT1 = ?"), {entidade});
        // The third argument is left empty; the user comes from the fourth.
        TFrmPrincipalEnsino janela(conexao, mensagens, {linhaDeComando[0], linhaDeComando[1], {}, usuario});
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // The original name is restored as soon as the window is exposed, because later slots
        // expect it on the shared connection.
        conexao.executa(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE SÃO TESTE'"));
        QCOMPARE(janela.paineis[1]->text(), entidade);
        // These are the design widths of status panels 0 to 4, in that order.
        const QList<int> larguras = {127, 300, 150, 120, 50};
        for (int i = 0; i < 5; ++i) {
            const QLabel *painel = janela.paineis[i];
            QVERIFY2(painel->width() >= larguras[i], qPrintable(painel->text()));
            // A panel at least as wide as its size hint shows its whole text, even for the long
            // names.
            QVERIFY2(painel->width() >= painel->sizeHint().width(), qPrintable(painel->text()));
            // Every panel has to lie inside the status bar, so that none is pushed off its right
            // edge.
            QVERIFY(janela.statusBar()->rect().contains(painel->geometry()));
        }
    }

    void aoMostrar()
    {
        {
            TFrmPrincipalEnsino janela(conexao, mensagens, linhaDeComando);
            janela.show();
            // With no program file in the folder, the caption has no "Atualizado dia" part.
            QCOMPARE(janela.windowTitle(), QStringLiteral("Módulo de Ensino - PCASP - Exercício 2022"));
            QCOMPARE(janela.paineis[1]->text(), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO TESTE"));
            QCOMPARE(janela.paineis[2]->text(), QStringLiteral("Usuário: Maria"));
            QCOMPARE(janela.paineis[3]->text(), QStringLiteral("Versão: ") + VersaoPrograma());
            QCOMPARE(janela.paineis[0]->text(), QString());
        }
        // The file is named like the first command-line argument, in the folder given to
        // definePastaPrograma.
        QFile programa(pasta.caminho(QStringLiteral("programa/EnsinoCorvex2022")));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.write("x");
        programa.close();
        QVERIFY(programa.open(QIODevice::ReadWrite));
        // The caption shows this modification time as dd/MM/yyyy hh:mm:ss followed by the version,
        // for example 05/03/2022 14:30:15.
        QVERIFY(programa.setFileTime(QDateTime(QDate(2022, 3, 5), QTime(14, 30, 15)), QFileDevice::FileModificationTime));
        programa.close();
        TFrmPrincipalEnsino janela(conexao, mensagens, linhaDeComando);
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Módulo de Ensino - PCASP - Exercício 2022 - Atualizado dia "
                                                      "05/03/2022 14:30:15 - Versão ")
                                           + VersaoPrograma());
        // Removed so that later slots get the caption without a date.
        QFile::remove(programa.fileName());
        QVERIFY(mensagens.mensagens().isEmpty());
    }

    void menu()
    {
        TFrmPrincipalEnsino janela(conexao, mensagens, linhaDeComando);
        const QList<QAction *> topo = janela.menuBar()->actions();
        QCOMPARE(topo.size(), 3);
        // The captions are compared with their padding spaces, so changing the spacing breaks this
        // test.
        QCOMPARE(topo[0]->text(), QStringLiteral("     Configurações e Parâmetros    "));
        QCOMPARE(topo[1]->text(), QStringLiteral("  Consulta   "));
        QCOMPARE(topo[2]->text(), QStringLiteral("  Índices da Educação   "));
        const QList<QAction *> sub = topo[0]->menu()->actions();
        QCOMPARE(sub.size(), 2);
        QCOMPARE(sub[0]->text(), QStringLiteral("     Configuração para o Quadro 2    "));
        QCOMPARE(sub[1]->text(), QStringLiteral("     Configurar Assinaturas"));
        QCOMPARE(janela.btnDemonstrativos->text(), QStringLiteral("&Demonstrativos"));
    }

    // "Configuração para o Quadro 2", "Consulta" and "Índices da Educação" open their dialogs modally.
    void menuAbreDialogos()
    {
        TFrmPrincipalEnsino janela(conexao, mensagens, linhaDeComando);
        janela.show();
        bool parametros = false;
        // The handler runs when a dialog of this type is shown modally and closes it; the flag is
        // expected true afterwards, which proves the action opened it.
        teste::quandoModal<TfrmParamentros>([](TfrmParamentros *d) { d->btnSair->click(); }, &parametros);
        janela.acConfiguraQuadro2->trigger();
        QVERIFY(parametros);
        bool consulta = false;
        teste::quandoModal<TFrmConsultaContas>(
            [](TFrmConsultaContas *d) {
                // A search is run before closing, so the dialog's query path runs too.
                d->btnPesquisa->click();
                d->reject();
            },
            &consulta);
        janela.acConsulta->trigger();
        QVERIFY(consulta);
        bool indices = false;
        teste::quandoModal<TFrmIndicesEducacao>([](TFrmIndicesEducacao *d) { d->reject(); }, &indices);
        // There is no named action for "Índices da Educação", so it is reached as the third
        // top-level menu action.
        janela.menuBar()->actions()[2]->trigger();
        QVERIFY(indices);
        QVERIFY(mensagens.textos().isEmpty());
    }

    // The first press repairs the entry without its account, the second finds none; each checks under
    // the wait window, off the window thread, and replaces the statement list.
    void demonstrativos()
    {
        TFrmPrincipalEnsino janela(conexao, mensagens, linhaDeComando);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Counts the wait windows shown and those still open, while it lives.
        teste::EsperasContadas esperas;
        janela.btnDemonstrativos->click();
        QCOMPARE(esperas.mostradas, 1);
        // No wait window is still open once the click returns.
        QCOMPARE(esperas.abertas, 0);
        auto q = conexao.consulta(QStringLiteral("SELECT CONTA FROM CONDIA_TCE"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("CONTA")), QStringLiteral("1111100010"));
        // The query is closed before going on, so it holds nothing while the window keeps using
        // the connection.
        q.fecha();
        // A QPointer is used so that the deletion of the first list can be seen after the second
        // press.
        QPointer<TFrmImprime> primeira = janela.listaQuadros();
        QVERIFY(primeira);
        QVERIFY(janela.mdi->activeSubWindow()->isMaximized());
        QCOMPARE(primeira->windowTitle(), QStringLiteral("Relação de Quadros do Ensino"));

        janela.btnDemonstrativos->click();
        QCOMPARE(esperas.mostradas, 2);
        // The old list disappears asynchronously, so the check polls until the pointer becomes
        // null.
        QTRY_VERIFY(!primeira);
        // Only the new list remains: the second press replaces the list rather than adding
        // another.
        QCOMPARE(janela.mdi->subWindowList().size(), 1);
        QVERIFY(janela.listaQuadros());
        QVERIFY(mensagens.mensagens().isEmpty());

        // Close button: first the statement list, then the window.
        janela.btnFechar->click();
        // The first close only closes the list sub-window; that happens asynchronously, so it is
        // polled.
        QTRY_COMPARE(janela.mdi->subWindowList().size(), 0);
        QVERIFY(janela.isVisible());
        janela.btnFechar->click();
        // With no sub-window left, the same button hides the main window.
        QVERIFY(!janela.isVisible());
    }
};

QTEST_MAIN(TestePrincipal)
#include "tst_principal.moc"
