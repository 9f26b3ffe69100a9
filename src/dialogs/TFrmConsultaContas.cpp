/*
 * Runs the account query dialog. filtro() reads the filter fields and PesquisaClick validates
 * them, runs pesquisaContas through executaEmSegundoPlano and hands the result to the
 * ModeloConsulta behind the grid. mostraResultado then updates the total, the record count and the
 * export button from that model. exporta writes the model's rows in their displayed order to a CSV
 * file through an output batch, and copiaSelecao puts the selected rows on the clipboard as
 * tab-separated lines. An event filter on the filter fields drives keyboard navigation and fills
 * the second subfunction field.
 */
#include "dialogs/TFrmConsultaContas.h"

#include "dialogs/ModeloConsulta.h"
#include "dialogs/MostraErro.h"
#include "dialogs/TDateEditBox.h"
#include "base/Mensagens.h"
#include "base/FormatoBrasil.h"
#include "dialogs/EsperaDoTrabalho.h"
#include "firebird/FbConexao.h"
#include "consultation/PlanilhaConsulta.h"
#include "firebird/FbConexao.h"
#include "suite/ArquivosDoExercicio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace ensino {

namespace {

// Status text with no count in front, shown before any search and after a failed one;
// mostraResultado replaces it with the real count.
const QString semRegistros = QStringLiteral(" Registros Encontrados");

// Each text filter gets its maximum length from tamanhoMaximo for its own field, plus a fixed
// width in pixels.
QLineEdit *texto(CampoConsulta campo, int largura)
{
    auto *e = new QLineEdit;
    e->setMaxLength(tamanhoMaximo(campo));
    e->setFixedWidth(largura);
    return e;
}

// A label stacked over its field with 2 pixels between them, used for every filter column.
QVBoxLayout *comRotulo(const QString &rotulo, QWidget *campo)
{
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(2);
    coluna->addWidget(new QLabel(rotulo));
    coluna->addWidget(campo);
    return coluna;
}

} // namespace

// The initialisers create every widget before the body lays them out. modelo is parented to the
// dialog directly, and the other widgets get the dialog as parent once their layouts are installed
// on it.
TFrmConsultaContas::TFrmConsultaContas(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent)
    : QDialog(parent), edConta(texto(CampoConsulta::Conta, 150)), edCatec(texto(CampoConsulta::Categoria, 120)),
      evDtINI(TDateEditBox::comCalendario()), EvDtFIM(TDateEditBox::comCalendario()), edFuncao(texto(CampoConsulta::Funcao, 50)),
      edSub1(texto(CampoConsulta::SubfuncaoDe, 50)), edSub2(texto(CampoConsulta::SubfuncaoAte, 50)),
      edFon(texto(CampoConsulta::FonGrupo, 50)), edVinGrupo(texto(CampoConsulta::VinGrupo, 50)),
      edVinGodigo(texto(CampoConsulta::VinCodigo, 50)), btnPesquisa(new QPushButton(QStringLiteral("Pesquisa"))),
      btnExportar(new QPushButton(QStringLiteral("Exportar"))), grid(new QTableView), modelo(new ModeloConsulta(this)),
      lbTotal(new QLabel), lbRegistros(new QLabel(semRegistros)), m_conexao(conexao), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("TFrmConsultaContas"));
    setWindowTitle(QStringLiteral("Consulta Contas do Plano de Contas"));

    // The total is bold, navy and right-aligned so it lines up under the value columns of the
    // grid.
    QFont negrito = lbTotal->font();
    negrito.setBold(true);
    lbTotal->setFont(negrito);
    lbTotal->setStyleSheet(QStringLiteral("color: navy;"));
    lbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The status bar holds only lbRegistros, stretched across it, with the size grip turned off.
    auto *status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(lbRegistros, 1);

    montaGrade();
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(montaFiltros());
    principal->addWidget(grid, 1);
    principal->addWidget(lbTotal);
    principal->addWidget(status);

    // m_filtros lists the ten filter widgets in tab order. The loop chains them, then the two
    // buttons and then the grid, each one after the previous, so Tab follows the same path as the
    // Down key.
    m_filtros = {edConta, edCatec, evDtINI, EvDtFIM, edFuncao, edSub1, edSub2, edFon, edVinGrupo, edVinGodigo};
    QWidget *anterior = nullptr;
    for (QWidget *w : m_filtros + QList<QWidget *>{btnPesquisa, btnExportar, grid}) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }
    // Only the filter widgets get the filter, so the Enter/Up/Down navigation in eventFilter never
    // applies to the buttons or the grid.
    for (QWidget *w : m_filtros)
        w->installEventFilter(this);

    // Only Pesquisa acts as the default button when focused; Exportar stays disabled until a
    // search returns rows.
    btnPesquisa->setAutoDefault(true);
    btnExportar->setAutoDefault(false);
    btnExportar->setEnabled(false);
    connect(btnPesquisa, &QPushButton::clicked, this, &TFrmConsultaContas::PesquisaClick);
    connect(btnExportar, &QPushButton::clicked, this, &TFrmConsultaContas::ExportarClick);
    resize(1260, 640);
}

