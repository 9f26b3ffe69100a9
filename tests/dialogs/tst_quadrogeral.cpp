// The statement list and the run dialog: quarter table, typed dates, the empty-date message, the
// unit, the Quadro 2 option read from the INI, and which statement a click on the list opens.
#include "dialogs/AcaoModal.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "dialogs/TelaDaExecucao.h"
#include "report/RelatorioPreparado.h"
#include "report/ItemRotulo.h"
#include "report/Relatorio.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace ensino;

namespace {

// The preview replaced: counts the finished reports that reach the window thread.
class SaidaContada : public TelaDaExecucao {
public:
    // Keeps only the page count of the latest report and raises the call counter, so a test
    // compares saida.vezes before and after a click to tell whether a run reached the preview; the
    // report itself is dropped.
    void mostra(RelatorioPreparado relatorio) override
    {
        paginas = relatorio.paginas();
        ++vezes;
    }
    // Returns an empty InteracaoAssinatura, so runs made through this output get no signature
    // interaction.
    InteracaoAssinatura assinatura() override { return {}; }
    // Counts calls of mostra over the whole test case and is never reset, so tests take an "antes"
    // snapshot rather than expecting an absolute number.
    int vezes = 0;
    // Page count of the last report shown; zero until the first run arrives.
    int paginas = 0;
};

} // namespace

