/*
 * Shows an ExplicacaoOrigem: its title and value, the computation lines as a tree, the entries
 * table when the explanation is by entries, and the totals. abre reads the explanation on a
 * background connection, then runs the dialog modally. Opening a numbered line calls abre again
 * with this dialog as parent, so origins nest as stacked modal dialogs. Export writes CSV through
 * a LoteSaida built from protegidosDoExercicio of the connection's database. Print builds a
 * RelatorioOrigem and shows it in the preview.
 */
#include "app/TfrmOrigemValor.h"

#include "app/TfrmVisualizacao.h"
#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/MostraErro.h"
#include "suite/ArquivosDoExercicio.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/Mensagens.h"
#include "service/RelatorioOrigem.h"

#include <QDir>
#include <optional>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace ensino {

namespace {

// linhaEscolhida reads the line number from this column, so an empty cell reads as 0 and the line
// does not open.
constexpr int ColunaNumero = 0;

} // namespace

TfrmOrigemValor::TfrmOrigemValor(fb::Conexao &conexao, ExplicacaoOrigem explicacao, Mensagens &mensagens,
                                 QWidget *parent)
    : QDialog(parent), lbTitulo(new QLabel), calculo(new QTreeWidget), lancamentos(new QTableWidget),
      lbTotais(new QLabel), btnAbrir(new QPushButton(QStringLiteral("Abrir"))),
      btnExportar(new QPushButton(QStringLiteral("Exportar"))), btnImprimir(new QPushButton(QStringLiteral("Imprimir"))),
      m_conexao(conexao), m_explicacao(std::move(explicacao)), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("TfrmOrigemValor"));
    setWindowTitle(QStringLiteral("Origem do valor"));
    lbTitulo->setWordWrap(true);
    lbTitulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The title is escaped because the label renders rich text; the value text goes in as given.
    lbTitulo->setText(QStringLiteral("<b>%1</b><br>Valor no quadro: <b>%2</b>")
                          .arg(m_explicacao.titulo().toHtmlEscaped(), ExplicacaoOrigem::textoValor(m_explicacao.valor())));
    lbTotais->setWordWrap(true);
    lbTotais->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbTotais->setText(m_explicacao.totais().join(QLatin1Char('\n')));
    // The totals turn dark red whenever the explanation carries a warning.
    if (!m_explicacao.aviso().isEmpty())
        lbTotais->setStyleSheet(QStringLiteral("color: darkred;"));

    montaCalculo();
    montaLancamentos();
    auto *divisao = new QSplitter(Qt::Vertical);
    divisao->addWidget(calculo);
    divisao->addWidget(lancamentos);
    // The table stays hidden, and montaLancamentos leaves it empty, when the explanation is not by
    // entries.
    lancamentos->setVisible(m_explicacao.porLancamentos());

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnAbrir);
    botoes->addStretch();
    botoes->addWidget(btnExportar);
    botoes->addWidget(btnImprimir);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    botoes->addWidget(fechar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(lbTitulo);
    principal->addWidget(divisao, 1);
    principal->addWidget(lbTotais);
    principal->addLayout(botoes);

    // Abrir stays disabled until a line with a number is selected.
    btnAbrir->setEnabled(false);
    // Auto-default is off on these three buttons, so none of them becomes the button pressed by
    // Enter.
    btnAbrir->setAutoDefault(false);
    btnExportar->setAutoDefault(false);
    btnImprimir->setAutoDefault(false);
    // Only lines with a positive number in column 0 enable Abrir.
    connect(calculo, &QTreeWidget::itemSelectionChanged, this, [this] { btnAbrir->setEnabled(linhaEscolhida() > 0); });
    connect(calculo, &QTreeWidget::itemActivated, this, [this] {
        if (linhaEscolhida() > 0)
            abreLinha(linhaEscolhida());
    });
    connect(btnAbrir, &QPushButton::clicked, this, [this] { abreLinha(linhaEscolhida()); });
    connect(btnExportar, &QPushButton::clicked, this, [this] {
        const QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar"), QStringLiteral("origem.csv"),
                                                             QStringLiteral("Planilha CSV (*.csv)"));
        // An empty path means the save dialog was cancelled.
        if (!caminho.isEmpty())
            exporta(caminho);
    });
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmOrigemValor::imprimir);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(1150, 650);
}

