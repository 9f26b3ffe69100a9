/*
 * Runs the education indices window. ApurarClick reads the session, prepares the fiscal year once,
 * then starts an ApuracaoEmSegundoPlano over the trend dates up to the chosen day. Each ponto
 * signal reaches recebe, which keeps m_pontos sorted by date, redraws the chart and, for the final
 * date, fills the grid through mostraPainel. concluida, interrompida and falhou all end in
 * encerra. PDF and CSV exports read m_pontos and run only when m_completa confirms the computation
 * finished.
 */
#include "dialogs/TFrmIndicesEducacao.h"

#include "dialogs/ApuracaoEmSegundoPlano.h"
#include "dialogs/GraficoIndicesVista.h"
#include "dialogs/MostraErro.h"
#include "dialogs/TDateEditBox.h"
#include "suite/ArquivosDoExercicio.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/Mensagens.h"
#include "indices/GraficoTendencia.h"
#include "indices/PaginaIndices.h"
#include "indices/TabelaIndices.h"
#include "indices/TendenciaIndices.h"
#include "printouts/EntidadeImpressa.h"
#include "table/ExportaCsv.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ensino {

namespace {

// Eleven titles whose order matches the cells built in mostraPainel, where index 8 is the
// situation column.
const QStringList kColunas = {
    QStringLiteral("Índice"),        QStringLiteral("Base de cálculo"), QStringLiteral("Empenhado"),
    QStringLiteral("Liquidado"),     QStringLiteral("Pago"),            QStringLiteral("% atingido"),
    QStringLiteral("% mínimo"),      QStringLiteral("Valor mínimo"),    QStringLiteral("Situação"),
    QStringLiteral("Falta para o mínimo"), QStringLiteral("Margem acima do mínimo"),
};

// A missing value gives an empty cell rather than zero; present values get two decimals.
QString valor(const std::optional<double> &v)
{
    return v ? brasil::numero(*v, 2) : QString();
}

QString percentual(const std::optional<double> &v)
{
    return v ? brasil::numero(*v, 2) + QStringLiteral(" %") : QString();
}

// Background of the situation cell; SemBase falls through to the gray below.
QColor corDaSituacao(Situacao s)
{
    switch (s) {
    case Situacao::Cumpre:
        return QColor(0xd4, 0xef, 0xdf);
    case Situacao::NaoCumpre:
        return QColor(0xf5, 0xcf, 0xcb);
    case Situacao::EmAndamento:
        return QColor(0xfc, 0xf0, 0xc8);
    case Situacao::SemBase:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

// The period end the window opens with: the end of this month in the entity's year, else its 31 December.
QDate dataInicial(const QDate &hoje, int exercicio)
{
    // With today in March of the entity's year, the result is the last day of March. Building it
    // as the 1st plus one month minus one day also handles February and leap years. Any other year
    // gives its 31 December.
    if (hoje.year() != exercicio)
        return QDate(exercicio, 12, 31);
    return QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1);
}

} // namespace

TFrmIndicesEducacao::TFrmIndicesEducacao(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent)
    : QDialog(parent), edAte(TDateEditBox::comCalendario()), btnApurar(new QPushButton(QStringLiteral("&Apurar"))),
      btnCancelar(new QPushButton(QStringLiteral("&Cancelar"))), btnPdf(new QPushButton(QStringLiteral("Exportar &PDF"))),
      btnCsv(new QPushButton(QStringLiteral("Exportar C&SV"))), progresso(new QProgressBar), lbSituacao(new QLabel),
      grade(new QTableWidget), lbNotas(new QLabel), grafico(new GraficoIndicesVista), m_conexao(conexao),
      m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("TFrmIndicesEducacao"));
    setWindowTitle(QStringLiteral("Índices da Educação"));

    // A session read that fails here leaves m_sessao empty and the date box unset; ApurarClick
    // tries again and reports the error.
    try {
        m_sessao = servico::leSessao(m_conexao);
        edAte->setDate(dataInicial(QDate::currentDate(), m_sessao->exercicio));
    } catch (const Erro &) {
        // said when the user asks for the indices
    }
    progresso->setTextVisible(false);
    progresso->setMaximumWidth(220);
    btnCancelar->setEnabled(false);
    btnPdf->setEnabled(false);
    btnCsv->setEnabled(false);
    btnApurar->setAutoDefault(true);
    // Only Apurar is auto-default, so Enter does not trigger cancel or export.
    for (QPushButton *b : {btnCancelar, btnPdf, btnCsv})
        b->setAutoDefault(false);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Período até:")));
    topo->addWidget(edAte);
    topo->addWidget(btnApurar);
    topo->addWidget(btnCancelar);
    topo->addWidget(progresso);
    topo->addWidget(lbSituacao, 1);
    topo->addWidget(btnPdf);
    topo->addWidget(btnCsv);

    montaGrade();
    lbNotas->setWordWrap(true);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addWidget(grade);
    principal->addWidget(lbNotas);
    principal->addWidget(grafico, 1);

    connect(btnApurar, &QPushButton::clicked, this, &TFrmIndicesEducacao::ApurarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmIndicesEducacao::CancelarClick);
    connect(btnPdf, &QPushButton::clicked, this,
            [this] { exportaEscolhendo(QStringLiteral("pdf"), QStringLiteral("Arquivo PDF"), &TFrmIndicesEducacao::exportaPdf); });
    connect(btnCsv, &QPushButton::clicked, this,
            [this] { exportaEscolhendo(QStringLiteral("csv"), QStringLiteral("Planilha CSV"), &TFrmIndicesEducacao::exportaCsv); });
    resize(1280, 760);
}

