/*
 * Shows a self-deleting list of the statements from quadros(), one checkable row each. A mouse
 * press on the list records the checked rows. On release, a zero-delay timer compares them again
 * after the list has handled the click, and an unchanged set counts as a row click. Row clicks and
 * "Gerar Pacote" both go through abreDialogo. It runs a modal TFrmQuadroGeral on the stack and
 * unchecks every row once it returns.
 */
#include "dialogs/TFrmImprime.h"

#include "dialogs/EnderecoPlanilha.h"
#include "dialogs/MostraAjuda.h"
#include "dialogs/TFrmQuadroGeral.h"
#include "printouts/RegistroQuadros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ensino {

TFrmImprime::TFrmImprime(fb::Conexao &conexao, Mensagens &mensagens, TelaDaExecucao &tela, QWidget *parent)
    : QWidget(parent), ListView1(new QTreeWidget), m_conexao(conexao), m_mensagens(mensagens), m_tela(tela)
{
    setObjectName(QStringLiteral("TFrmImprime"));
    setWindowTitle(QStringLiteral("Relação de Quadros do Ensino"));
    // Closing the window also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("QUADRO"), QStringLiteral("DEMONSTRATIVO")});
    ListView1->setColumnWidth(0, 70);
    ListView1->setColumnWidth(1, 100);
    ListView1->setColumnWidth(2, 520);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bookman(QStringLiteral("Bookman Old Style"), 10);
    bookman.setStyleHint(QFont::Serif);
    ListView1->setFont(bookman);
    // A row's index is its index in quadros(); marcados, the tag and the packages all rely on
    // that.
    const QVector<DescricaoQuadro> &lista = quadros();
    for (int i = 0; i < lista.size(); ++i) {
        auto *item = new QTreeWidgetItem(ListView1, {lista[i].numeroListado, lista[i].barraTitulo,
                                                     lista[i].demonstrativo});
        // Rows can be selected and checked but never edited, and they all start unchecked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    // Mouse events arrive at the viewport, not the tree itself, so the filter goes there.
    ListView1->viewport()->installEventFilter(this);

    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"));
    connect(ajuda, &QPushButton::clicked, this, [this] { MostraAjuda(QStringLiteral("::/vexa8.htm"), m_mensagens); });
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\">Clique aqui para fazer download da Planilha disponibilizada no "
                                           "site da CORVEX [Demonstrativo do Ensino - 2022]</a>")
                                .arg(enderecoPlanilha().toHtmlEscaped()));
    link->setObjectName(QStringLiteral("lbDownload"));
    link->setOpenExternalLinks(true);
    auto *pacote = new QPushButton(QStringLiteral("Gerar Pacote"));
    pacote->setObjectName(QStringLiteral("btnPacote"));
    pacote->setToolTip(QStringLiteral("Gera os quadros marcados (todos, se nenhum estiver marcado) num só PDF, com "
                                      "um marcador por quadro, e se quiser numa planilha do Excel"));
    connect(pacote, &QPushButton::clicked, this, &TFrmImprime::GerarPacoteClick);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(ajuda);
    rodape->addWidget(pacote);
    rodape->addSpacing(12);
    rodape->addWidget(link);
    rodape->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(rodape);
}

TFrmImprime::~TFrmImprime() = default;

bool TFrmImprime::eventFilter(QObject *objeto, QEvent *evento)
{
    // The snapshot taken on press lets the release handler tell a check-box click from a row
    // click.
    if (objeto == ListView1->viewport() && evento->type() == QEvent::MouseButtonPress)
        m_marcadosAoPressionar = marcados();
    if (objeto == ListView1->viewport() && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton)
        // After the list has handled the click (selection, check box); a click that changed a check
        // box only chose statements.
        QTimer::singleShot(0, this, [this] {
            // Equal sets mean the click changed no check box, so it is treated as opening a
            // statement.
            if (marcados() == m_marcadosAoPressionar)
                ListView1Click();
        });
    return QWidget::eventFilter(objeto, evento);
}

QList<int> TFrmImprime::marcados() const
{
    QList<int> linhas;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
            linhas.append(i);
    return linhas;
}

// The selected current row is checked first, so clicking a row counts it. With one checked row the
// package is empty and the tag is that row. With two or more, all of them form the package and the
// tag is the first. With none, the tag is -1 and setTag is not called.
void TFrmImprime::ListView1Click()
{
    if (QTreeWidgetItem *atual = ListView1->currentItem(); atual && atual->isSelected())
        atual->setCheckState(0, Qt::Checked);
    const QList<int> linhas = marcados();
    abreDialogo(linhas.size() > 1 ? linhas : QList<int>(), linhas.value(0, -1));
}

// The availability filter applies only when nothing is checked; checked rows are passed on as they
// are.
void TFrmImprime::GerarPacoteClick()
{
    QList<int> linhas = marcados();
    if (linhas.isEmpty())
        for (int i = 0; i < quadros().size(); ++i)
            if (quadros()[i].disponivel())
                linhas.append(i);
    abreDialogo(linhas, -1);
}

void TFrmImprime::abreDialogo(const QList<int> &pacote, int tag)
{
    // The guard is declared before the dialog, so the dialog is destroyed first. The unchecking
    // then runs whenever this function exits, including by an exception from exec.
    const auto desmarca = qScopeGuard([this] {
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    });
    TFrmQuadroGeral dialogo(m_conexao, m_mensagens, m_tela, this);
    if (tag >= 0)
        dialogo.setTag(tag);
    dialogo.definePacote(pacote);
    dialogo.exec();
}

} // namespace ensino
