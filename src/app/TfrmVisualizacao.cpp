/*
 * A maximized preview that stacks one PaginaVisualizada per page in a scroll area, with a toolbar
 * for printing, PDF and Excel export, page navigation and zoom. m_atual is the current page index.
 * irPara scrolls to it and updates the spin box, while a scroll by the user recomputes it in
 * atualizaNavegacao. Zoom is either a fixed factor or a fit mode kept in m_ajuste and reapplied on
 * each resize; both paths end in aplicaEscala, which rescales every page and returns to the page
 * that was current. Exports go through a LoteSaida built from protegidosDoExercicio of the
 * database passed in.
 */
#include "app/TfrmVisualizacao.h"

#include "app/PaginaVisualizada.h"
#include "dialogs/MostraErro.h"
#include "suite/ArquivosDoExercicio.h"
#include "base/Erro.h"
#include "base/FormatoBrasil.h"
#include "report/LivroPlanilha.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace ensino {

namespace {
// At 96 dpi a millimetre is about 3.78 px, so a 210 mm wide page is about 794 px at zoom 1.
constexpr double PixelsPorMmReal = 96.0 / 25.4;
// The gap in pixels between pages and around them; irPara also subtracts it so the page top shows
// with this gap above.
constexpr int Espaco = 12;
// The zoom levels listed after the two fit entries; combo index i + 2 maps to niveis[i].
const double niveis[] = {0.5, 0.75, 1.0, 1.5, 2.0};
} // namespace

TfrmVisualizacao::TfrmVisualizacao(RelatorioPreparado relatorio, const QString &titulo, QString banco,
                                   Mensagens &mensagens, QWidget *parent)
    : QDialog(parent, Qt::Window), m_relatorio(std::move(relatorio)), m_titulo(titulo), m_banco(std::move(banco)),
      m_mensagens(mensagens),
      m_area(new QScrollArea), m_pagina(new QSpinBox), m_total(new QLabel), m_zoomEscolha(new QComboBox)
{
    setObjectName(QStringLiteral("TfrmVisualizacao"));
    setWindowTitle(QStringLiteral("Visualização - %1").arg(titulo));
    setWindowState(Qt::WindowMaximized);

    auto *barra = new QToolBar;
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Imprimir"), this,
                     &TfrmVisualizacao::imprimir);
    barra->addAction(style()->standardIcon(QStyle::SP_DriveFDIcon), QStringLiteral("Exportar PDF"), this,
                     &TfrmVisualizacao::exportar);
    barra->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Exportar Excel"), this,
                     &TfrmVisualizacao::exportarExcel);
    barra->addSeparator();
    barra->addAction(style()->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primeira"), this,
                     [this] { irPara(0); });
    barra->addAction(style()->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Anterior"), this,
                     [this] { irPara(paginaAtual() - 1); });
    // The range is at least 1, so the spin box stays valid with zero pages.
    m_pagina->setRange(1, qMax(1, paginas()));
    m_pagina->setKeyboardTracking(false);
    // Keyboard tracking is off, so typing "12" does not jump to page 1 first; the 1-based value
    // becomes a 0-based index.
    connect(m_pagina, &QSpinBox::valueChanged, this, [this](int n) { irPara(n - 1); });
    barra->addWidget(m_pagina);
    m_total->setText(QStringLiteral(" de %1 ").arg(brasil::inteiro(paginas())));
    barra->addWidget(m_total);
    barra->addAction(style()->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Próxima"), this,
                     [this] { irPara(paginaAtual() + 1); });
    barra->addAction(style()->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Última"), this,
                     [this] { irPara(paginas() - 1); });
    barra->addSeparator();
    m_zoomEscolha->addItem(QStringLiteral("Largura da página"));
    m_zoomEscolha->addItem(QStringLiteral("Página inteira"));
    for (double n : niveis)
        m_zoomEscolha->addItem(QStringLiteral("%1%").arg(qRound(n * 100)));
    connect(m_zoomEscolha, &QComboBox::activated, this, &TfrmVisualizacao::escolheZoom);
    barra->addWidget(m_zoomEscolha);
    // Each click divides or multiplies by 1.25 and leaves fit mode; defineZoom keeps the factor
    // between 0.1 and 8.
    barra->addAction(QStringLiteral("−"), this, [this] { defineZoom(m_zoom / 1.25); });
    barra->addAction(QStringLiteral("+"), this, [this] { defineZoom(m_zoom * 1.25); });
    barra->addSeparator();
    barra->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Fechar"), this,
                     &QDialog::accept);

    auto *folhas = new QWidget;
    auto *coluna = new QVBoxLayout(folhas);
    coluna->setSpacing(Espaco);
    coluna->setContentsMargins(Espaco, Espaco, Espaco, Espaco);
    for (int i = 0; i < paginas(); ++i) {
        auto *pagina = new PaginaVisualizada(m_relatorio, i);
        // Origin clicks on any page are passed to m_abreOrigem only when a handler has been set.
        pagina->defineAberturaOrigem([this](const OrigemPtr &origem) {
            if (m_abreOrigem)
                m_abreOrigem(origem, this);
        });
        m_paginas.append(pagina);
        coluna->addWidget(pagina, 0, Qt::AlignHCenter);
    }
    if (paginas() == 0)
        coluna->addWidget(new QLabel(QStringLiteral("O relatório não tem páginas.")), 0, Qt::AlignHCenter);
    m_area->setWidget(folhas);
    m_area->setWidgetResizable(true);
    m_area->setAlignment(Qt::AlignHCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfrmVisualizacao::atualizaNavegacao);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_area);
    resize(1000, 700);
}

