// A whole Quadro 1 run through the widgets: "&Demonstrativos", a click on the list, quarter 1,
// "&Imprimir", and the preview with its pages, navigation, PDF export and Excel export.
#include "app/ListaDeQuadros.h"
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/TfrmAguardeVista.h"
#include "app/TfrmVisualizacao.h"
#include "dialogs/AcaoModal.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "suite/ConfiguracaoSuite.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/LivroLido.h"
#include "support/EsperasContadas.h"
#include "support/PastaTeste.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace ensino;

// Drives one Quadro 1 run through the real widgets against a small test database, capturing each
// modal window's state in local variables and checking it only after every window has closed.
class TesteExecucao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Shared by initTestCase and the test: it must be connected before any executa call, and its
    // database path is later offered to the preview as a forbidden export target.
    fb::Conexao conexao;
    // Collects every message the program shows; the run is expected to leave it empty.
    MensagensGravadas mensagens;

private Q_SLOTS:
    // Builds the year's database, adds one entity and one revenue name, posts three entries and
    // creates the program folder, in that order, since the inserts need the open connection.
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        // The entity is registered with no signatures, so the run later asks about them and the
        // test answers No.
        conexao.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, ENDERE, MEXER, EMPRESA) VALUES "
                                       "('12.345.678/0001-90', 'PREFEITURA MUNICIPAL DE SÃO TESTE', 'Praça da Matriz, 1', "
                                       "'2022', 1)"));
        conexao.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1711.51.00.00', 'Cota-Parte do FPM')"));
        // One entry of 1234.56 on 521110000 in January, and two on 621200000 in March of 800.50
        // and 2500.00, all inside the first quarter; the 800.50 is later looked up in the
        // workbook.
        teste::DiarioTeste(conexao)
            .lanca("2022-01-02", 1, "521110000", "1234.56", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "2500.00", {{"CODRE", "171151"}});
        // The folder must exist before definePastaPrograma points the program at it, so the
        // QVERIFY stops the case early if it cannot be made.
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
    }

    void quadro1PrimeiroTrimestre()
    {
        TFrmPrincipalEnsino principal(conexao, mensagens,
                                      {QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok"), QString(), QStringLiteral("Maria")});
        // Counts waiting windows from here on; the end checks two were shown and none is still
        // open.
        teste::EsperasContadas esperas;
        // Returns null when the list cannot be opened, and the QVERIFY then ends the test before
        // any click.
        QTreeWidget *arvore = teste::abreListaDeQuadros(principal);
        QVERIFY(arvore);

        const QString pdf = pasta.caminho(QStringLiteral("previa.pdf"));
        const QString xlsx = pasta.caminho(QStringLiteral("previa.xlsx"));
        // These locals are filled by the modal handlers; the defaults of false, 0 and -1 let the
        // checks tell whether a handler ran at all.
        QString recusaPlanilha;
        QStringList acoes;
        bool achouDialogo = false;
        bool achouPrevia = false;
        bool perguntouAssinaturas = false;
        int paginas = 0;
        int paginaNavegada = -1;
        QString titulo;
        QString recusa;
        // The handler must be registered before the click that opens the dialog, because that
        // click enters the dialog's own modal loop; achouDialogo is set when the handler fires.
        teste::quandoModal<TFrmQuadroGeral>(
            [&](TFrmQuadroGeral *d) {
                titulo = d->windowTitle();
                // Index 0 of the month reference picks the first quarter, which the period text
                // later checked in both files confirms as 01/01/2022 to 31/03/2022.
                d->cbMesRef->setCurrentIndex(0);
                // the entity has no signatures: the run asks from its thread, the answer comes from this one
                teste::quandoModal<QMessageBox>([](QMessageBox *caixa) { caixa->button(QMessageBox::No)->click(); },
                                                &perguntouAssinaturas);
                // Registered before BtnImprimir is clicked, for the same reason as the outer
                // handler: the preview opens modally inside that click.
                teste::quandoModal<TfrmVisualizacao>(
                    [&](TfrmVisualizacao *previa) {
                        paginas = previa->paginas();
                        // The scroll value is read after irPara(1), so paginaNavegada becomes 1
                        // only if navigation both reports page 1 and actually scrolled the view.
                        auto *rolagem = previa->findChild<QScrollArea *>()->verticalScrollBar();
                        previa->irPara(1);
                        paginaNavegada = rolagem->value() > 0 ? previa->paginaAtual() : -1;
                        // All toolbar action texts are kept, but only the first three are
                        // compared, which fixes their order.
                        for (const QAction *a : previa->findChild<QToolBar *>()->actions())
                            acoes << a->text();
                        previa->exportaPdf(pdf);
                        previa->exportaPlanilha(xlsx);
                        try { // a PDF is not replaced by a workbook
                            previa->exportaPlanilha(pdf);
                        } catch (const Erro &e) {
                            recusaPlanilha = e.mensagem();
                        }
                        try { // the year's database is never a target
                            previa->exportaPdf(conexao.parametros().banco);
                        } catch (const Erro &e) {
                            recusa = e.mensagem();
                        }
                        // Accepting closes the preview, which lets the BtnImprimir click return
                        // and the next line close the dialog.
                        previa->accept();
                    },
                    &achouPrevia);
                d->BtnImprimir->click(); // returns when the preview closes
                // Closing the dialog leaves no modal window, which is what the check that
                // activeModalWidget is null waits for.
                d->btnSair->click();
            },
            &achouDialogo);
        // Clicking the centre of the first top-level row opens the Quadro 1 dialog.
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                          arvore->visualItemRect(arvore->topLevelItem(0)).center());
        // QTRY_ keeps the event loop running until the handlers have fired, since they run from
        // inside the modal loops.
        QTRY_VERIFY(achouDialogo);
        QTRY_VERIFY(achouPrevia);
        // A plain QVERIFY is enough here, because the signature question comes before the preview,
        // which has already been seen.
        QVERIFY(perguntouAssinaturas);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mensagens.textos(), QStringList());
        QCOMPARE(titulo, QStringLiteral("QUADRO 1"));
        // Two pages, which matches the "Página 2 de 2" text expected in the PDF.
        QCOMPARE(paginas, 2);
        QCOMPARE(paginaNavegada, 1);
        QCOMPARE(recusa, QStringLiteral("O destino \"%1\" é o banco de dados do exercício em uso: ele não será "
                                        "substituído. Escolha outro arquivo.")
                             .arg(conexao.parametros().banco));
        QCOMPARE(esperas.mostradas, 2); // the account check of "&Demonstrativos" and the run
        QCOMPARE(esperas.abertas, 0);
        QCOMPARE(acoes.mid(0, 3), (QStringList{QStringLiteral("Imprimir"), QStringLiteral("Exportar PDF"),
                                               QStringLiteral("Exportar Excel")}));
        QCOMPARE(recusaPlanilha, QStringLiteral("O arquivo \"%1\" já existe e não é uma planilha do Excel (.xlsx): ele não "
                                                "será substituído. Escolha outro nome.")
                                     .arg(pdf));
        // LivroLido reads the exported workbook; an empty erro() means it opened, and it must hold
        // a single sheet named QUADRO 1.
        const teste::LivroLido livro(xlsx);
        QVERIFY2(livro.erro().isEmpty(), qPrintable(livro.erro()));
        QCOMPARE(livro.nomes(), QStringList{QStringLiteral("QUADRO 1")});
        const teste::FolhaLida &folha = livro.folhas().first();
        QVERIFY(folha.textos().contains(QStringLiteral("Período: 01/01/2022  até  31/03/2022")));
        // 800.50 is the January-to-March entry on 1113031101, so it proves entry values reach the
        // sheet.
        QVERIFY(folha.numeros().contains(800.50));
        QCOMPARE(folha.orientacao, QStringLiteral("landscape"));

        QProcess texto;
        // pdftotext must be installed; -layout keeps the spacing the expectations rely on, and "-"
        // sends the text to standard output.
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Up to 30 seconds are allowed; a timeout fails the test instead of hanging.
        QVERIFY(texto.waitForFinished(30000));
        const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
        // Each expected string is passed as its own failure message, so a failure names the
        // missing text.
        for (const char *esperado : {"Período: 01/01/2022", "31/03/2022", "Página 2 de 2",
                                     "(Layout de acordo com Quadro 1 - CORVEX - Planilha - Versão 2022)"})
            QVERIFY2(lido.contains(QString::fromUtf8(esperado)), esperado);
    }
};

QTEST_MAIN(TesteExecucao)
#include "tst_execucao.moc"
