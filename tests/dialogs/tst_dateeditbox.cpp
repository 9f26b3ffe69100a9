// The date edit box: typed texts completed on exit, no-date value, keys, calendar placement and
// month arrows.
#include "dialogs/AcaoModal.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmDateEdCal.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace ensino;

// One window holding the box and a plain line edit is built once in initTestCase, and every test
// reuses that same box. So each test sets its own date or text first, and "leaving" the box always
// means giving focus to the line edit.
class TesteDateEditBox : public QObject {
    Q_OBJECT
    QWidget janela;
    TDateEditBox *caixa = nullptr;
    QLineEdit *outro = nullptr;

    // Types `texto` into the empty box and leaves it for the other control.
    void digitaESai(const QString &texto)
    {
        // Clearing first makes the typed text the whole content, since the shared box still holds
        // whatever the previous test left in it.
        caixa->clear();
        caixa->setFocus();
        QVERIFY(caixa->hasFocus());
        caixa->setCursorPosition(0);
        QTest::keyClicks(caixa, texto);
        // Taking focus away is what triggers the completion on exit that the callers then check.
        outro->setFocus();
        QVERIFY(!caixa->hasFocus());
    }

private Q_SLOTS:
    void initTestCase()
    {
        auto *layout = new QVBoxLayout(&janela);
        caixa = new TDateEditBox;
        caixa->setShowButton(true);
        outro = new QLineEdit;
        layout->addWidget(caixa);
        layout->addWidget(outro);
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // The expected texts in the data rows below are written with '/', so they hold only while
        // this is the separator.
        QCOMPARE(TDateEditBox::separador(), QLatin1Char('/'));
    }