int TfrmVisualizacao::paginaAtual() const
{
    return m_atual;
}

void TfrmVisualizacao::irPara(int pagina)
{
    if (m_paginas.isEmpty())
        return;
    // The index is clamped. For example, "Próxima" on the last of 5 pages asks for index 5 and
    // stays at 4.
    m_atual = qBound(0, pagina, int(m_paginas.size()) - 1);
    // The pages' positions and the scroll range must be up to date before scrolling.
    m_area->widget()->layout()->activate();
    QCoreApplication::sendPostedEvents(m_area, QEvent::LayoutRequest);
    {
        // Blocked so the scroll does not run atualizaNavegacao, which would recompute m_atual from
        // the middle of the view and could pick another page.
        const QSignalBlocker bloqueio(m_area->verticalScrollBar());
        m_area->verticalScrollBar()->setValue(m_paginas[m_atual]->geometry().top() - Espaco);
    }
    m_area->viewport()->update();
    // Blocked so valueChanged does not call irPara again.
    const QSignalBlocker bloqueio(m_pagina);
    m_pagina->setValue(m_atual + 1);
}

// Scrolled by the user: the current page is the one under the middle of the view.
void TfrmVisualizacao::atualizaNavegacao()
{
    // Example: scroll value 1000 and viewport height 600 give 1300; the current page is the last
    // one whose top is at or above 1300.
    const int meio = m_area->verticalScrollBar()->value() + m_area->viewport()->height() / 2;
    // Starts at 0, so with no pages the index stays 0.
    m_atual = 0;
    for (int i = 0; i < m_paginas.size(); ++i)
        if (m_paginas[i]->geometry().top() <= meio)
            m_atual = i;
    const QSignalBlocker bloqueio(m_pagina);
    m_pagina->setValue(m_atual + 1);
}

void TfrmVisualizacao::escolheZoom(int indice)
{
    // Indices 0 and 1 are the fit modes; index 4, for example, maps to niveis[2], which is 100%.
    if (indice == 0)
        ajusta(Ajuste::Largura);
    else if (indice == 1)
        ajusta(Ajuste::PaginaInteira);
    else
        defineZoom(niveis[indice - 2]);
}

void TfrmVisualizacao::defineZoom(double fator)
{
    // An explicit zoom leaves fit mode, so a later resize keeps the factor.
    m_ajuste = Ajuste::Nenhum;
    m_zoom = qBound(0.1, fator, 8.0);
    aplicaEscala();
}

