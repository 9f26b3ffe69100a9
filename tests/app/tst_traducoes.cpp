// Qt's own dialogs speak Portuguese also in a session whose locale is C (a server, a terminal
// service without pt_BR): the file dialog of every export and the buttons of the questions.
#include "app/TraducoesQt.h"
#include "dialogs/AcaoModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace ensino;

class TesteTraducoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialogoDeArquivo_data()
    {
        QTest::addColumn<bool>("gravar");
        QTest::addColumn<QString>("botao");
        QTest::newRow("gravar") << true << QStringLiteral("&Salvar");
        QTest::newRow("abrir") << false << QStringLiteral("&Abrir");
    }

    // The file dialog the exports open (QFileDialog::getSaveFileName): its captions and buttons.
    void dialogoDeArquivo()
    {
        QFETCH(bool, gravar);
        QFETCH(QString, botao);
        QStringList lidos;
        bool encontrou = false;
        teste::quandoModal<QFileDialog>(
            [&](QFileDialog *d) {
                for (const char *nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                    lidos << d->findChild<QLabel *>(QString::fromLatin1(nome))->text();
                const auto *botoes = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                for (QDialogButtonBox::ButtonRole papel : {QDialogButtonBox::AcceptRole, QDialogButtonBox::RejectRole})
                    for (QAbstractButton *b : botoes->buttons())
                        if (botoes->buttonRole(b) == papel)
                            lidos << b->text();
                d->reject();
            },
            &encontrou);
        if (gravar)
            QFileDialog::getSaveFileName(nullptr, QStringLiteral("Exportar"), QStringLiteral("consulta.csv"),
                                         QStringLiteral("Planilha CSV (*.csv)"));
        else
            QFileDialog::getOpenFileName(nullptr, QStringLiteral("Abrir"), QString(), QStringLiteral("Planilha CSV (*.csv)"));
        QVERIFY(encontrou);
        QCOMPARE(lidos, (QStringList{QStringLiteral("Procurar em:"), QStringLiteral("&Nome do arquivo:"),
                                     QStringLiteral("Arquivos do tipo:"), botao, QStringLiteral("Cancelar")}));
    }

    // A question of the program (the signatures' one): "Sim" and "Não".
    void botoesDaPergunta()
    {
        QMessageBox caixa(QMessageBox::Question, QStringLiteral("Definir Assinaturas?"), QStringLiteral("?"),
                          QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
        QCOMPARE(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    }
};

int main(int argc, char *argv[])
{
    // The session's locale is C, whatever the test runner set.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    if (QLocale::system().language() != QLocale::C && QLocale::system().language() != QLocale::English) {
        qCritical("the session's locale is not C");
        return 1;
    }
    if (!instalaTraducoesQt(app)) {
        qCritical("the Portuguese translations of Qt are not installed (qt6-translations-l10n)");
        return 1;
    }
    TesteTraducoes teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_traducoes.moc"
