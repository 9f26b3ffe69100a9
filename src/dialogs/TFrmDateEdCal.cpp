/*
 * Shows a frameless, always-on-top modal month calendar. escolhe places it beside a box, selects
 * the start date and runs exec. m_data is the only date state: clicks, the arrow buttons and
 * seleciona change it, and it is returned when the dialog is accepted. paintEvent draws the
 * caption, the day names and a 6 by 7 grid starting at primeiroDaGrade, and dataEm maps points
 * onto the same cells through celula. After first gaining activation, losing it rejects the dialog
 * when autoOculta is set.
 */
#include "dialogs/TFrmDateEdCal.h"

#include "base/FormatoBrasil.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace ensino {

namespace {
// Pixel layout: caption band, day-name row, week row height, day column width and side margin.
// celula and paintEvent both use these.
constexpr int AlturaLegenda = 20;
constexpr int AlturaNomes = 15;
constexpr int AlturaSemana = 15;
constexpr int LarguraDia = 25;
constexpr int Margem = 2;

// Caption buttons are 18 pixels wide and never take focus, so Enter and Esc always reach
// keyPressEvent.
QToolButton *botaoLegenda(QWidget *pai, const QString &texto, int x)
{
    auto *b = new QToolButton(pai);
    b->setText(texto);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, 1, 18, AlturaLegenda - 2);
    return b;
}
} // namespace

// The previous arrow sits at the left, the next arrow and the close button at the right. With
// Largura 179 and Margem 2, the next arrow starts at x 139 and the close button at x 159.
TFrmDateEdCal::TFrmDateEdCal(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_anterior(botaoLegenda(this, QStringLiteral("<"), Margem)),
      m_proximo(botaoLegenda(this, QStringLiteral(">"), Largura - Margem - 38)),
      m_fechar(botaoLegenda(this, QStringLiteral("×"), Largura - Margem - 18))
{
    setObjectName(QStringLiteral("TFrmDateEdCal"));
    setFixedSize(Largura, Altura);
    setModal(true);
    m_anterior->setToolTip(QStringLiteral("Mês anterior (Shift: ano, Ctrl: dez anos)"));
    m_proximo->setToolTip(QStringLiteral("Próximo mês (Shift: ano, Ctrl: dez anos)"));
    connect(m_anterior, &QToolButton::clicked, this, [this] { moveMes(-1, QGuiApplication::keyboardModifiers()); });
    connect(m_proximo, &QToolButton::clicked, this, [this] { moveMes(1, QGuiApplication::keyboardModifiers()); });
    connect(m_fechar, &QToolButton::clicked, this, &QDialog::reject);
}

std::optional<QDate> TFrmDateEdCal::escolhe(const QRect &controle, const QDate &inicial, bool autoOculta)
{
    // The screen under the box's centre is used, or the primary screen when none contains it. Its
    // available virtual geometry lets the placement use the whole desktop.
    const QScreen *tela = QGuiApplication::screenAt(controle.center());
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    move(posicao(controle, tela->availableVirtualGeometry()));
    // m_ativada is reset on every call because the same dialog can be opened again for later
    // choices.
    seleciona(inicial.isValid() ? inicial : QDate::currentDate());
    m_autoOculta = autoOculta;
    m_ativada = false;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_data;
}

// Example on an area with right edge 1919 and bottom 1079. A box with left 1800 leaves 120 < 179
// pixels, so the calendar ends at the box's right edge. A box bottom of 1000 leaves 79 < 131, so
// it opens above the box.
QPoint TFrmDateEdCal::posicao(const QRect &controle, const QRect &area)
{
    const int x = area.right() + 1 - controle.left() < Largura ? controle.right() + 1 - Largura : controle.left();
    const int y = area.bottom() + 1 - (controle.bottom() + 1) < Altura ? controle.top() - Altura : controle.bottom() + 1;
    return {x, y};
}

void TFrmDateEdCal::seleciona(const QDate &data)
{
    m_data = data;
    update();
}

// Only the first character is raised, because the locale may give month names in lower case.
QString TFrmDateEdCal::legenda() const
{
    QString texto = brasil::local().toString(m_data, QStringLiteral("MMMM/yyyy"));
    if (!texto.isEmpty())
        texto[0] = texto[0].toUpper();
    return texto;
}

// Ctrl wins over Shift: with both held the jump is 120 months.
void TFrmDateEdCal::moveMes(int sentido, Qt::KeyboardModifiers modificadores)
{
    int meses = 1;
    if (modificadores & Qt::ControlModifier)
        meses = 120;
    else if (modificadores & Qt::ShiftModifier)
        meses = 12;
    seleciona(m_data.addMonths(sentido * meses));
}

// dayOfWeek % 7 turns Sunday into 0. A month starting on a Wednesday (3) begins the grid three
// days earlier; one starting on a Sunday begins on the 1st itself.
QDate TFrmDateEdCal::primeiroDaGrade() const
{
    const QDate primeiro(m_data.year(), m_data.month(), 1);
    return primeiro.addDays(-(primeiro.dayOfWeek() % 7)); // dayOfWeek: Monday 1 ... Sunday 7
}

// Week 2, column 2 gives x = 2 + 50 = 52 and y = 20 + 15 + 30 = 65, in a 25 by 15 cell.
QRect TFrmDateEdCal::celula(int semana, int diaSemana) const
{
    return {Margem + diaSemana * LarguraDia, AlturaLegenda + AlturaNomes + semana * AlturaSemana, LarguraDia,
            AlturaSemana};
}

// Scans all 42 cells. Points on the caption, the day names or the margins give nothing.
std::optional<QDate> TFrmDateEdCal::dataEm(const QPoint &ponto) const
{
    for (int s = 0; s < 6; ++s)
        for (int d = 0; d < 7; ++d)
            if (celula(s, d).contains(ponto))
                return primeiroDaGrade().addDays(s * 7 + d);
    return std::nullopt;
}

// Draws the background, a one-pixel border and the caption band, then centres the caption between
// the arrows (from x 22, Largura - 64 wide).
void TFrmDateEdCal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().dark().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(1, 1, width() - 2, AlturaLegenda - 1), palette().button());

    QFont negrito = font();
    negrito.setBold(true);
    p.setFont(negrito);
    p.setPen(palette().buttonText().color());
    p.drawText(QRect(22, 0, Largura - 64, AlturaLegenda), Qt::AlignCenter, legenda());

    QFont pequena = font();
    // Day names are 1.5 points smaller than the font, never below 6 points, cut to three
    // characters.
    pequena.setPointSizeF(qMax(6.0, font().pointSizeF() - 1.5));
    p.setFont(pequena);
    for (int d = 0; d < 7; ++d) {
        // Column 0 asks the locale for day 7 (Sunday) and the other columns for days 1 to 6.
        const int diaSemana = d == 0 ? 7 : d; // Sunday first
        const QRect r(Margem + d * LarguraDia, AlturaLegenda, LarguraDia, AlturaNomes);
        p.drawText(r, Qt::AlignCenter, brasil::local().dayName(diaSemana, QLocale::ShortFormat).left(3));
    }
    p.drawLine(Margem, AlturaLegenda + AlturaNomes - 1, Largura - Margem, AlturaLegenda + AlturaNomes - 1);

    const QDate inicio = primeiroDaGrade();
    for (int s = 0; s < 6; ++s)
        for (int d = 0; d < 7; ++d) {
            const QDate dia = inicio.addDays(s * 7 + d);
            const QRect r = celula(s, d);
            // The selected date is highlighted; days of the neighbouring months are drawn in gray.
            if (dia == m_data) {
                p.fillRect(r.adjusted(1, 0, -1, 0), palette().highlight());
                p.setPen(palette().highlightedText().color());
            } else {
                p.setPen(dia.month() == m_data.month() ? palette().text().color() : QColor(Qt::gray));
            }
            p.drawText(r, Qt::AlignCenter, QString::number(dia.day()));
        }
}