void TfrmOrigemValor::abre(fb::Conexao &conexao, const OrigemPtr &assunto, Mensagens &mensagens, QWidget *pai)
{
    // the entries are read on a thread of their own, on a connection like the main one
    std::optional<ExplicacaoOrigem> explicacao;
    // The worker fills explicacao by reference. It is dereferenced below only when the call
    // reports success.
    if (!executaEmSegundoPlano(pai, mensagens, conexao.parametros(), QStringLiteral("Lendo os lançamentos do valor..."),
                               [&](fb::Conexao &c, TrabalhoEmSegundoPlano &) { explicacao.emplace(c, assunto); }))
        return;
    // The explanation is moved into the dialog, and exec blocks until the dialog closes.
    TfrmOrigemValor janela(conexao, std::move(*explicacao), mensagens, pai);
    janela.exec();
}

// The lines at each depth hang under the last line one level up.
void TfrmOrigemValor::montaCalculo()
{
    calculo->setColumnCount(3);
    calculo->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Cálculo"), QStringLiteral("Valor")});
    calculo->setRootIsDecorated(true);
    calculo->setAlternatingRowColors(true);
    QList<QTreeWidgetItem *> pais;
    for (const LinhaCalculo &l : m_explicacao.calculo()) {
        auto *item = new QTreeWidgetItem({l.numero > 0 ? QString::number(l.numero) : QString(), l.descricao,
                                          ExplicacaoOrigem::textoDaLinha(l)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(1, l.descricao);
        if (l.numero > 0)
            item->setToolTip(ColunaNumero, QStringLiteral("Duplo clique: a origem desta linha"));
        // Example with levels 0,1,1,2,0: A becomes top level (pais [A]); B goes under A ([A,B]); C
        // pops B and goes under A ([A,C]); D goes under C; E pops everything and becomes top
        // level. A jump of more than one level just hangs under the last line.
        while (pais.size() > l.nivel)
            pais.removeLast();
        if (pais.isEmpty())
            calculo->addTopLevelItem(item);
        else
            pais.last()->addChild(item);
        pais.append(item);
    }
    calculo->expandAll();
    calculo->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    calculo->header()->setStretchLastSection(false);
    // The number column fits its contents, the description column takes the spare width, and the
    // value column is a fixed 160 px.
    calculo->resizeColumnToContents(ColunaNumero);
    calculo->setColumnWidth(2, 160);
}

void TfrmOrigemValor::montaLancamentos()
{
    if (!m_explicacao.porLancamentos())
        return;
    const QStringList cabecalho = m_explicacao.cabecalho();
    const QVector<QStringList> linhas = m_explicacao.linhas();
    lancamentos->setColumnCount(int(cabecalho.size()));
    lancamentos->setHorizontalHeaderLabels(cabecalho);
    lancamentos->setRowCount(int(linhas.size()));
    lancamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lancamentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    lancamentos->setAlternatingRowColors(true);
    lancamentos->verticalHeader()->hide();
    lancamentos->verticalHeader()->setDefaultSectionSize(lancamentos->fontMetrics().height() + 6);
    // Example: with 6 headers, columns 4 and 5 are right-aligned. With fewer than 2 headers the
    // value is negative, and every cell is right-aligned.
    const int quantias = int(cabecalho.size()) - 2; // debit and credit close the row
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c) {
            auto *item = new QTableWidgetItem(linhas[r][c]);
            if (c >= quantias)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lancamentos->setItem(r, c, item);
        }
    lancamentos->resizeColumnsToContents();
}

int TfrmOrigemValor::linhaEscolhida() const
{
    const QTreeWidgetItem *item = calculo->currentItem();
    // toInt gives 0 for an empty or non-numeric cell, and 0 means "does not open".
    return item ? item->text(ColunaNumero).toInt() : 0;
}

void TfrmOrigemValor::abreLinha(int numero)
{
    // A null result means the line has no origin to open, and nothing happens.
    if (const OrigemPtr no = m_explicacao.abre(numero))
        abre(m_conexao, no, m_mensagens, this);
}

bool TfrmOrigemValor::exporta(const QString &caminho)
{
    try {
        // The file is reserved, written and then concluded. An exception at any step shows the
        // error and returns false before the information message.
        LoteSaida lote(protegidosDoExercicio(m_conexao.parametros().banco));
        m_explicacao.gravaCsv(lote.reserva(caminho, TipoSaida::PlanilhaCsv));
        lote.conclui();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return false;
    }
    m_mensagens.aviso(QStringLiteral("Exportar"),
                      QStringLiteral("Origem do valor exportada para \"%1\".").arg(QDir::toNativeSeparators(caminho)),
                      IconeMensagem::Informacao);
    return true;
}

void TfrmOrigemValor::imprimir()
{
    try {
        // The report is built from this explanation and previewed modally over this dialog; a
        // failure while building or showing it goes to a message box.
        RelatorioOrigem relatorio(m_explicacao);
        TfrmVisualizacao previa(relatorio.prepara(), windowTitle(), m_conexao.parametros().banco, m_mensagens, this);
        previa.exec();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

} // namespace ensino
