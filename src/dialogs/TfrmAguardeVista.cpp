/*
 * Builds and draws the busy window. The constructor places fixed-size children on a frameless,
 * always-on-top window centred on the primary screen. paintEvent adds a border and the hourglass
 * from desenhaAmpulheta. The button, Esc and any close request all become the cancelar signal
 * while the window stays open. The owner hides or deletes the window when the work ends, and may
 * update the public lbMensagem and pbProgresso meanwhile.
 */
#include "dialogs/TfrmAguardeVista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace ensino {

namespace {
const QColor verdeDinheiro(0xC0, 0xDC, 0xC0); // clMoneyGreen

// The small picture at the left (76 x 77): an hourglass.
void desenhaAmpulheta(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x2F), 3));
    // The glass is inset by 22% of the width on each side: about 16.7 of the 76 pixels.
    const double m = r.width() * 0.22;
    QPainterPath vidro;
    vidro.moveTo(r.left() + m, r.top() + 8);
    vidro.lineTo(r.right() - m, r.top() + 8);
    vidro.lineTo(r.center().x() + 4, r.center().y());
    vidro.lineTo(r.right() - m, r.bottom() - 8);
    vidro.lineTo(r.left() + m, r.bottom() - 8);
    vidro.lineTo(r.center().x() - 4, r.center().y());
    vidro.closeSubpath();
    p.setBrush(QColor(0xF4, 0xF8, 0xF4));
    p.drawPath(vidro);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xA0, 0x50));
    QPainterPath areia;
    areia.moveTo(r.center().x() - 12, r.top() + 22);
    areia.lineTo(r.center().x() + 12, r.top() + 22);
    areia.lineTo(r.center().x(), r.center().y() - 2);
    areia.closeSubpath();
    areia.addEllipse(QPointF(r.center().x(), r.bottom() - 14), 12, 5);
    p.drawPath(areia);
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x2F), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + m - 4, r.top() + 6), QPointF(r.right() - m + 4, r.top() + 6));
    p.drawLine(QPointF(r.left() + m - 4, r.bottom() - 6), QPointF(r.right() - m + 4, r.bottom() - 6));
}
} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : TFormAnalytics(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), lbMensagem(new QLabel(this)),
      pbProgresso(new QProgressBar(this)), btnCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("TfrmAguardeVista"));
    setFixedSize(400, 128);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, verdeDinheiro);
    setPalette(cores);
    // Without autofill the palette colour would not be painted behind the children.
    setAutoFillBackground(true);

    auto *titulo = new QLabel(QStringLiteral("Aguarde..."), this);
    titulo->setObjectName(QStringLiteral("lbAguarde"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    // The text starts at x 84, right of the hourglass box that paintEvent draws from x 6 to 82.
    titulo->setGeometry(84, 22, 300, 26);
    lbMensagem->setText(QStringLiteral("..."));
    lbMensagem->setAlignment(Qt::AlignCenter);
    lbMensagem->setGeometry(84, 52, 300, 20);
    // A 10-pixel strip on the bottom edge (118 + 10 = 128), hidden until the owner shows it.
    pbProgresso->setGeometry(0, 118, 400, 10);
    pbProgresso->setTextVisible(false);
    pbProgresso->hide();
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(160, 82, 110, 28);
    setCursor(Qt::WaitCursor);
    btnCancelar->setCursor(Qt::ArrowCursor);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAguardeVista::cancelar);

    // With a 1920 x 1040 available area at the origin, its centre (959, 519) minus this rect's
    // centre (199, 63) moves the window to (760, 456); without a primary screen it is not moved.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

TfrmAguardeVista::~TfrmAguardeVista() = default;

void TfrmAguardeVista::keyPressEvent(QKeyEvent *evento)
{
    // Every key is accepted, so none reaches the parent.
    evento->accept();
    if (evento->key() == Qt::Key_Escape)
        Q_EMIT cancelar();
}

void TfrmAguardeVista::closeEvent(QCloseEvent *evento)
{
    evento->ignore(); // the window goes when the work has ended
    Q_EMIT cancelar();
}

void TfrmAguardeVista::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QColor(0x5A, 0x7A, 0x5A));
    // Shrunk by one so that the right and bottom lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    desenhaAmpulheta(p, QRectF(6, 11, 76, 77));
}

} // namespace ensino
