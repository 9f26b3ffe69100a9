/*
 * Builds the main window: a banner with a close button on top, then a green side bar with the
 * Demonstrativos button beside the MDI area, a menu of modal dialogs on the shared connection, and
 * a five-panel status bar. FormCreate checks the command line. Each show that does not come from
 * the window system fills the caption and status bar from the entity record. Demonstrativos runs
 * the journal preparation in the background and, only when that succeeds, replaces the visible MDI
 * child with a new statement list that reports through m_saida. The focus colorizer gives focused
 * fields a money-green background and leaves their font alone.
 */
#include "app/TFrmPrincipalEnsino.h"

#include "app/TFocusColorizer.h"
#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/MostraErro.h"
#include "dialogs/TFDefineAssina.h"
#include "dialogs/TFrmConsultaContas.h"
#include "dialogs/TFrmIndicesEducacao.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TfrmParamentros.h"
#include "firebird/FbConexao.h"
#include "suite/ConfiguracaoSuite.h"
#include "base/FormatoBrasil.h"
#include "base/Funcoes.h"
#include "base/Mensagens.h"
#include "printouts/EntidadeImpressa.h"
#include "service/ServicoQuadros.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ensino {

namespace {

// The banner: the module's name over a green band.
class Faixa : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws a left-to-right gradient from dark to light green, then the title and subtitle in
    // white.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient fundo(0, 0, width(), 0);
        fundo.setColorAt(0, QColor(0x1E, 0x4D, 0x2B));
        fundo.setColorAt(1, QColor(0x8F, 0xBC, 0x8F));
        p.fillRect(rect(), fundo);
        QFont titulo = font();
        titulo.setPointSize(20);
        titulo.setBold(true);
        p.setFont(titulo);
        p.setPen(Qt::white);
        // The text rectangles stop 80 px short of the right edge so the text stays clear of the
        // close button laid out there.
        p.drawText(QRect(18, 6, width() - 80, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Módulo de Ensino"));
        QFont subtitulo = font();
        subtitulo.setPointSize(10);
        p.setFont(subtitulo);
        p.drawText(QRect(20, 40, width() - 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Demonstrativos da Educação - Plano de Contas Corvex"));
    }
};

} // namespace

QString TFrmPrincipalEnsino::nomeExecutavel()
{
    return QString::asprintf("%s%d", "EnsinoCorvex", 2022);
}

// m_saida's callback triggers AcDefineAssina, which is created later in criaMenu. The lambda only
// runs after construction, when the action exists.
TFrmPrincipalEnsino::TFrmPrincipalEnsino(fb::Conexao &conexao, Mensagens &mensagens, QStringList argumentos,
                                         QWidget *parent)
    : QMainWindow(parent), mdi(new QMdiArea), m_conexao(conexao), m_mensagens(mensagens),
      m_argumentos(std::move(argumentos)), m_saida(mensagens, conexao, [this] { AcDefineAssina->trigger(); })
{
    setObjectName(QStringLiteral("TFrmPrincipalEnsino"));
    setWindowTitle(captionDesenho());

    // The side bar has a fixed width, and the MDI area takes the rest of the row (stretch 1).
    auto *corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    corpo->addWidget(criaBarraLateral());
    corpo->addWidget(mdi, 1);
    auto *central = new QWidget;
    auto *coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(criaFaixa());
    // Stretch 1 gives the body all the height left below the fixed 68 px banner.
    coluna->addLayout(corpo, 1);
    setCentralWidget(central);
    mdi->setBackground(QColor(0xE8, 0xEE, 0xE8));

    criaMenu();
    criaBarraStatus();

    // The colorizer is a child of this window, so it is deleted with the window.
    colorizador = new TFocusColorizer(this);
    colorizador->cor = TFocusColorizer::VerdeDinheiro;
    // Only the colour changes; focused fields keep their own font.
    colorizador->mudaFonte = false;
    resize(1024, 700);
}

TFrmPrincipalEnsino::~TFrmPrincipalEnsino() = default;

QWidget *TFrmPrincipalEnsino::criaFaixa()
{
    auto *faixa = new Faixa;
    // The 68 px height holds the two painted text rows (y 6–42 and 40–60).
    faixa->setFixedHeight(68);
    btnFechar = new QToolButton(faixa);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoRaise(true);
    btnFechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    btnFechar->setIconSize(QSize(24, 24));
    btnFechar->setToolTip(QStringLiteral("Fechar"));
    connect(btnFechar, &QToolButton::clicked, this, &TFrmPrincipalEnsino::FecharClick);
    auto *linha = new QHBoxLayout(faixa);
    // The stretch pushes the close button to the right edge.
    linha->addStretch();
    linha->addWidget(btnFechar, 0, Qt::AlignVCenter);
    return faixa;
}

QWidget *TFrmPrincipalEnsino::criaBarraLateral()
{
    auto *barra = new QWidget;
    barra->setObjectName(QStringLiteral("barraLateral"));
    // 127 px is also the minimum width of the first status panel.
    barra->setFixedWidth(127);
    barra->setAutoFillBackground(true);
    QPalette cores = barra->palette();
    // The Window colour only shows because auto-fill is on.
    cores.setColor(QPalette::Window, QColor(0x2E, 0x5E, 0x3E));
    barra->setPalette(cores);

    auto *grupo = new QLabel(QStringLiteral("Ensino"));
    grupo->setAlignment(Qt::AlignCenter);
    grupo->setFixedHeight(24);
    grupo->setStyleSheet(QStringLiteral("background:#C0DCC0; color:#1E4D2B; font-weight:bold;"));

    btnDemonstrativos = new QToolButton;
    btnDemonstrativos->setObjectName(QStringLiteral("btnDemonstrativos"));
    btnDemonstrativos->setText(QStringLiteral("&Demonstrativos"));
    btnDemonstrativos->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnDemonstrativos->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnDemonstrativos->setIconSize(QSize(48, 48));
    btnDemonstrativos->setAutoRaise(true);
    // 121 px is the bar's 127 px minus the 3 px margins on each side.
    btnDemonstrativos->setFixedWidth(121);
    btnDemonstrativos->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; border: none; }"
                                                    "QToolButton:hover { background: #3F7F55; }"));
    connect(btnDemonstrativos, &QToolButton::clicked, this, &TFrmPrincipalEnsino::DemonstrativosClick);

    auto *coluna = new QVBoxLayout(barra);
    coluna->setContentsMargins(3, 3, 3, 3);
    coluna->addWidget(grupo);
    coluna->addSpacing(8);
    coluna->addWidget(btnDemonstrativos, 0, Qt::AlignHCenter);
    coluna->addStretch();
    return barra;
}

