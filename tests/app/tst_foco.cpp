// Focus colouring: which controls turn money-green while they hold the focus, and that they get
// their own colour and font back.
#include "app/TFocusColorizer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace ensino;

// Checks that TFocusColorizer paints only qualifying controls while they hold the focus and
// restores their colour afterwards.
class TesteFoco : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Line edit, plain text edit and combo are expected to turn green; the tree and the button are
    // expected to stay as they are.
    void colore_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("colorido");
        QTest::newRow("edit") << "edit" << true;
        QTest::newRow("memo") << "memo" << true;
        QTest::newRow("combo") << "combo" << true;
        QTest::newRow("árvore") << "arvore" << false;
        QTest::newRow("botão") << "botao" << false;
    }
    void colore()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, colorido);
        QWidget janela;
        // The font given to the colorizer is 5 points larger, so any font change would be visible;
        // with mudaFonte off, the target must keep its own font.
        QFont fonteJanela = janela.font();
        fonteJanela.setPointSize(fonteJanela.pointSize() + 5);
        TFocusColorizer colorizador(&janela);
        colorizador.cor = TFocusColorizer::VerdeDinheiro;
        colorizador.mudaFonte = false;
        colorizador.fonte = fonteJanela;

        QWidget *alvo = nullptr;
        if (tipo == QLatin1String("edit"))
            alvo = new QLineEdit;
        else if (tipo == QLatin1String("memo"))
            alvo = new QPlainTextEdit;
        else if (tipo == QLatin1String("combo"))
            alvo = new QComboBox;
        else if (tipo == QLatin1String("arvore"))
            alvo = new QTreeWidget;
        else
            alvo = new QPushButton(QStringLiteral("Ok"));
        // StrongFocus lets the button and the tree take the focus from setFocus too, so every row
        // tests qualification rather than focusability.
        alvo->setFocusPolicy(Qt::StrongFocus);
        // A second line edit to move the focus to; it qualifies itself, so it must turn green when
        // it gains the focus.
        auto *outro = new QLineEdit;
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(outro);
        layout->addWidget(alvo);
        janela.show();
        // Without an active window, setFocus would not give the focus and no colour change would
        // happen.
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        const QColor base = alvo->palette().color(QPalette::Base);
        const QFont fonte = alvo->font();
        // A precondition: if the starting colour were already green, the later comparison could
        // not tell colouring apart.
        QVERIFY(base != TFocusColorizer::VerdeDinheiro);
        alvo->setFocus();
        QTRY_VERIFY(alvo->hasFocus());
        QCOMPARE(alvo->palette().color(QPalette::Base) == TFocusColorizer::VerdeDinheiro, colorido);
        QCOMPARE(alvo->font(), fonte); // font change off
        // colorido() names the widget currently painted, or nullptr when the focused widget does
        // not qualify.
        QCOMPARE(colorizador.colorido(), colorido ? alvo : nullptr);

        outro->setFocus();
        QTRY_VERIFY(outro->hasFocus());
        QCOMPARE(alvo->palette().color(QPalette::Base), base);
        QCOMPARE(outro->palette().color(QPalette::Base), TFocusColorizer::VerdeDinheiro);
    }

    // Checks the qualification rules: the tree type flag, class names listed by hand, and the
    // ignored tag.
    void arvoreComOBitDeArvore()
    {
        QWidget janela;
        TFocusColorizer colorizador(&janela);
        auto *arvore = new QTreeWidget;
        auto *lista = new QTreeWidget; // a report-style list: no root decoration
        lista->setRootIsDecorated(false);
        auto *edit = new QLineEdit;
        edit->setProperty("tag", 7);
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(arvore);
        layout->addWidget(lista);
        layout->addWidget(edit);
        // By default neither tree view qualifies.
        QVERIFY(!colorizador.qualifica(arvore));
        QVERIFY(!colorizador.qualifica(lista));
        // Adding the TreeView flag qualifies the decorated tree but not the list whose root
        // decoration is off.
        colorizador.tipos = TFocusColorizer::TiposPadrao | TFocusColorizer::TreeView;
        QVERIFY(colorizador.qualifica(arvore));
        QVERIFY(!colorizador.qualifica(lista));
        // Listing the QTreeWidget class by name qualifies the undecorated list as well.
        colorizador.classesEspeciais = {QStringLiteral("QTreeWidget")};
        QVERIFY(colorizador.qualifica(lista));

        // The edit's "tag" property is 7, the same as tagIgnorada, so focusing it colours nothing.
        colorizador.tagIgnorada = 7;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(colorizador.colorido(), nullptr);
    }
};

QTEST_MAIN(TesteFoco)
#include "tst_foco.moc"