TFrmConsultaContas::~TFrmConsultaContas() = default;

// Builds two rows of labelled fields and, to their right, the two buttons pushed to the bottom.
// The two subfunction boxes share one fixed-size widget with "até" between them, so a single label
// sits over the range.
QLayout *TFrmConsultaContas::montaFiltros()
{
    auto *linha1 = new QHBoxLayout;
    linha1->addLayout(comRotulo(QStringLiteral("Conta (Balco)"), edConta));
    linha1->addLayout(comRotulo(QStringLiteral("Categoria (Catec)"), edCatec));
    linha1->addLayout(comRotulo(QStringLiteral("Data"), evDtINI));
    linha1->addLayout(comRotulo(QStringLiteral("até"), EvDtFIM));
    linha1->addStretch();
    auto *subfuncoes = new QWidget;
    auto *faixa = new QHBoxLayout(subfuncoes);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->addWidget(edSub1);
    faixa->addWidget(new QLabel(QStringLiteral("até")));
    faixa->addWidget(edSub2);
    subfuncoes->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *linha2 = new QHBoxLayout;
    linha2->addLayout(comRotulo(QStringLiteral("Função"), edFuncao));
    linha2->addLayout(comRotulo(QStringLiteral("SubFunção"), subfuncoes));
    linha2->addLayout(comRotulo(QStringLiteral("FonGrupo"), edFon));
    linha2->addLayout(comRotulo(QStringLiteral("VinGrupo"), edVinGrupo));
    linha2->addLayout(comRotulo(QStringLiteral("VinCódigo"), edVinGodigo));
    linha2->addStretch();
    auto *campos = new QVBoxLayout;
    campos->addLayout(linha1);
    campos->addLayout(linha2);
    auto *botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnPesquisa);
    botoes->addWidget(btnExportar);
    auto *filtros = new QHBoxLayout;
    filtros->addLayout(campos, 1);
    filtros->addLayout(botoes);
    return filtros;
}

void TFrmConsultaContas::montaGrade()
{
    grid->setModel(modelo);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // Row height is the font height plus 6 pixels, so rows stay compact whatever font the grid
    // gets.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // The indicator is set to no column before sorting is enabled, so enabling it does not reorder
    // the rows. After that, a header click sorts.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
    // A zero lets the title alone set the width. Each column gets the larger of its preset and its
    // title width plus 16; a title 60 pixels wide over a preset of 0 gives 76.
    const int larguras[ColunasConsulta] = {100, 85, 0, 0, 0, 0, 0, 100, 300, 140};
    const QFontMetrics letras = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < ColunasConsulta; ++c)
        grid->setColumnWidth(c, std::max(larguras[c], letras.horizontalAdvance(ModeloConsulta::tituloColuna(c)) + 16));
    // The shortcut only works while the grid has focus, so Ctrl+C in a filter field still copies
    // that field's text. The same action also fills the grid's context menu.
    auto *copiar = new QAction(QStringLiteral("Copiar"), grid);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    grid->addAction(copiar);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copiar, &QAction::triggered, this, &TFrmConsultaContas::copiaSelecao);
}

// validaFiltro sees exactly these values; there is no trimming or conversion here.
FiltroConsulta TFrmConsultaContas::filtro() const
{
    FiltroConsulta f;
    f.conta = edConta->text();
    f.categoria = edCatec->text();
    f.de = evDtINI->Date();
    f.ate = EvDtFIM->Date();
    f.funcao = edFuncao->text();
    f.subfuncaoDe = edSub1->text();
    f.subfuncaoAte = edSub2->text();
    f.fonGrupo = edFon->text();
    f.vinGrupo = edVinGrupo->text();
    f.vinCodigo = edVinGodigo->text();
    return f;
}

