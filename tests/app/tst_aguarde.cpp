// The wait window of a run: shown with the busy cursor while the run lasts, freed with it; it shows
// what the run says it is doing.
#include "app/EsperaNaTela.h"
#include "app/TfrmAguardeVista.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace ensino;

class TesteAguarde : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mostraELibera()
    {
        EsperaNaTela::instala();
        {
            std::unique_ptr<JanelaEspera> espera = mostraEspera();
            TfrmAguardeVista *janela = TfrmAguardeVista::atual();
            QVERIFY(janela);
            QVERIFY(janela->isVisible());
            QCOMPARE(janela->size(), QSize(400, 100));
            QVERIFY(janela->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(janela->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
            QCOMPARE(janela->findChild<QLabel *>(QStringLiteral("lbAguarde"))->text(), QStringLiteral("Aguarde..."));
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // A package says which statement runs, under "Aguarde...".
            espera->informa(QStringLiteral("Gerando QUADRO 3 - 3 de 9, faltam 6"));
            QCOMPARE(janela->lbMensagem->text(), QStringLiteral("Gerando QUADRO 3 - 3 de 9, faltam 6"));
            QVERIFY(janela->lbMensagem->isVisible());
        }
        QVERIFY(!TfrmAguardeVista::atual());
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TesteAguarde)
#include "tst_aguarde.moc"
