// The package from the statement list: clicks on check boxes only choose statements; "Gerar Pacote"
// opens the run dialog for the checked ones, whose "&Imprimir" asks where the PDF goes and writes it
// with its bookmarks and, when asked, the workbook beside it; the list is left unchecked.
#include "app/ListaDeQuadros.h"
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/AcaoModal.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/LivroLido.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

using namespace ensino;

class TestePacoteNaTela : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    MensagensGravadas mensagens;

    // A click on the row's check box.
    static void marca(QTreeWidget *arvore, int linha)
    {
        const QRect r = arvore->visualItemRect(arvore->topLevelItem(linha));
        const int margem = arvore->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, arvore) + 1;
        const int caixa = arvore->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, arvore);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, QPoint(r.left() + margem + caixa / 2, r.center().y()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        teste::cadastraEntidade(conexao);
        // Two entries on 1113031101, one in January and one in March, inside the first quarter the
        // package covers.
        teste::DiarioTeste(conexao)
            .lanca("2022-01-02", 1, "521110000", "1234.56", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
    }

    void pacoteDosMarcados()
    {
        TFrmPrincipalEnsino principal(conexao, mensagens,
                                      {QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok"), QString(), QStringLiteral("Maria")});
        QTreeWidget *arvore = teste::abreListaDeQuadros(principal);
        QVERIFY(arvore);
        // Row 7 is checked before row 0, yet the panel later lists 1 before 7.
        for (int linha : {7, 0})
            marca(arvore, linha);
        // The 100 ms pause gives a dialog wrongly opened by a check box click the time to appear
        // before the check.
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget()); // choosing opened nothing
        QCOMPARE(arvore->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(arvore->topLevelItem(7)->checkState(0), Qt::Checked);

        const QString pdf = pasta.caminho(QStringLiteral("saida/Quadros_01-01-2022_a_31-03-2022.pdf"));
        // The output folder must exist before the file dialog is sent to it.
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("saida"))));
        QString titulo, painel, sugestao;
        bool achouDialogo = false, achouArquivo = false, perguntouAssinaturas = false;
        teste::quandoModal<TFrmQuadroGeral>(
            [&](TFrmQuadroGeral *d) {
                titulo = d->windowTitle();
                painel = d->lbTitulo->text();
                d->cbMesRef->setCurrentIndex(0);
                // With the workbook option on, a .xlsx with the PDF's base name is written beside
                // it.
                d->ckPlanilha->setChecked(true);
                // once for the package: the entity has no signatures
                teste::quandoModal<QMessageBox>([](QMessageBox *caixa) { caixa->button(QMessageBox::No)->click(); },
                                                &perguntouAssinaturas);
                // Records the suggested file name, switches to the output folder, and accepts
                // through invokeMethod, which calls the dialog's accept slot by name.
                teste::quandoModal<QFileDialog>(
                    [&](QFileDialog *f) {
                        sugestao = f->selectedFiles().value(0);
                        f->setDirectory(pasta.caminho(QStringLiteral("saida")));
                        QMetaObject::invokeMethod(f, "accept");
                    },
                    &achouArquivo);
                d->BtnImprimir->click();
                d->btnSair->click();
            },
            &achouDialogo);
        // The package button is found by its object name in the statement list.
        principal.listaQuadros()->findChild<QPushButton *>(QStringLiteral("btnPacote"))->click();
        QTRY_VERIFY(achouDialogo);
        QTRY_VERIFY(achouArquivo);
        QTRY_VERIFY(perguntouAssinaturas);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(titulo, QStringLiteral("PACOTE DE QUADROS"));
        // The panel names the checked statements in ascending order, whatever the order they were
        // checked in.
        QCOMPARE(painel, QStringLiteral("Pacote de Quadros do Período\nQuadros 1 e 7"));
        QVERIFY2(sugestao.endsWith(QStringLiteral("/Quadros_01-01-2022_a_31-03-2022.pdf")), qPrintable(sugestao));
        // One message titled "Pacote de Quadros", whose text names the written PDF.
        QCOMPARE(mensagens.mensagens().size(), 1);
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Pacote de Quadros"));
        QVERIFY2(mensagens.textos().first().contains(pdf), qPrintable(mensagens.textos().first()));
        QString erro;
        // The PDF carries one bookmark per statement, and the second is Quadro 7's.
        const QVector<teste::MarcadorLido> marcadores = teste::marcadoresDoPdf(pdf, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(marcadores.size(), 2);
        QVERIFY(marcadores[1].titulo.startsWith(QStringLiteral("QUADRO 7 - ")));
        const teste::LivroLido livro(pasta.caminho(QStringLiteral("saida/Quadros_01-01-2022_a_31-03-2022.xlsx")));
        QVERIFY2(livro.erro().isEmpty(), qPrintable(livro.erro()));
        // One sheet per statement, in the same order as the bookmarks.
        QCOMPARE(livro.nomes(), (QStringList{QStringLiteral("QUADRO 1"), QStringLiteral("QUADRO 7")}));
        // After the run, every row of the list is unchecked again.
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            QCOMPARE(arvore->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
};

QTEST_MAIN(TestePacoteNaTela)
#include "tst_pacotenatela.moc"