TFrmIndicesEducacao::~TFrmIndicesEducacao() = default; // a computation still running is stopped by its object

void TFrmIndicesEducacao::montaGrade()
{
    // Every column fits its contents except the first, which takes the remaining width.
    grade->setColumnCount(int(kColunas.size()));
    grade->setHorizontalHeaderLabels(kColunas);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->setVisible(false);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grade->setMinimumHeight(230);
}

// Returns true only when a computation was started. It returns false while one is running, when no
// end date is given, or when reading the session or preparing fails. preparaExercicio runs once
// per window, after its first success.
bool TFrmIndicesEducacao::ApurarClick()
{
    if (apurando())
        return false;
    if (edAte->DateEmpty()) {
        m_mensagens.aviso(QStringLiteral("Atenção"), QStringLiteral("Informe a data final do período."), IconeMensagem::Aviso);
        return false;
    }
    try {
        if (!m_sessao)
            m_sessao = servico::leSessao(m_conexao);
        if (!m_preparado) {
            servico::preparaExercicio(m_conexao);
            m_preparado = true;
        }
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return false;
    }
    // m_ate is fixed here, so editing the box during the run does not change which point fills the
    // grid or the final message. Points, grid, notes and chart are all cleared first.
    m_ate = edAte->Date();
    m_pontos.clear();
    m_completa = false;
    grade->setRowCount(0);
    lbNotas->clear();
    grafico->limpa();
    const QVector<QDate> datas = datasDaTendencia(m_ate);
    // The bar's range is the number of dates; recebe advances it with each point's count of
    // finished dates.
    progresso->setRange(0, int(datas.size()));
    progresso->setValue(0);
    lbSituacao->setText(QStringLiteral("Apurando os índices até %1...").arg(brasil::data(m_ate)));
    btnApurar->setEnabled(false);
    btnCancelar->setEnabled(true);
    btnPdf->setEnabled(false);
    btnCsv->setEnabled(false);

    // The object is parented to the window and connected right after creation. m_apuracao stays
    // set until encerra or CancelarClick releases it.
    m_apuracao = new ApuracaoEmSegundoPlano(m_conexao.parametros().banco, *m_sessao, datas, this);
    connect(m_apuracao, &ApuracaoEmSegundoPlano::ponto, this, &TFrmIndicesEducacao::recebe);
    // This is the only place m_completa becomes true, and with it the export buttons.
    connect(m_apuracao, &ApuracaoEmSegundoPlano::concluida, this, [this] {
        m_completa = true;
        encerra(QStringLiteral("Índices apurados até %1 (%2 datas).").arg(brasil::data(m_ate)).arg(m_pontos.size()));
    });
    connect(m_apuracao, &ApuracaoEmSegundoPlano::interrompida, this,
            [this] { encerra(QStringLiteral("Apuração cancelada.")); });
    // The window is closed out first, and the failure text is then shown wrapped in an Erro.
    connect(m_apuracao, &ApuracaoEmSegundoPlano::falhou, this, [this](const QString &mensagem) {
        encerra(QStringLiteral("A apuração não foi concluída."));
        mostraErro(m_mensagens, Erro(mensagem));
    });
    return true;
}