// Maps a field named by a validation error back to its widget so that field can take the focus.
// Any value without a case yields nullptr.
QWidget *TFrmConsultaContas::campo(CampoConsulta campo) const
{
    switch (campo) {
    case CampoConsulta::Conta:
        return edConta;
    case CampoConsulta::Categoria:
        return edCatec;
    case CampoConsulta::Funcao:
        return edFuncao;
    case CampoConsulta::SubfuncaoDe:
        return edSub1;
    case CampoConsulta::SubfuncaoAte:
        return edSub2;
    case CampoConsulta::FonGrupo:
        return edFon;
    case CampoConsulta::VinGrupo:
        return edVinGrupo;
    case CampoConsulta::VinCodigo:
        return edVinGodigo;
    }
    return nullptr;
}

// Return, Enter and Down move to the next child in tab order and Up to the previous one. Returning
// true consumes the key, so the line edits and date boxes never receive it.
bool TFrmConsultaContas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == edSub1) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && edSub2->text().isEmpty())
            edSub2->setText(edSub1->text());
    }
    // Every event not consumed above continues to the base handling.
    return QDialog::eventFilter(objeto, evento);
}

// On an invalid filter it shows a warning, focuses the offending field and returns without
// querying, so the previous result stays on screen.
void TFrmConsultaContas::PesquisaClick()
{
    const FiltroConsulta f = filtro();
    try {
        validaFiltro(f);
    } catch (const ErroFiltroConsulta &e) {
        m_mensagens.aviso(QStringLiteral("Atenção"), e.mensagem(), IconeMensagem::Aviso);
        campo(e.campo())->setFocus();
        return;
    }
    ResultadoConsulta r;
    // The lambda fills r by reference on the background connection, and r is used only when the
    // call reports success. On failure the grid is emptied, the total cleared, the status reset
    // and export disabled.
    if (!executaEmSegundoPlano(this, m_mensagens, m_conexao.parametros(), QStringLiteral("Pesquisando o diário..."),
                               [&](fb::Conexao &c, TrabalhoEmSegundoPlano &) { r = pesquisaContas(c, f); })) {
        modelo->defineResultado({});
        lbTotal->clear();
        lbRegistros->setText(semRegistros);
        btnExportar->setEnabled(false);
        return;
    }
    // The result moves into the model, and mostraResultado reads it back from there.
    modelo->defineResultado(std::move(r));
    mostraResultado();
    grid->setFocus();
}

// Clears the header's sort indicator, since a fresh result is not sorted by any column. The status
// shows the row count through brasil::inteiro. Export is enabled and the first row selected only
// when there are rows.
void TFrmConsultaContas::mostraResultado()
{
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const ResultadoConsulta &r = modelo->resultado();
    lbTotal->setText(brasil::moeda(r.total));
    lbRegistros->setText(QStringLiteral("  ") + brasil::inteiro(qint64(r.linhas.size()))
                         + QStringLiteral("  Registros Encontrados..."));
    btnExportar->setEnabled(!r.linhas.empty());
    if (!r.linhas.empty())
        grid->selectRow(0);
}

// The batch comes from protegidosDoExercicio for the current database. The CSV target is reserved,
// written and then concluded. Any std::exception before conclui is shown and gives false with no
// success message. The count reported is the model's rowCount.
bool TFrmConsultaContas::exporta(const QString &caminho)
{
    try {
        LoteSaida lote(protegidosDoExercicio(m_conexao.parametros().banco));
        gravaCsvConsulta(modelo->naOrdemExibida(), lote.reserva(caminho, TipoSaida::PlanilhaCsv));
        lote.conclui();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return false;
    }
    m_mensagens.aviso(QStringLiteral("Exportar"),
                      QStringLiteral("%1 registros exportados para \"%2\".")
                          .arg(brasil::inteiro(modelo->rowCount()), QDir::toNativeSeparators(caminho)),
                      IconeMensagem::Informacao);
    return true;
}

// A cancelled file dialog returns an empty path, and then nothing is written.
void TFrmConsultaContas::ExportarClick()
{
    const QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar"), QStringLiteral("consulta.csv"),
                                                         QStringLiteral("Planilha CSV (*.csv)"));
    if (!caminho.isEmpty())
        exporta(caminho);
}

// selectedRows may list rows in the order they were selected. The std::set sorts and de-duplicates
// them: selecting row 5 and then row 2 copies row 2's line first. With nothing selected the
// clipboard is left untouched.
void TFrmConsultaContas::copiaSelecao()
{
    std::set<int> linhas;
    for (const QModelIndex &i : grid->selectionModel()->selectedRows())
        linhas.insert(i.row());
    QString texto;
    for (int l : linhas)
        texto += linhaPlanilha(modelo->linha(l), QLatin1Char('\t')) + QLatin1Char('\n');
    if (!texto.isEmpty())
        QApplication::clipboard()->setText(texto);
}

} // namespace ensino