void TFrmPrincipalEnsino::criaMenu()
{
    QMenu *configuracoes = menuBar()->addMenu(QStringLiteral("     Configurações e Parâmetros    "));
    acConfiguraQuadro2 = configuracoes->addAction(QStringLiteral("     Configuração para o Quadro 2    "));
    AcDefineAssina = configuracoes->addAction(QStringLiteral("     Configurar Assinaturas"));
    AcDefineAssina->setObjectName(QStringLiteral("AcDefineAssina"));
    acConsulta = menuBar()->addAction(QStringLiteral("  Consulta   "));
    // Each dialog is built on the stack. exec blocks until it closes, and the dialog is destroyed
    // when the lambda returns.
    connect(AcDefineAssina, &QAction::triggered, this, [this] { TFDefineAssina(m_conexao, m_mensagens, this).exec(); });
    connect(acConfiguraQuadro2, &QAction::triggered, this, [this] { TfrmParamentros(m_mensagens, this).exec(); });
    connect(acConsulta, &QAction::triggered, this,
            [this] { TFrmConsultaContas(m_conexao, m_mensagens, this).exec(); });
    QAction *indices = menuBar()->addAction(QStringLiteral("  Índices da Educação   "));
    indices->setObjectName(QStringLiteral("acIndices"));
    connect(indices, &QAction::triggered, this, [this] { TFrmIndicesEducacao(m_conexao, m_mensagens, this).exec(); });
}