void TFrmDateEdCal::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return;
    // The press offset is kept so that dragging anywhere on the window moves it. A press on a day
    // also selects it.
    m_arrasto = evento->globalPosition().toPoint() - pos();
    if (const auto dia = dataEm(evento->position().toPoint()))
        seleciona(*dia);
}

void TFrmDateEdCal::mouseMoveEvent(QMouseEvent *evento)
{
    if (evento->buttons() & Qt::LeftButton)
        move(evento->globalPosition().toPoint() - m_arrasto);
}

// The press that came before already selected the day, so accepting returns that day;
// double-clicks off the grid are ignored.
void TFrmDateEdCal::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && dataEm(evento->position().toPoint()))
        accept();
}

// Enter accepts whatever is selected, even the initial date if nothing was clicked. Esc rejects,
// and other keys go to the base dialog.
void TFrmDateEdCal::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void TFrmDateEdCal::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    // Only activation changes while visible matter, so the hide done by exec's close does not
    // re-trigger this.
    if (evento->type() != QEvent::ActivationChange || !isVisible())
        return;
    // A deactivation before the window was ever active does not close it; only losing activation
    // after having it does.
    if (isActiveWindow()) {
        m_ativada = true;
        return;
    }
    // Lost the focus after having had it; checked once the activation settled, since closing by a
    // choice also deactivates the window.
    if (m_autoOculta && m_ativada)
        QTimer::singleShot(0, this, [this] {
            // If the window was closed or reactivated in the meantime, the queued check does
            // nothing.
            if (isVisible() && !isActiveWindow())
                reject();
        });
}

} // namespace ensino