// One connection, message recorder and output serve every test function; init clears only the
// messages, so the rows written in initTestCase and the call count of saida carry over from test
// to test.
class TesteQuadroGeral : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    MensagensGravadas mensagens;
    SaidaContada saida;

    // Rewrites the INI in the program folder with the fixed [VEXA] section for 2023 followed by
    // the given bytes; opcaoQuadro2 calls it again with nothing extra to put the file back for
    // later tests.
    void gravaIni(const QByteArray &extra)
    {
        QFile ini(pasta.caminho(QStringLiteral("programa/VEXA.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The fixed lines end in CRLF and the extra bytes follow at once, so any extra text must
        // begin at the start of a line, as a section header does.
        ini.write("[VEXA]\r\nAno=2023\r\n" + extra);
    }

    // The tag picks which statement the dialog serves (0 is "QUADRO 1", 7 is one with no help
    // topic); setTag comes before show so the dialog opens already bound to that statement.
    std::unique_ptr<TFrmQuadroGeral> abre(int tag)
    {
        auto d = std::make_unique<TFrmQuadroGeral>(conexao, mensagens, saida);
        d->setTag(tag);
        d->show();
        return d;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fresh database in the test folder; the CADCLI row with MEXER '2023' gives the financial
        // year that aoAbrir reads back through FClienteExercicio and that periodoRecusado expects
        // as the allowed range 01/01/2023 to 31/12/2023.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        conexao.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EMPRESA) VALUES ('1', 'MUNICÍPIO', '2023', 1)"));
        // One diary entry on 20/05/2023, inside the year, so the statements have a posting to work
        // on.
        teste::DiarioTeste(conexao).lanca("2023-05-20", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        // The program folder is pointed at the same directory gravaIni writes into, so the INI the
        // dialogs read is the one these tests rewrite.
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        gravaIni({});
    }

    // Each test starts with an empty message record, so checks on textos() see only that test's
    // messages.
    void init() { mensagens = MensagensGravadas(); }

    void aoAbrir()
    {
        auto d = abre(0);
        QCOMPARE(d->windowTitle(), QStringLiteral("QUADRO 1"));
        QCOMPARE(d->FClienteExercicio(), 2023);
        // On opening no quarter is chosen (index -1) and both date boxes are empty.
        QCOMPARE(d->cbMesRef->currentIndex(), -1);
        QVERIFY(d->evDataIni->DateEmpty() && d->evDataFim->DateEmpty());
        QCOMPARE(d->grUnidIndex(), 0);
        QVERIFY(d->FDMQuadroReferencia());
        QVERIFY(d->FDMQuadroReferencia()->ppLabelVersao()->texto().endsWith(
            QStringLiteral("(Layout de acordo com Quadro 1 - CORVEX - Planilha - Versão 2023)")));
        QVERIFY(mensagens.textos().isEmpty());
    }

    // Every long title shows its lines as written, each whole, inside the panel's border, and the
    // panel inside the dialog.
    void tituloInteiro_data()
    {
        QTest::addColumn<int>("tag");
        // One data row per statement, named by its title-bar text, with the row index used as the
        // tag.
        for (int i = 0; i < quadros().size(); ++i)
            QTest::newRow(qPrintable(quadros()[i].barraTitulo)) << i;
    }
    void tituloInteiro()
    {
        QFETCH(int, tag);
        auto d = abre(tag);
        const QLabel *titulo = d->lbTitulo;
        QVERIFY(!titulo->wordWrap());
        // Measuring with AlignCenter against an empty rectangle gives the size of all lines
        // unwrapped; the label's contents rect, minus its margin on every side, must be at least
        // that wide and tall.
        const QSize texto = titulo->fontMetrics().boundingRect(QRect(), Qt::AlignCenter, titulo->text()).size();
        const int m = titulo->margin();
        const QRect livre = titulo->contentsRect().marginsRemoved(QMargins(m, m, m, m));
        QVERIFY2(livre.width() >= texto.width() && livre.height() >= texto.height(),
                 qPrintable(QStringLiteral("%1x%2 em %3x%4").arg(texto.width()).arg(texto.height()).arg(livre.width()).arg(livre.height())));
        // The label geometry is in dialog coordinates, so this checks the title panel is not cut
        // off by the dialog's edges.
        QVERIFY(d->rect().contains(titulo->geometry()));
    }

    void trimestre_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        // Choosing a quarter fills both boxes with its first and last day; index 1 gives
        // 01/04/2023 to 30/06/2023.
        QTest::newRow("1") << 0 << "01/01/2023" << "31/03/2023";
        QTest::newRow("2") << 1 << "01/04/2023" << "30/06/2023";
        QTest::newRow("3") << 2 << "01/07/2023" << "30/09/2023";
        QTest::newRow("4") << 3 << "01/10/2023" << "31/12/2023";
    }
    void trimestre()
    {
        QFETCH(int, indice);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        auto d = abre(0);
        d->cbMesRef->setCurrentIndex(indice);
        QCOMPARE(d->evDataIni->text(), inicio);
        QCOMPARE(d->evDataFim->text(), fim);
    }

    // Quarter 2 chosen, then another end date typed: the run gets the typed date and the unit.
    void datasDigitadasSobrepoemOTrimestre()
    {
        auto d = abre(0);
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // Quarter 2 sets 01/04/2023 to 30/06/2023; selecting the end box and typing "15052023"
        // replaces it with 15/05/2023 while the start date from the quarter stays.
        d->cbMesRef->setCurrentIndex(1);
        d->evDataFim->setFocus();
        d->evDataFim->selectAll();
        QTest::keyClicks(d->evDataFim, QStringLiteral("15052023"));
        // Unit option 1, which the run must carry into the module's grUnidIndex.
        d->grUnid->button(1)->setChecked(true);
        const int antes = saida.vezes;
        d->BtnImprimir->click();
        QCOMPARE(mensagens.textos(), QStringList());
        QCOMPARE(saida.vezes, antes + 1);
        QCOMPARE(d->FDMQuadroReferencia()->grUnidIndex, 1);
        // The period label puts two spaces on each side of "até".
        QCOMPARE(d->FDMQuadroReferencia()->ppPeriodo()->texto(), QStringLiteral("Período: 01/04/2023  até  15/05/2023"));
        QVERIFY(d->isVisible()); // stays open for another run
        // A second click on the still open dialog runs again, bringing the counter to antes + 2.
        d->BtnImprimir->click();
        QCOMPARE(saida.vezes, antes + 2);
    }

    void dataVazia_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        // QDate::fromString on an empty string gives an invalid date, which leaves the box empty;
        // each row leaves at least one of the two boxes empty.
        QTest::newRow("nenhuma") << QString() << QString();
        QTest::newRow("sem a final") << "01/01/2023" << QString();
        QTest::newRow("sem a inicial") << QString() << "31/03/2023";
    }
    void dataVazia()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        auto d = abre(0);
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->evDataIni->setDate(QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")));
        d->evDataFim->setDate(QDate::fromString(fim, QStringLiteral("dd/MM/yyyy")));
        // Focus starts on the button, so the later check on evDataIni shows the refusal moved
        // focus to the start box, in every row, even when only the end date is missing.
        d->BtnImprimir->setFocus();
        const int antes = saida.vezes;
        d->BtnImprimir->click();
        QCOMPARE(mensagens.textos(), QStringList{QStringLiteral("É Necessário Informar um intervalo Válido!")});
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Atenção"));
        QVERIFY(d->evDataIni->hasFocus());
        QCOMPARE(saida.vezes, antes);
    }

    // A period the statements cannot run for (the financial year is 2023) is refused with the field
    // named and its box focused; nothing runs, for one statement or a package.
    void periodoRecusado_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("focoNoFim");
        // Shared tail of the out-of-year message; when both dates are out, the two field messages
        // are joined by "\n".
        const QString fora = QStringLiteral(" está fora do exercício de 2023, o da base de dados (01/01/2023 a 31/12/2023).");
        QTest::newRow("invertido") << "31/03/2023" << "01/01/2023"
                                   << "Data inicial: 31/03/2023 é posterior ao fim do período (Data final: 01/01/2023)."
                                   << false;
        QTest::newRow("início no ano anterior") << "31/12/2022" << "31/03/2023" << "Data inicial: 31/12/2022" + fora << false;
        QTest::newRow("fim no ano seguinte") << "01/01/2023" << "01/01/2024" << "Data final: 01/01/2024" + fora << true;
        QTest::newRow("ambos fora") << "01/01/2022" << "31/12/2024"
                                    << "Data inicial: 01/01/2022" + fora + "\nData final: 31/12/2024" + fora << false;
    }
    void periodoRecusado()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(bool, focoNoFim);
        // Each row runs twice, first with an empty package (one statement) and then with package
        // {0, 1}; messages are reset on each pass so exactly one message is compared.
        for (const QList<int> &pacote : {QList<int>(), QList<int>{0, 1}}) {
            mensagens = MensagensGravadas();
            auto d = std::make_unique<TFrmQuadroGeral>(conexao, mensagens, saida);
            d->definePacote(pacote);
            d->show();
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            d->evDataIni->setDate(QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")));
            d->evDataFim->setDate(QDate::fromString(fim, QStringLiteral("dd/MM/yyyy")));
            d->BtnImprimir->setFocus();
            const int antes = saida.vezes;
            bool perguntouOnde = false; // a package asks where its PDF goes: it must not get there
            // A file dialog opening within 1000 ms is rejected and sets perguntouOnde; the refusal
            // must come before the package asks where its PDF goes.
            teste::quandoModal<QFileDialog>([](QFileDialog *f) { f->reject(); }, &perguntouOnde, 1000);
            d->BtnImprimir->click();
            QVERIFY(!perguntouOnde);
            QCOMPARE(mensagens.textos(), QStringList{mensagem});
            // focoNoFim is true only where the end date alone is out; inverted dates and both
            // dates out put focus on the start box.
            QVERIFY((focoNoFim ? d->evDataFim : d->evDataIni)->hasFocus());
            QCOMPARE(saida.vezes, antes);
        }
    }

    void opcaoQuadro2_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("esperado");
        // With no key or an empty key the option read is "O"; "C" comes through as written.
        QTest::newRow("sem a chave: O") << QByteArray() << "O";
        QTest::newRow("chave vazia: O") << QByteArray("[ENSINOCORVEX]\r\nQUADRO2=\r\n") << "O";
        QTest::newRow("C") << QByteArray("[ENSINOCORVEX]\r\nQUADRO2=C\r\n") << "C";
    }
    void opcaoQuadro2()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, esperado);
        gravaIni(ini);
        auto d = abre(1); // the run dialog of Quadro 2 reads the option when it opens
        QVERIFY(d->FDMQuadroReferencia());
        QCOMPARE(d->FDMQuadroReferencia()->opcaoQuadro2(), esperado);
        // Restores the INI without the extra section, so later tests see no Quadro 2 key.
        gravaIni({});
    }

    void ajuda()
    {
        const QString aviso = QStringLiteral("A ajuda do Módulo de Ensino não está instalada neste computador: o arquivo "
                                             "VEXA_HELP_ENSINO.chm não está na pasta do programa. Para obtê-la, atualize o "
                                             "item \"Arquivo de Ajuda do Módulo Ensino\" da suíte.");
        TFrmImprime lista(conexao, mensagens, saida);
        // The list's first QPushButton found is the one clicked; the help file is not in the test
        // program folder, so a notice titled "Ajuda" with the warning icon is recorded.
        lista.findChild<QPushButton *>()->click();
        QCOMPARE(mensagens.textos(), QStringList{aviso});
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Ajuda"));
        QCOMPARE(mensagens.mensagens().first().icone, IconeMensagem::Aviso);

        auto semTopico = abre(7); // Quadro 7 has no help topic: nothing happens
        semTopico->btnAjuda->click();
        // The count staying at 1 shows the statement without a topic adds no message; the one with
        // a topic adds one more on click, bringing it to 2.
        QCOMPARE(mensagens.textos().size(), 1);
        auto comTopico = abre(0);
        QCOMPARE(comTopico->FHelpTopic(), QStringLiteral("::/IDH_Topic2130.htm"));
        comTopico->btnAjuda->click();
        QCOMPARE(mensagens.textos().size(), 2);
    }

    void cliqueNaLista_data()
    {
        QTest::addColumn<int>("linha"); // -1: the empty area under the rows
        QTest::addColumn<int>("quadro");
        QTest::addColumn<QString>("titulo");
        // Row -1 clicks at x 20, 5 pixels above the bottom of the viewport, where itemAt must find
        // no row; that click opens statement 0.
        QTest::newRow("área vazia: quadro 1") << -1 << 0 << "QUADRO 1";
        QTest::newRow("linha do quadro 4") << 3 << 3 << "QUADRO 4";
        QTest::newRow("linha do quadro 5.1") << 5 << 5 << "QUADRO 5.1";
    }
    void cliqueNaLista()
    {
        QFETCH(int, linha);
        QFETCH(int, quadro);
        QFETCH(QString, titulo);
        TFrmImprime lista(conexao, mensagens, saida);
        lista.resize(900, 600);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QTreeWidget *arvore = lista.ListView1;
        // Nine top-level rows whose index equals the tag they open, so row 5, labelled "05.1",
        // opens "QUADRO 5.1" with tag 5.
        QCOMPARE(arvore->topLevelItemCount(), 9);
        QCOMPARE(arvore->topLevelItem(5)->text(0), QStringLiteral("05.1"));
        const QPoint ponto = linha < 0 ? QPoint(20, arvore->viewport()->height() - 5)
                                       : arvore->visualItemRect(arvore->topLevelItem(linha)).center();
        QVERIFY(linha >= 0 || !arvore->itemAt(ponto));

        int tag = -1;
        QString barra;
        bool marcadaDurante = false;
        bool encontrou = false;
        // Registered before the click, which opens the dialog modally: the handler records its
        // tag, title and whether the clicked row was checked while it was open, then leaves with
        // Sair.
        teste::quandoModal<TFrmQuadroGeral>(
            [&](TFrmQuadroGeral *d) {
                tag = d->tag();
                barra = d->windowTitle();
                // The clicked row must be checked during the run; the empty-area case has no row,
                // so it passes as is.
                marcadaDurante = linha < 0 || arvore->topLevelItem(linha)->checkState(0) == Qt::Checked;
                d->btnSair->click();
            },
            &encontrou);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
        QTRY_VERIFY(encontrou);
        QTRY_COMPARE(tag, quadro);
        QCOMPARE(barra, titulo);
        QVERIFY(marcadaDurante);
        // Once the dialog has closed no modal widget remains, and every row is unchecked again.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            QCOMPARE(arvore->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }

    // With two rows checked, a click on a row opens the run dialog for the package of the checked
    // rows, the clicked one included: no module of its own, the workbook choice instead of the layout's.
    void cliqueComVariosMarcados()
    {
        TFrmImprime lista(conexao, mensagens, saida);
        lista.resize(900, 600);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QTreeWidget *arvore = lista.ListView1;
        // Rows 1 and 5 are checked before row 3 is clicked, so the package holds all three in row
        // order, {1, 3, 5}.
        arvore->topLevelItem(1)->setCheckState(0, Qt::Checked);
        arvore->topLevelItem(5)->setCheckState(0, Qt::Checked);
        QList<int> pacote;
        QString barra;
        // layout starts true and the other flags false, so each one must be set by the handler for
        // the final check to pass.
        bool planilha = false, layout = true, semModulo = false, encontrou = false;
        teste::quandoModal<TFrmQuadroGeral>(
            [&](TFrmQuadroGeral *d) {
                pacote = d->pacote();
                barra = d->windowTitle();
                planilha = d->ckPlanilha->isVisible();
                layout = d->ckNovoLayout->isVisible();
                // A package dialog has no reference module of its own, so FDMQuadroReferencia
                // returns null.
                semModulo = !d->FDMQuadroReferencia();
                d->btnSair->click();
            },
            &encontrou);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(arvore->topLevelItem(3)).center());
        QTRY_VERIFY(encontrou);
        QCOMPARE(pacote, (QList<int>{1, 3, 5}));
        QCOMPARE(barra, QStringLiteral("PACOTE DE QUADROS"));
        QVERIFY(planilha && !layout && semModulo);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            QCOMPARE(arvore->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in
// declaration order, each data function before its test.
QTEST_MAIN(TesteQuadroGeral)
#include "tst_quadrogeral.moc"
