/*
 * Walks the main window through a fixed series of screens and saves a PNG of each into m_pasta,
 * using single-shot timers between steps so each window has painted before it is grabbed. The
 * chain runs principal, then dialogo, previa and origem from the Quadro 1 dialog, then the Quadro
 * 3 dialog, consulta, parametros and indices, which ends the program with code 0. Each step that
 * opens a modal dialog first registers a callback with quandoModal, because the call that opens
 * the dialog may not return until it closes. A dialog that never appears, or a missing statement
 * list, ends the program with code 1.
 */
#include "RoteiroCaptura.h"

#include "app/TFrmPrincipalEnsino.h"
#include "app/PaginaVisualizada.h"
#include "app/TfrmVisualizacao.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmConsultaContas.h"
#include "dialogs/TFrmImprime.h"
#include "dialogs/TFrmIndicesEducacao.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "dialogs/TfrmParamentros.h"
#include "base/Erro.h"
#include "files/LoteSaida.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace ensino {

namespace {
constexpr int Pausa = 700; // ms for the windows to paint
}

RoteiroCaptura::RoteiroCaptura(TFrmPrincipalEnsino &principal, QString pasta)
    : QObject(&principal), m_principal(principal), m_pasta(std::move(pasta))
{
    // The first step is delayed by one pause so the main window is shown before anything is
    // clicked.
    QTimer::singleShot(Pausa, this, &RoteiroCaptura::principal);
}

void RoteiroCaptura::fotografa(QWidget *janela, const QString &arquivo)
{
    // The whole screen shows the window with its owner behind it; a platform without a screen
    // picture (offscreen) gets the window's own rendering.
    QPixmap foto;
    if (QScreen *tela = janela->screen(); tela && QGuiApplication::platformName() == QLatin1String("xcb"))
        foto = tela->grabWindow(0);
    // Also covers a screen grab that comes back empty on xcb.
    if (foto.isNull())
        foto = janela->grab();
    const QString caminho = QDir(m_pasta).filePath(arquivo);
    try {
        // The picture is reserved, saved and concluded through one batch; an Erro from it is
        // printed and the script goes on with its next step.
        LoteSaida lote;
        foto.save(&lote.reserva(caminho, TipoSaida::Imagem).dispositivo(), "PNG");
        lote.conclui();
        QTextStream(stdout) << "captura: " << caminho << Qt::endl;
    } catch (const Erro &e) {
        QTextStream(stderr) << e.mensagem() << Qt::endl;
    }
}

void RoteiroCaptura::principal()
{
    if (const QScreen *tela = m_principal.screen())
        m_principal.setGeometry(tela->availableGeometry());
    // Lets the new geometry be laid out before the grab.
    QApplication::processEvents();
    fotografa(&m_principal, QStringLiteral("principal.png"));
    m_principal.btnDemonstrativos->click();
    QTimer::singleShot(Pausa, this, [this] {
        fotografa(&m_principal, QStringLiteral("lista.png"));
        TFrmImprime *lista = m_principal.listaQuadros();
        // Without the statement list no later step can run, so the program exits with code 1.
        if (!lista) {
            QApplication::exit(1);
            return;
        }
        lista->ListView1->setCurrentItem(lista->ListView1->topLevelItem(0));
        // Registered before ListView1Click so the Quadro 1 dialog opened for the first row is
        // handled by dialogo.
        quandoModal("ensino::TFrmQuadroGeral", [this](QWidget *) { dialogo(); });
        lista->ListView1Click();
        // the longest title: Quadro 3's run dialog
        lista->ListView1->setCurrentItem(lista->ListView1->topLevelItem(2));
        quandoModal("ensino::TFrmQuadroGeral", [this](QWidget *d) {
            QTimer::singleShot(Pausa, this, [this, d] {
                fotografa(d, QStringLiteral("quadro3-dialogo.png"));
                // Rejecting closes the Quadro 3 dialog without running it.
                static_cast<QDialog *>(d)->reject();
            });
        });
        lista->ListView1Click();
        // Chained after the list steps so the consultation opens only once they have had a pause
        // to finish.
        QTimer::singleShot(Pausa, this, &RoteiroCaptura::consulta);
    });
}

void RoteiroCaptura::consulta()
{
    quandoModal("ensino::TFrmConsultaContas", [this](QWidget *janela) {
        auto *d = static_cast<TFrmConsultaContas *>(janela);
        // Fills the search fields and runs the search before the picture, so the grab shows its
        // results.
        d->edConta->setText(QStringLiteral("6221"));
        d->evDtINI->setDate(QDate(2022, 1, 1));
        d->EvDtFIM->setDate(QDate(2022, 3, 31));
        d->edFuncao->setText(QStringLiteral("12"));
        d->btnPesquisa->click();
        QTimer::singleShot(Pausa, this, [this, d] {
            fotografa(d, QStringLiteral("consulta.png"));
            d->reject();
        });
    });
    m_principal.acConsulta->trigger();
    // Only the opening is triggered here; the dialog's own callback takes the picture and closes
    // it.
    QTimer::singleShot(Pausa, this, &RoteiroCaptura::parametros);
}

