/*
 * A masked date edit. The input mask fixes the layout, and textoMudou re-parses m_data on every
 * text change, leaving it invalid while the date is incomplete. saida runs when focus moves to
 * another control: it completes or refuses the text and rewrites it in the box's format. Callers
 * read m_data, and setDate works by setting text that textoMudou then parses. The right-hand
 * button either emits botaoClicado or drops a calendar that is made on first use.
 */
#include "dialogs/TDateEditBox.h"

#include "dialogs/TFrmDateEdCal.h"
#include "dialogs/TextoData.h"
#include "base/FormatoBrasil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace ensino {

namespace {
// Day zero of DateValue: 31/12/1899 counts as 1.
const QDate diaZero(1899, 12, 30);
}

TDateEditBox::TDateEditBox(QWidget *parent) : QLineEdit(parent), m_botao(new QToolButton(this))
{
    m_botao->setCursor(Qt::ArrowCursor);
    m_botao->setFocusPolicy(Qt::NoFocus);
    m_botao->setAutoRaise(true);
    m_botao->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_botao->hide();
    connect(m_botao, &QToolButton::clicked, this, &TDateEditBox::botao);
    connect(this, &QLineEdit::textChanged, this, &TDateEditBox::textoMudou);
    aplicaMascara();
}

TDateEditBox *TDateEditBox::comCalendario()
{
    auto *caixa = new TDateEditBox;
    caixa->setShowButton(true);
    caixa->setHintBtn(QStringLiteral("Calendário"));
    caixa->setFixedWidth(110);
    return caixa;
}

QChar TDateEditBox::separador()
{
    return brasil::separadorData();
}

void TDateEditBox::aplicaMascara()
{
    // Escaped so the mask takes the separator as a literal character.
    const QString sep = QStringLiteral("\\") + separador();
    // With the defaults ("/", century on, "_") the mask is 99\/99\/9999;_ , which takes digits
    // only and shows "_" in each empty place.
    setInputMask(QStringLiteral("99") + sep + QStringLiteral("99") + sep + QStringLiteral("99")
                 + (m_century ? QStringLiteral("99") : QString()) + QLatin1Char(';') + m_baseChar);
    // Sets a held date again so its text fits the new mask.
    if (m_data.isValid())
        setDate(m_data);
}

void TDateEditBox::setCentury(bool valor)
{
    m_century = valor;
    aplicaMascara();
}

void TDateEditBox::setBaseChar(QChar valor)
{
    m_baseChar = valor;
    aplicaMascara();
}

void TDateEditBox::setShowButton(bool valor)
{
    m_botao->setVisible(valor);
    posicionaBotao();
}

void TDateEditBox::setGlyph(const QIcon &icone)
{
    m_botao->setIcon(icone);
}

bool TDateEditBox::EnabledBtn() const
{
    return m_botao->isEnabled();
}

void TDateEditBox::setEnabledBtn(bool valor)
{
    m_botao->setEnabled(valor);
}

void TDateEditBox::setHintBtn(const QString &dica)
{
    m_botao->setToolTip(dica);
}

double TDateEditBox::DateValue() const
{
    // For example, 01/01/1900 gives 2.
    return m_data.isValid() ? double(diaZero.daysTo(m_data)) : SemData;
}

void TDateEditBox::setDate(const QDate &data)
{
    if (!data.isValid()) {
        // An invalid date empties the box.
        clear();
        return;
    }
    // m_data is not set here; the textChanged connection re-parses this text through textoMudou.
    setText(TextoData::formata({data.day(), data.month(), data.year()}, separador(), m_century));
}

QString TDateEditBox::DateText() const
{
    if (!m_data.isValid()) {
        // Zeros in the box's layout: "00/00/0000" with century on, or "00/00/00" without.
        const QString sep(separador());
        return QStringLiteral("00") + sep + QStringLiteral("00") + sep + QStringLiteral("00")
               + (m_century ? QStringLiteral("00") : QString());
    }
    return TextoData::formata({m_data.day(), m_data.month(), m_data.year()}, separador(), m_century);
}