void TFrmIndicesEducacao::CancelarClick()
{
    if (!m_apuracao)
        return;
    // The computation stops on its own thread; the window is free at once and the object goes
    // when its thread has ended.
    ApuracaoEmSegundoPlano *apuracao = m_apuracao;
    // Disconnecting first stops any later ponto or concluida from reaching the window. Tying
    // deleteLater to encerrada frees the object only once its thread has ended. Clearing
    // m_apuracao before encerra keeps encerra from scheduling it for deletion early.
    disconnect(apuracao, nullptr, this, nullptr);
    connect(apuracao, &ApuracaoEmSegundoPlano::encerrada, apuracao, &QObject::deleteLater);
    apuracao->interrompe();
    m_apuracao = nullptr;
    encerra(QStringLiteral("Apuração cancelada."));
}

void TFrmIndicesEducacao::encerra(const QString &situacao)
{
    // deleteLater rather than delete, because encerra runs from inside this object's own signals.
    if (m_apuracao) {
        m_apuracao->deleteLater();
        m_apuracao = nullptr;
    }
    lbSituacao->setText(situacao);
    btnApurar->setEnabled(true);
    btnCancelar->setEnabled(false);
    btnPdf->setEnabled(m_completa);
    btnCsv->setEnabled(m_completa);
}

void TFrmIndicesEducacao::recebe(const PontoIndices &ponto, int feitos, int total)
{
    // upper_bound keeps m_pontos sorted by date even when points arrive out of order, with an
    // equal date placed after existing ones. If points for January and March are already held,
    // February's goes between them.
    const auto depois = std::upper_bound(m_pontos.begin(), m_pontos.end(), ponto.data,
                                         [](const QDate &d, const PontoIndices &p) { return d < p.data; });
    m_pontos.insert(depois, ponto);
    // Only the point for the period's end fills the grid; the chart is rebuilt from every point
    // received so far.
    if (ponto.data == m_ate)
        mostraPainel(ponto);
    grafico->mostra(GraficoTendencia::de(m_pontos));
    progresso->setValue(feitos);
    lbSituacao->setText(QStringLiteral("Apurando os índices até %1: %2 de %3 datas...")
                            .arg(brasil::data(m_ate))
                            .arg(feitos)
                            .arg(total));
}