void RoteiroCaptura::parametros()
{
    quandoModal("ensino::TfrmParamentros", [this](QWidget *janela) {
        QTimer::singleShot(Pausa, this, [this, janela] {
            fotografa(janela, QStringLiteral("parametros.png"));
            // Closed with btnSair instead of reject.
            static_cast<TfrmParamentros *>(janela)->btnSair->click();
        });
    });
    m_principal.acConfiguraQuadro2->trigger();
    QTimer::singleShot(Pausa, this, &RoteiroCaptura::indices);
}

void RoteiroCaptura::indices()
{
    quandoModal("ensino::TFrmIndicesEducacao", [this](QWidget *janela) {
        auto *d = static_cast<TFrmIndicesEducacao *>(janela);
        if (const QScreen *tela = d->screen())
            d->setGeometry(tela->availableGeometry());
        // Keeps the year already shown and moves the end date to 31 December of it.
        d->edAte->setDate(QDate(d->edAte->Date().year(), 12, 31));
        d->ApurarClick();
        // Polls every 200 ms until the computation reports it is done; the timer is owned by this
        // object and only stopped.
        auto *espera = new QTimer(this);
        connect(espera, &QTimer::timeout, this, [this, d, espera] {
            if (d->apurando())
                return;
            espera->stop();
            QTimer::singleShot(Pausa, this, [this, d] {
                fotografa(d, QStringLiteral("indices.png"));
                d->reject();
                // Last step of the chain.
                QApplication::exit(0);
            });
        });
        espera->start(200);
    });
    m_principal.findChild<QAction *>(QStringLiteral("acIndices"))->trigger();
}

void RoteiroCaptura::dialogo()
{
    // Called only from a quandoModal callback, after the active modal widget was checked to be a
    // TFrmQuadroGeral.
    auto *d = qobject_cast<TFrmQuadroGeral *>(QApplication::activeModalWidget());
    d->cbMesRef->setCurrentIndex(0);
    QTimer::singleShot(Pausa, this, [this, d] {
        fotografa(d, QStringLiteral("quadro1-dialogo.png"));
        // Registered before BtnImprimir so the preview it opens is handled by previa.
        quandoModal("ensino::TfrmVisualizacao", [this](QWidget *) { previa(); });
        d->BtnImprimir->click();
        d->reject();
    });
}

void RoteiroCaptura::previa()
{
    QWidget *p = QApplication::activeModalWidget();
    if (const QScreen *tela = p->screen())
        p->setGeometry(tela->availableGeometry());
    // Twice the usual pause so the preview pages are rendered before the grab.
    QTimer::singleShot(Pausa * 2, this, [this, p] {
        fotografa(p, QStringLiteral("quadro1-previa.png"));
        QTextStream(stdout) << "páginas: " << static_cast<TfrmVisualizacao *>(p)->paginas() << Qt::endl;
        origem(static_cast<TfrmVisualizacao *>(p));
        static_cast<TfrmVisualizacao *>(p)->accept();
    });
}

// A double click on the third row of amounts of the first page (IPTU, collected) opens its origin.
void RoteiroCaptura::origem(TfrmVisualizacao *previa)
{
    // value(0) gives null on an empty page list, which ends this step.
    PaginaVisualizada *pagina = previa->paginasVisualizadas().value(0);
    if (!pagina)
        return;
    QList<OrigemPtr> vistas;
    QPoint alvo;
    // Scans the page on a 2-pixel grid, row by row, collecting each distinct origin once; the
    // first point found of the ninth distinct origin becomes the target, and fewer than nine
    // leaves no target.
    for (int y = 0; y < pagina->height() && alvo.isNull(); y += 2)
        for (int x = 0; x < pagina->width() && alvo.isNull(); x += 2)
            if (const OrigemPtr o = pagina->origemEm({x, y}); o && !vistas.contains(o)) {
                vistas.append(o);
                if (vistas.size() == 9)
                    alvo = {x, y};
            }
    if (alvo.isNull())
        return;
    quandoModal("ensino::TfrmOrigemValor", [this](QWidget *janela) {
        QTimer::singleShot(Pausa, this, [this, janela] {
            fotografa(janela, QStringLiteral("origem.png"));
            static_cast<QDialog *>(janela)->reject();
        });
    });
    // The double click is sent straight to the page, with the dialog callback registered first.
    const QPointF ponto(alvo);
    QMouseEvent clique(QEvent::MouseButtonDblClick, ponto, pagina->mapToGlobal(ponto), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pagina, &clique);
}

// Checks every 50 ms that the active modal widget inherits classe and is visible; with the default
// of 600 retries it gives up after about 30 s and exits with code 1.
void RoteiroCaptura::quandoModal(const char *classe, std::function<void(QWidget *)> passo, int tentativas)
{
    QTimer::singleShot(50, this, [this, classe, passo = std::move(passo), tentativas] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(classe) && modal->isVisible()) {
            passo(modal);
            return;
        }
        if (tentativas > 0)
            quandoModal(classe, passo, tentativas - 1);
        else
            QApplication::exit(1);
    });
}

} // namespace ensino