void TDateEditBox::textoMudou()
{
    // displayText includes the mask's literals and blank characters, which is what TextoData
    // receives.
    const QString texto = displayText();
    if (TextoData::vazio(texto)) {
        m_data = {};
        return;
    }
    // Parsed against today's date and m_overCentury; text that does not form a valid date leaves
    // m_data invalid, so Date() is empty while typing is unfinished.
    const PartesData p = TextoData::normaliza(texto, separador(), QDate::currentDate(), m_overCentury);
    m_data = TextoData::valida(p) ? QDate(p.ano, p.mes, p.dia) : QDate();
}

void TDateEditBox::saida()
{
    const QString texto = displayText();
    if (TextoData::vazio(texto)) {
        clear();
        return;
    }
    const QDate hoje = QDate::currentDate();
    PartesData p = TextoData::normaliza(texto, separador(), hoje, m_overCentury);
    // An invalid date is refused with focus kept here and the text selected, unless AssumeDefault
    // is on (the default), in which case it is completed from today's date.
    if (!TextoData::valida(p)) {
        if (!m_assumeDefault) {
            if (isSignalConnected(QMetaMethod::fromSignal(&TDateEditBox::erroData)))
                Q_EMIT erroData();
            else
                QApplication::beep();
            selectAll();
            // Focus is taken back on the next event-loop turn, after the focus move that called
            // this has finished.
            QTimer::singleShot(0, this, [this] { setFocus(); });
            return;
        }
        p = TextoData::completa(p, hoje);
    }
    // Rewriting the text also re-parses it into m_data.
    setText(TextoData::formata(p, separador(), m_century));
}

void TDateEditBox::keyPressEvent(QKeyEvent *evento)
{
    const int tecla = evento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
        evento->ignore(); // the form's default and cancel buttons take it
        return;
    }
    // A "c" or "C" acts as the button; the mask accepts only digits in those places anyway.
    if ((evento->text() == QLatin1String("c") || evento->text() == QLatin1String("C")) && EnabledBtn()) {
        botao();
        return;
    }
    // A typed "." is passed on as a key event carrying the separator, so dates can be typed with
    // dots.
    if (evento->text() == QLatin1String(".") && separador() != QLatin1Char('.')) {
        QKeyEvent comoSeparador(evento->type(), Qt::Key_Slash, evento->modifiers(), QString(separador()));
        QLineEdit::keyPressEvent(&comoSeparador);
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void TDateEditBox::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    // Deferred so the select-all outlasts the mouse press that gave focus, which would otherwise
    // place the cursor; hasFocus skips it if focus has already gone.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void TDateEditBox::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    // Only a move to another control counts as leaving: not a message box or another window.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        saida();
}

void TDateEditBox::botao()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TDateEditBox::botaoClicado)))
        Q_EMIT botaoClicado();
    else
        abreCalendario();
}

void TDateEditBox::abreCalendario()
{
    // The box's rectangle in screen coordinates, which the calendar uses to place itself.
    const QRect controle(mapToGlobal(QPoint(0, 0)), size());
    if (!m_calendario)
        m_calendario = new TFrmDateEdCal(this);
    const std::optional<QDate> escolhida = m_calendario->escolhe(controle, m_data, m_autoHide);
    // No value means nothing was chosen; the box keeps its date.
    if (!escolhida)
        return;
    setDate(*escolhida);
    setFocus();
    selectAll();
}

void TDateEditBox::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    posicionaBotao();
}

void TDateEditBox::posicionaBotao()
{
    // A square 2 pixels inside the top, bottom and right edges: a 24-pixel-high box gives a
    // 20-pixel button at x = width - 22.
    const int lado = height() - 4;
    m_botao->setGeometry(width() - lado - 2, 2, lado, lado);
    // Uses isHidden rather than isVisible, because isVisible stays false until the box itself is
    // shown. The margin keeps text clear of the button and is zero when the button is hidden.
    setTextMargins(0, 0, !m_botao->isHidden() ? lado + 2 : 0, 0);
}

} // namespace ensino