void TfrmVisualizacao::ajusta(Ajuste ajuste)
{
    // The mode is stored even when nothing is applied, so the next resize reapplies it.
    m_ajuste = ajuste;
    if (m_paginas.isEmpty() || ajuste == Ajuste::Nenhum)
        return;
    const QSizeF mm = m_relatorio.pagina(0).tamanho;
    // Example: a 1000 x 700 viewport leaves 972 x 672. For 210 x 297 mm the width fit is 972 /
    // 793.7 ≈ 1.22 and the height fit 672 / 1122.5 ≈ 0.60, so "Página inteira" takes 0.60.
    const QSize livre = m_area->viewport()->size() - QSize(2 * Espaco + 4, 2 * Espaco + 4);
    const double largura = livre.width() / (mm.width() * PixelsPorMmReal);
    const double altura = livre.height() / (mm.height() * PixelsPorMmReal);
    m_zoom = qMax(0.1, ajuste == Ajuste::Largura ? largura : qMin(largura, altura));
    aplicaEscala();
}

void TfrmVisualizacao::aplicaEscala()
{
    // The page is read before rescaling, because the new sizes move every page's position.
    const int pagina = paginaAtual();
    for (PaginaVisualizada *p : m_paginas)
        p->defineEscala(m_zoom * PixelsPorMmReal);
    irPara(pagina);
}

void TfrmVisualizacao::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    // Fit modes are recomputed for the new viewport; a fixed zoom returns early in ajusta.
    ajusta(m_ajuste);
}

void TfrmVisualizacao::imprimir()
{
    if (paginas() == 0)
        return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true); // the pages are drawn from the paper's corner
    impressora.setDocName(m_titulo);
    const QSizeF mm = m_relatorio.pagina(0).tamanho;
    // The paper is always A4, with no margins, turned landscape when the first page is wider than
    // tall.
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF()));
    impressora.setFromTo(1, paginas());
    QPrintDialog dialogo(&impressora, this);
    dialogo.setMinMax(1, paginas());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    int de = 0;
    int ate = paginas() - 1;
    // The dialog's pages are 1-based. For example, pages 2–3 give de 1 and ate 2; "current page"
    // prints m_atual, and any other choice prints all pages.
    if (impressora.printRange() == QPrinter::PageRange) {
        de = impressora.fromPage() - 1;
        ate = impressora.toPage() - 1;
    } else if (impressora.printRange() == QPrinter::CurrentPage) {
        de = ate = paginaAtual();
    }
    QPainter pintor;
    // When the painter cannot start, an error is shown and nothing prints.
    if (!pintor.begin(&impressora)) {
        mostraErro(m_mensagens, Erro(QStringLiteral("Não foi possível iniciar a impressão.")));
        return;
    }
    for (int i = de; i <= ate; ++i) {
        // A new sheet is started only between pages, never before the first.
        if (i > de)
            impressora.newPage();
        m_relatorio.desenha(i, pintor);
    }
    pintor.end();
}

QString TfrmVisualizacao::caminhoDeExportacao(const QString &extensao, const QString &filtro)
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Spaces become underscores, so a title "Quadro 2" suggests "Quadro_2.pdf" in the documents
    // folder.
    const QString nome = QString(m_titulo).replace(QLatin1Char(' '), QLatin1Char('_')) + extensao;
    return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar"), pasta + QLatin1Char('/') + nome, filtro);
}

void TfrmVisualizacao::exportar()
{
    const QString caminho = caminhoDeExportacao(QStringLiteral(".pdf"), QStringLiteral("Arquivo PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (caminho.isEmpty())
        return;
    try {
        exportaPdf(caminho);
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

void TfrmVisualizacao::exportaPdf(const QString &caminho) const
{
    // An exception before conclui passes up to exportar, which shows it.
    LoteSaida lote(protegidosDoExercicio(m_banco));
    m_relatorio.gravaPdf(lote.reserva(caminho, TipoSaida::Pdf), m_titulo);
    lote.conclui();
}

void TfrmVisualizacao::exportarExcel()
{
    const QString caminho =
        caminhoDeExportacao(QStringLiteral(".xlsx"), QStringLiteral("Planilha do Excel (*.xlsx)"));
    if (caminho.isEmpty())
        return;
    try {
        exportaPlanilha(caminho);
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

void TfrmVisualizacao::exportaPlanilha(const QString &caminho) const
{
    LoteSaida lote(protegidosDoExercicio(m_banco));
    // The target is reserved before the workbook is built; the workbook gets one sheet, added
    // under the preview's title.
    AlvoSaida &alvo = lote.reserva(caminho, TipoSaida::Planilha);
    LivroPlanilha livro;
    livro.acrescenta(m_titulo, m_relatorio);
    livro.grava(alvo);
    lote.conclui();
}

} // namespace ensino
