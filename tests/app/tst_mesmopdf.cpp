// The desktop program and the command line run a statement the same way: for every available
// statement, the PDF exported from the preview reads exactly as the one `ensino quadro` writes for
// the same period and unit, on the demo year.
#include "app/ListaDeQuadros.h"
#include "app/TFrmPrincipalEnsino.h"
#include "app/TfrmVisualizacao.h"
#include "db/demo/AnoDemo.h"
#include "dialogs/AcaoModal.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "printouts/RegistroQuadros.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace ensino;

// For every available statement and both units, runs the command line first and the desktop
// preview second, then compares the text of the two PDFs.
class TesteMesmoPdf : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Holds the paths of the demo year's ini file and database, produced in initTestCase.
    db::demo::ResultadoDemo demo;

    // Names each output file by its source, statement index and unit; for example ("cli", 3, 1000)
    // gives cli-3-1000.pdf in the test folder.
    QString pdf(const QString &origem, int indice, int unidade) const
    {
        return pasta.caminho(QStringLiteral("%1-%2-%3.pdf").arg(origem).arg(indice).arg(unidade));
    }

private Q_SLOTS:
    // Every command-line run first: the embedded engine opens the file in one process at a time.
    void initTestCase()
    {
        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(QStringLiteral("demo"));
        // Only the minimum set of entries is posted, which keeps the demo year small enough for
        // the many runs below.
        o.lancamentos = db::demo::minimoDeLancamentos();
        demo = db::demo::criaAnoDemo(o);
        // The index i is the same one used later for the tree row and the file names, so the cli
        // and desktop files pair up.
        for (int i = 0; i < quadros().size(); ++i) {
            if (!quadros()[i].disponivel())
                continue;
            for (int unidade : {1, 1000}) {
                QProcess ensino;
                // The binary is found through the ENSINO_BIN environment variable and run for the
                // first half of 2022 with the given unit, writing straight to a PDF.
                ensino.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"),
                             {QStringLiteral("quadro"), quadros()[i].numero, QStringLiteral("--ini"), demo.ini,
                              QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                              QStringLiteral("30/06/2022"), QStringLiteral("--unidade"), QString::number(unidade),
                              QStringLiteral("--pdf"), pdf(QStringLiteral("cli"), i, unidade)});
                // Up to two minutes per run are allowed; a nonzero exit fails with the process's
                // standard error as the message.
                QVERIFY(ensino.waitForFinished(120000));
                QVERIFY2(ensino.exitCode() == 0, ensino.readAllStandardError().constData());
            }
        }
        // Pointed at the ini file's folder only after all command-line runs have finished.
        definePastaPrograma(QFileInfo(demo.ini).absolutePath());
    }

    void mesmoTextoQueALinhaDeComando()
    {
        // Opened here, after every command-line run, because the embedded engine allows one
        // process on the file at a time.
        fb::Conexao conexao;
        conexao.conecta(teste::parametrosTeste(demo.banco));
        MensagensGravadas mensagens;
        TFrmPrincipalEnsino principal(conexao, mensagens,
                                      {QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok"), QString(), QStringLiteral("Maria")});
        QTreeWidget *arvore = teste::abreListaDeQuadros(principal);
        QVERIFY(arvore);

        int comparados = 0;
        for (int i = 0; i < quadros().size(); ++i) {
            if (!quadros()[i].disponivel())
                continue;
            bool achouDialogo = false;
            teste::quandoModal<TFrmQuadroGeral>(
                [&](TFrmQuadroGeral *d) {
                    d->cbMesRef->setCurrentIndex(0);
                    // The start comes from month index 0 and the end is set to 30/06/2022,
                    // matching the --de and --ate values given to the command line.
                    d->evDataFim->setDate(QDate(2022, 6, 30));
                    for (int unidade : {1, 1000}) {
                        // Button 0 of the unit group is pressed for unit 1 and button 1 for unit
                        // 1000.
                        d->grUnid->button(unidade == 1 ? 0 : 1)->click();
                        // A new preview handler is registered before each print, since every
                        // handler serves one preview.
                        teste::quandoModal<TfrmVisualizacao>([&](TfrmVisualizacao *previa) {
                            previa->exportaPdf(pdf(QStringLiteral("desktop"), i, unidade));
                            previa->accept();
                        });
                        d->BtnImprimir->click(); // returns when the preview closes
                    }
                    d->btnSair->click();
                },
                &achouDialogo);
            // Row i of the tree is clicked, which relies on the tree listing statements in the
            // same order as quadros().
            QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                              arvore->visualItemRect(arvore->topLevelItem(i)).center());
            QTRY_VERIFY(achouDialogo);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QCOMPARE(mensagens.textos(), QStringList());
            for (int unidade : {1, 1000}) {
                const QString desktop = teste::textoDoPdf(pdf(QStringLiteral("desktop"), i, unidade));
                // Either spacing of the period is accepted, since the extracted text may keep one
                // space or two.
                QVERIFY2(desktop.contains(QStringLiteral("Período: 01/01/2022  até  30/06/2022"))
                             || desktop.contains(QStringLiteral("Período: 01/01/2022 até 30/06/2022")),
                         qPrintable(quadros()[i].barraTitulo));
                // The whole extracted text must match, not just the period line.
                QCOMPARE(teste::textoDoPdf(pdf(QStringLiteral("cli"), i, unidade)), desktop);
                ++comparados;
            }
        }
        // At least 8 comparisons means at least four available statements, each compared in two
        // units.
        QVERIFY(comparados >= 8);
    }
};

QTEST_MAIN(TesteMesmoPdf)
#include "tst_mesmopdf.moc"