void TFrmPrincipalEnsino::criaBarraStatus()
{
    // The design widths; a panel grows to show its whole text (an entity's or a user's long name).
    const int larguras[] = {127, 300, 150, 120, 50};
    // Panels by index: 1 shows the entity name, 2 the user and 3 the version, all written by
    // FormShow; 0 and 4 are not rewritten by FormShow.
    for (int largura : larguras) {
        auto *painel = new QLabel;
        painel->setMinimumWidth(largura);
        painel->setFrameShape(QFrame::StyledPanel);
        paineis.append(painel);
        statusBar()->addWidget(painel);
    }
    paineis[0]->setAlignment(Qt::AlignCenter);
    paineis[3]->setAlignment(Qt::AlignCenter);
    // Panel 2 keeps this text until FormShow writes the user from the command line.
    paineis[2]->setText(QStringLiteral("Usuário: VEXA 8"));
    paineis[4]->setText(QStringLiteral("VEXA 8"));
}

bool TFrmPrincipalEnsino::FormCreate()
{
    // value(1) gives an empty string when the argument is missing, so a missing argument fails the
    // same way as a wrong one.
    if (m_argumentos.value(1) == QLatin1String("ok"))
        return true;
    m_mensagens.aviso(QStringLiteral("Atenção"), QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !"),
                      IconeMensagem::Erro);
    return false;
}

void TFrmPrincipalEnsino::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Spontaneous shows come from the window system, for example restoring a minimized window;
    // only shows the program requests refresh the caption.
    if (evento->spontaneous())
        return;
    // An error while reading the entity is shown in a message box instead of leaving the event
    // handler.
    try {
        FormShow();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

void TFrmPrincipalEnsino::FormShow()
{
    const EntidadeImpressa cliente = EntidadeImpressa::le(m_conexao);
    QString titulo = captionDesenho() + QStringLiteral(" - Exercício ") + cliente.exercicio;
    // The file name is appended to pastaPrograma() with no separator added here.
    const QFileInfo executavel(pastaPrograma() + nomeExecutavel());
    // The date and version are added only when the file exists; otherwise the caption ends at the
    // exercise.
    if (executavel.isFile()) {
        const QDateTime quando = executavel.lastModified();
        titulo += QStringLiteral(" - Atualizado dia ") + brasil::data(quando.date()) + QLatin1Char(' ')
            + brasil::hora(quando.time()) + QStringLiteral(" - Versão ") + VersaoPrograma();
    }
    setWindowTitle(titulo);
    paineis[1]->setText(cliente.nome);
    // With fewer than four arguments value(3) is empty, and the panel shows just "Usuário: ".
    paineis[2]->setText(QStringLiteral("Usuário: ") + m_argumentos.value(3));
    paineis[3]->setText(QStringLiteral("Versão: ") + VersaoPrograma());
}

void TFrmPrincipalEnsino::FecharClick()
{
    // Each click closes the visible child first; only when there is none does it close the main
    // window.
    QMdiSubWindow *ativa = mdi->activeSubWindow();
    if (ativa && ativa->isVisible())
        ativa->close();
    else
        close();
}

TFrmImprime *TFrmPrincipalEnsino::listaQuadros() const
{
    // Returns the first child whose widget is a TFrmImprime, or nullptr when none is.
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (auto *lista = qobject_cast<TFrmImprime *>(sub->widget()))
            return lista;
    return nullptr;
}

void TFrmPrincipalEnsino::DemonstrativosClick()
{
    // the account repair writes the journal: on the main connection's parameters, off the window thread
    if (!executaEmSegundoPlano(this, m_mensagens, m_conexao.parametros(), QStringLiteral("Conferindo as contas do diário..."),
                               [](fb::Conexao &conexao, TrabalhoEmSegundoPlano &) { servico::preparaExercicio(conexao); }))
        return;
    // The visible child is closed so that only the new list is shown; WA_DeleteOnClose on the
    // earlier sub window frees it.
    if (QMdiSubWindow *ativa = mdi->activeSubWindow(); ativa && ativa->isVisible())
        ativa->close();

    auto *lista = new TFrmImprime(m_conexao, m_mensagens, m_saida);
    // Updates are paused while the child is added and maximized, so it does not appear at its
    // normal size first.
    setUpdatesEnabled(false);
    QMdiSubWindow *sub = mdi->addSubWindow(lista, Qt::SubWindow | Qt::FramelessWindowHint);
    // The sub window, and the list inside it, is deleted when it is closed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    setUpdatesEnabled(true);
}

} // namespace ensino