void TFrmIndicesEducacao::mostraPainel(const PontoIndices &painel)
{
    // One row per index, numbered from 1 in the first cell. Each row's observation and verdict
    // note go to the notes under that same number, and the closing explanation is always appended.
    grade->setRowCount(int(painel.indices.size()));
    QStringList notas;
    for (int r = 0; r < painel.indices.size(); ++r) {
        const IndiceEducacao &i = painel.indices[r];
        const Veredito &v = i.veredito;
        const QStringList celulas = {
            QStringLiteral("(%1) %2 - %3").arg(r + 1).arg(i.nome, i.origem),
            valor(i.base),
            valor(i.empenhado),
            valor(i.liquidado),
            valor(i.pago),
            percentual(i.percentual),
            brasil::numero(i.percentualMinimo, 0) + QStringLiteral(" %"),
            valor(i.minimo),
            v.situacao == Situacao::SemBase ? QStringLiteral("sem base") : v.texto(),
            valor(v.falta),
            valor(v.margem),
        };
        for (int c = 0; c < celulas.size(); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            // Column 0 is left-aligned, column 8 is centred and coloured by situation, and the
            // rest are right-aligned numbers.
            item->setTextAlignment(c == 0   ? Qt::AlignLeft | Qt::AlignVCenter
                                   : c == 8 ? Qt::Alignment(Qt::AlignCenter)
                                            : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 8)
                item->setBackground(corDaSituacao(v.situacao));
            grade->setItem(r, c, item);
        }
        for (const QString &nota : {i.observacao, v.nota})
            if (!nota.isEmpty())
                notas << QStringLiteral("(%1) %2").arg(r + 1).arg(nota);
    }
    notas << QStringLiteral("A situação compara a despesa empenhada com o valor mínimo; antes de 31/12 o exercício está "
                            "em andamento.");
    lbNotas->setText(notas.join(QLatin1Char('\n')));
}

// m_sessao is set by then, because ApurarClick reads it before any computation can complete. The
// target is reserved, written and concluded, and an exception before conclui is shown and gives
// false.
bool TFrmIndicesEducacao::exportaPdf(const QString &caminho)
{
    if (!exigeApuracaoCompleta())
        return false;
    try {
        LoteSaida lote(protegidosDoExercicio(m_conexao.parametros().banco));
        AlvoSaida &alvo = lote.reserva(caminho, TipoSaida::Pdf);
        PaginaIndices(m_pontos, EntidadeImpressa::le(m_conexao), m_sessao->sufixoPlanilha).gravaPdf(alvo);
        lote.conclui();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return false;
    }
    return true;
}

// The CSV is built by tabelaIndices from the same points as the PDF, with the same batch handling.
bool TFrmIndicesEducacao::exportaCsv(const QString &caminho)
{
    if (!exigeApuracaoCompleta())
        return false;
    try {
        LoteSaida lote(protegidosDoExercicio(m_conexao.parametros().banco));
        gravaCsv(tabelaIndices(m_pontos), lote.reserva(caminho, TipoSaida::Csv));
        lote.conclui();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return false;
    }
    return true;
}

bool TFrmIndicesEducacao::exigeApuracaoCompleta()
{
    if (m_completa)
        return true;
    m_mensagens.aviso(QStringLiteral("Atenção"), QStringLiteral("Apure os índices até o fim antes de exportá-los."),
                      IconeMensagem::Aviso);
    return false;
}

void TFrmIndicesEducacao::exportaEscolhendo(const QString &extensao, const QString &tipo,
                                            bool (TFrmIndicesEducacao::*exporta)(const QString &))
{
    // The default name takes m_ate as day-month-year joined by dashes, which leaves no slashes in
    // the file name. The success message appears only when the chosen member function returns
    // true, since each one reports its own failures.
    const QString nome = QStringLiteral("indices-%1.%2").arg(m_ate.toString(QStringLiteral("dd-MM-yyyy")), extensao);
    const QString caminho =
        QFileDialog::getSaveFileName(this, QStringLiteral("Exportar"), nome, QStringLiteral("%1 (*.%2)").arg(tipo, extensao));
    if (!caminho.isEmpty() && (this->*exporta)(caminho))
        m_mensagens.aviso(QStringLiteral("Atenção"),
                          QStringLiteral("Índices exportados para \"%1\".").arg(QDir::toNativeSeparators(caminho)),
                          IconeMensagem::Informacao);
}

} // namespace ensino