    void completaAoSair_data()
    {
        // The year is read at run time, so the day-and-month row expects whatever year the box
        // fills in on the day the test runs.
        const QString ano = QString::number(QDate::currentDate().year());
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("dia e mês: ano corrente") << "5/3" << "05/03/" + ano << QDate(QDate::currentDate().year(), 3, 5);
        // 2022 is not a leap year, so day 31 of February is brought down to the month's last day,
        // 28.
        QTest::newRow("31/02 ano comum") << "31/02/2022" << "28/02/2022" << QDate(2022, 2, 28);
        QTest::newRow("31/02 ano bissexto") << "31/02/2024" << "29/02/2024" << QDate(2024, 2, 29);
        // Month 13 is brought down to the last month, 12, and the day 15 is kept.
        QTest::newRow("mês 13") << "15/13/2022" << "15/12/2022" << QDate(2022, 12, 15);
        // A two-digit year is widened: 22 becomes 2022.
        QTest::newRow("ano de dois dígitos") << "01/04/22" << "01/04/2022" << QDate(2022, 4, 1);
        QTest::newRow("ponto como separador") << "7.8.2023" << "07/08/2023" << QDate(2023, 8, 7);
        QTest::newRow("data completa") << "30062022" << "30/06/2022" << QDate(2022, 6, 30);
    }
    void completaAoSair()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(QDate, data);
        digitaESai(digitado);
        QCOMPARE(caixa->text(), texto);
        QCOMPARE(caixa->Date(), data);
        QVERIFY(!caixa->DateEmpty());
        QCOMPARE(caixa->DateText(), texto);
        // The numeric value counts days from 30/12/1899. For example, 01/01/1900 gives 2, and
        // 30/06/2022 gives the day count between those two dates.
        QCOMPARE(caixa->DateValue(), double(QDate(1899, 12, 30).daysTo(data)));
    }

    void textoLimpoNaoTemData()
    {
        caixa->setDate(QDate(2022, 3, 5));
        QVERIFY(!caixa->DateEmpty());
        caixa->setFocus();
        caixa->selectAll();
        // Deleting all the text empties the date at once, while focus is still in the box. The
        // checks after leaving show that the empty state survives the exit and that the text then
        // shows the zero mask.
        QTest::keyClick(caixa, Qt::Key_Delete);
        QVERIFY(caixa->DateEmpty());
        QCOMPARE(caixa->DateValue(), -693594.0);
        outro->setFocus();
        QVERIFY(caixa->DateEmpty());
        QCOMPARE(caixa->DateText(), QStringLiteral("00/00/0000"));
    }

    void dataInvalidaSemCompletarFicaNaCaixa()
    {
        int erros = 0;
        // The lambda captures the local counter by reference, so the connection is removed before
        // the function returns. Otherwise a later test would write into a dead variable.
        const auto conexao = connect(caixa, &TDateEditBox::erroData, this, [&] { ++erros; });
        // With the default turned off, the invalid 31/02/2022 is refused instead of being
        // completed. It is switched back on straight after, before any check that could return
        // early, so the later tests still see completion.
        caixa->setAssumeDefault(false);
        digitaESai(QStringLiteral("31/02/2022"));
        caixa->setAssumeDefault(true);
        disconnect(conexao);
        QCOMPARE(erros, 1);
        QVERIFY(caixa->DateEmpty());
        // QTRY_VERIFY keeps processing events until the box holds focus again, so focus that is
        // taken back after the exit is handled still passes.
        QTRY_VERIFY(caixa->hasFocus());
        QCOMPARE(caixa->text(), QStringLiteral("31/02/2022"));
    }

    void enterEEscVaoParaOFormulario()
    {
        caixa->setDate(QDate(2022, 1, 10));
        caixa->setFocus();
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
            // The event is sent straight to the box so its accepted flag can be read. An
            // unaccepted Return or Escape is left for the parent form, and the date text stays as
            // it was.
            QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(caixa, &evento);
            QVERIFY(!evento.isAccepted());
        }
        QCOMPARE(caixa->text(), QStringLiteral("10/01/2022"));
    }

    void posicaoDoCalendario_data()
    {
        QTest::addColumn<QRect>("controle");
        QTest::addColumn<QPoint>("esperado");
        const QRect area(0, 0, 800, 600);
        QTest::newRow("abaixo, alinhado à esquerda") << QRect(100, 100, 110, 22) << QPoint(100, 122);
        // The control's bottom is 460 + 22 = 482, which leaves 600 - 482 = 118 pixels below, fewer
        // than the calendar's 131. So the calendar opens above, at y = 329.
        QTest::newRow("sem espaço abaixo: acima") << QRect(100, 460, 110, 22) << QPoint(100, 460 - 131);
        // The control's bottom is 469, which leaves exactly 131 pixels below, so the calendar
        // still fits there and opens at y = 469.
        QTest::newRow("exatamente 131 abaixo: abaixo") << QRect(100, 447, 110, 22) << QPoint(100, 469);
        // Aligned to the left, the calendar would end at 700 + 179 = 879, past 800. So its right
        // edge is aligned to the control's right edge at 790, which gives x = 611.
        QTest::newRow("sem espaço à direita: alinhado à direita") << QRect(700, 100, 90, 22) << QPoint(790 - 179, 122);
    }
    void posicaoDoCalendario()
    {
        QFETCH(QRect, controle);
        QFETCH(QPoint, esperado);
        QCOMPARE(TFrmDateEdCal::posicao(controle, QRect(0, 0, 800, 600)), esperado);
    }

    void setasDoCalendario_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<int>("sentido");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QDate>("esperado");
        // 31 January plus one month is clamped to 28 February, because 2022 is not a leap year.
        QTest::newRow("mês seguinte, último dia") << QDate(2022, 1, 31) << 1 << int(Qt::NoModifier) << QDate(2022, 2, 28);
        QTest::newRow("dezembro para janeiro") << QDate(2022, 12, 15) << 1 << int(Qt::NoModifier) << QDate(2023, 1, 15);
        // With Shift the step is a year: 29/02/2024 minus one year has no 29th, so it gives
        // 28/02/2023.
        QTest::newRow("Shift: um ano") << QDate(2024, 2, 29) << -1 << int(Qt::ShiftModifier) << QDate(2023, 2, 28);
        QTest::newRow("Ctrl: dez anos") << QDate(2022, 5, 9) << 1 << int(Qt::ControlModifier) << QDate(2032, 5, 9);
    }
    void setasDoCalendario()
    {
        QFETCH(QDate, inicio);
        QFETCH(int, sentido);
        QFETCH(int, modificadores);
        QFETCH(QDate, esperado);
        TFrmDateEdCal cal;
        cal.seleciona(inicio);
        cal.moveMes(sentido, Qt::KeyboardModifiers(modificadores));
        QCOMPARE(cal.selecionada(), esperado);
    }

    // "C" opens the calendar on the box's date; a day of the previous month shown in the first
    // week is picked, and Enter puts it into the box.
    void calendarioPeloTeclado()
    {
        caixa->setDate(QDate(2022, 3, 15));
        caixa->setFocus();
        QString legenda;
        bool abriu = false;
        // The handler is registered before the key that opens the calendar. It runs on the modal
        // TFrmDateEdCal and sets abriu when the calendar appears.
        teste::quandoModal<TFrmDateEdCal>(
            [&](TFrmDateEdCal *cal) {
                legenda = cal->legenda();
                // Cell (0, 0) is the grid's first Sunday. For March 2022 that is 27 February, as
                // gradeComecaNoDomingo shows.
                QTest::mouseClick(cal, Qt::LeftButton, {}, cal->celula(0, 0).center());
                QTest::keyClick(cal, Qt::Key_Return);
            },
            &abriu);
        QTest::keyClick(caixa, Qt::Key_C);
        QVERIFY(abriu);
        QCOMPARE(legenda, QStringLiteral("Março/2022"));
        QCOMPARE(caixa->text(), QStringLiteral("27/02/2022"));
        QCOMPARE(caixa->Date(), QDate(2022, 2, 27));

        // Escape closes the calendar without picking a day, so the date set by the first round
        // stays in the box.
        teste::quandoModal<TFrmDateEdCal>([](TFrmDateEdCal *cal) { QTest::keyClick(cal, Qt::Key_Escape); }, &abriu);
        janela.activateWindow(); // what the window manager does when the calendar closes
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_C);
        QVERIFY(abriu);
        QCOMPARE(caixa->Date(), QDate(2022, 2, 27));
    }

    void gradeComecaNoDomingo()
    {
        TFrmDateEdCal cal;
        cal.seleciona(QDate(2022, 3, 15)); // 1 March 2022 was a Tuesday
        // The grid starts on a Sunday. 1 March 2022 was a Tuesday, so the grid begins two days
        // earlier, on 27 February.
        QCOMPARE(cal.primeiroDaGrade(), QDate(2022, 2, 27));
        QCOMPARE(cal.legenda(), QStringLiteral("Março/2022"));
        // This is the same 179 x 131 size that the placement rows use to decide between above and
        // below, and between left and right alignment.
        QCOMPARE(cal.size(), QSize(179, 131));
    }
};

QTEST_MAIN(TesteDateEditBox)
#include "tst_dateeditbox.moc"
