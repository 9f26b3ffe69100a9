/*
 * Builds a statement's run dialog and drives a run from its fields. Each show not started by the
 * window system goes through preparaOuFecha with FormShow, which reads the session's financial
 * year and either titles the dialog as a package or opens the statement's report module. Choosing
 * a quarter fills both date boxes within that year. "&Imprimir" checks the dates and the period,
 * then hands a package to executaPacote or runs the module through executaEmSegundoPlano and
 * passes the finished report to the TelaDaExecucao. m_exercicio and m_modulo are set only in
 * FormShow, so the quarter and print paths depend on it having run first.
 */
#include "dialogs/TFrmQuadroGeral.h"

#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/MostraAjuda.h"
#include "dialogs/MostraErro.h"
#include "dialogs/PacoteNaTela.h"
#include "dialogs/TDateEditBox.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/Funcoes.h"
#include "base/Mensagens.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "printouts/SaidaRelatorio.h"
#include "dialogs/TelaDaExecucao.h"
#include "run/PeriodoExercicio.h"
#include "service/ServicoQuadros.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ensino {

namespace {

// The group box takes over `conteudo` as its layout.
QGroupBox *grupo(const QString &titulo, QLayout *conteudo)
{
    auto *g = new QGroupBox(titulo);
    g->setLayout(conteudo);
    return g;
}

// The long title as the panel shows it: the lines as written.
QString textoDoTitulo(const DescricaoQuadro &quadro)
{
    // Each CRLF pair becomes a single line break, so the label and the size measure see the same
    // lines.
    return QString(quadro.tituloLongo).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The room the longest statement title takes in `fonte`, each line whole.
QSize tamanhoDosTitulos(const QFont &fonte)
{
    const QFontMetrics medida(fonte);
    QSize maior;
    // expandedTo keeps the largest width and the largest height separately, so the result can take
    // its width from one title and its height from another, which covers every title.
    for (const DescricaoQuadro &quadro : quadros())
        maior = maior.expandedTo(medida.boundingRect(QRect(), Qt::AlignCenter, textoDoTitulo(quadro)).size());
    return maior;
}

} // namespace

TFrmQuadroGeral::TFrmQuadroGeral(fb::Conexao &conexao, Mensagens &mensagens, TelaDaExecucao &tela, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lbTitulo(new QLabel), cbMesRef(new QComboBox), evDataIni(TDateEditBox::comCalendario()), evDataFim(TDateEditBox::comCalendario()),
      grUnid(new QButtonGroup(this)), ckNovoLayout(new QCheckBox(QStringLiteral("Imprimir utilizando o novo Layout do dia: 17/05/2023"))),
      ckPlanilha(new QCheckBox(QStringLiteral("Gravar também a planilha do Excel (.xlsx)"))),
      btnAjuda(new QPushButton(QStringLiteral("Ajuda"))), BtnImprimir(new QPushButton(QStringLiteral("&Imprimir"))),
      btnSair(new QPushButton(QStringLiteral("Sair"))), m_conexao(conexao), m_mensagens(mensagens), m_tela(tela)
{
    setObjectName(QStringLiteral("TFrmQuadroGeral"));
    lbTitulo->setAlignment(Qt::AlignCenter);
    lbTitulo->setFrameShape(QFrame::Panel);
    lbTitulo->setFrameShadow(QFrame::Raised);
    // The bold, one-point-larger font is set before the margin and the minimum size are computed,
    // so both measure the font the titles are drawn in.
    QFont negrito = lbTitulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() + 1);
    lbTitulo->setFont(negrito);
    // Every title fits with its lines as written, clear of the panel's border.
    lbTitulo->setMargin(lbTitulo->fontMetrics().averageCharWidth());
    // Margin and frame are added on both sides of each axis, so the text area inside is at least
    // the largest title.
    lbTitulo->setMinimumSize(tamanhoDosTitulos(negrito)
                             + QSize(2 * (lbTitulo->margin() + lbTitulo->frameWidth()),
                                     2 * (lbTitulo->margin() + lbTitulo->frameWidth())));

    cbMesRef->addItems({QStringLiteral("1 - Janeiro - Fevereiro - Março"), QStringLiteral("2 - Abril - Maio - Junho"),
                        QStringLiteral("3 - Julho -  Agosto - Setembro"),
                        QStringLiteral("4 - Outubro - Novembro - Dezembro")});
    // No quarter is selected at start, and the connect comes afterwards, so nothing fills the
    // dates before FormShow has set the year.
    cbMesRef->setCurrentIndex(-1);
    connect(cbMesRef, &QComboBox::currentIndexChanged, this, &TFrmQuadroGeral::cbMesRefChange);
    auto *trimestre = new QHBoxLayout;
    trimestre->addWidget(cbMesRef);

    evDataIni->setToolTip(QStringLiteral("Data inicial"));
    evDataFim->setToolTip(QStringLiteral("Data final"));
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(evDataIni);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(evDataFim);
    periodo->addStretch();

    auto *unidade = new QGridLayout;
    auto *um = new QRadioButton(QStringLiteral("R$1"));
    auto *mil = new QRadioButton(QStringLiteral("R$1000"));
    // The ids are what grUnidIndex returns; R$1 starts checked and the exclusive group keeps one
    // button checked, so the value is 0 or 1.
    grUnid->addButton(um, 0);
    grUnid->addButton(mil, 1);
    um->setChecked(true);
    unidade->addWidget(um, 0, 0);
    unidade->addWidget(mil, 0, 1);

    btnAjuda->hide();
    btnAjuda->setAutoDefault(false);
    BtnImprimir->setDefault(true);
    btnSair->setAutoDefault(false);
    connect(btnAjuda, &QPushButton::clicked, this, [this] {
        // FormShow clears the topic for a package, so help then does nothing.
        if (!m_topicoAjuda.isEmpty())
            MostraAjuda(m_topicoAjuda, m_mensagens);
    });
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmQuadroGeral::BtnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnAjuda);
    botoes->addStretch();
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(btnSair);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(lbTitulo);
    principal->addWidget(grupo(QStringLiteral("Trimestre de Referência"), trimestre));
    principal->addWidget(grupo(QStringLiteral("Por Período"), periodo));
    principal->addWidget(grupo(QStringLiteral("Valores em"), unidade));
    principal->addWidget(ckNovoLayout);
    principal->addWidget(ckPlanilha);
    principal->addLayout(botoes);
    // The dialog is fixed at its layout's size, at least 480 by 360.
    setFixedSize(sizeHint().expandedTo(QSize(480, 360)));
}

TFrmQuadroGeral::~TFrmQuadroGeral() = default;

int TFrmQuadroGeral::grUnidIndex() const
{
    return grUnid->checkedId();
}

void TFrmQuadroGeral::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A show from the window system, such as restoring a minimized window, skips the preparation
    // and keeps the current state.
    if (evento->spontaneous())
        return;
    preparaOuFecha(*this, m_mensagens, [this] { FormShow(); });
}

void TFrmQuadroGeral::FormShow()
{
    const servico::Sessao sessao = servico::leSessao(m_conexao);
    m_exercicio = sessao.exercicio;
    // Dropped on every show; a package opens no module, so after a package show m_modulo stays
    // empty.
    m_modulo.reset();
    // The new-layout choice applies only to a single statement at positions 0 or 1; the workbook
    // choice applies only to a package.
    ckNovoLayout->setVisible(m_pacote.isEmpty() && (m_tag == 0 || m_tag == 1));
    ckPlanilha->setVisible(!m_pacote.isEmpty());
    if (!m_pacote.isEmpty()) {
        QStringList numeros;
        for (int i : m_pacote)
            numeros << quadros().at(i).numero;
        // The last number is joined with " e ": numbers A, B and C give "Quadros A, B e C", and a
        // single A gives "Quadros A".
        const QString ultimo = numeros.size() > 1 ? numeros.takeLast() : QString();
        lbTitulo->setText(QStringLiteral("Pacote de Quadros do Período\nQuadros ") + numeros.join(QStringLiteral(", "))
                          + (ultimo.isEmpty() ? QString() : QStringLiteral(" e ") + ultimo));
        setWindowTitle(QStringLiteral("PACOTE DE QUADROS"));
        m_topicoAjuda.clear();
        return;
    }

    const DescricaoQuadro &quadro = quadros().at(m_tag);
    lbTitulo->setText(textoDoTitulo(quadro));
    setWindowTitle(quadro.barraTitulo);
    m_topicoAjuda = quadro.topicoAjuda;
    // abreModulo can give no module; BtnImprimirClick then reports that the statement is not
    // available.
    m_modulo = servico::abreModulo(m_tag, sessao);
}

void TFrmQuadroGeral::cbMesRefChange(int indice)
{
    if (indice < 0)
        return;
    // The quarter is the first character of the item text. Index 2 gives "3 - Julho…", so 3,
    // months 7 to 9, and dates from the first of July to the thirtieth of September in
    // m_exercicio.
    const int trimestre = cbMesRef->itemText(indice).left(1).toInt();
    if (trimestre < 1 || trimestre > 4)
        return;
    const int primeiroMes = (trimestre - 1) * 3 + 1;
    const int ultimoMes = primeiroMes + 2;
    evDataIni->setDate(QDate(m_exercicio, primeiroMes, 1));
    evDataFim->setDate(QDate(m_exercicio, ultimoMes, UltimoDiaMes(ultimoMes, m_exercicio)));
}

void TFrmQuadroGeral::BtnImprimirClick()
{
    // Empty fields are rejected before periodoAceito, which would otherwise check dates that are
    // not there.
    if (evDataIni->DateEmpty() || evDataFim->DateEmpty()) {
        m_mensagens.aviso(QStringLiteral("Atenção"), QStringLiteral("É Necessário Informar um intervalo Válido!"),
                          IconeMensagem::Informacao);
        evDataIni->setFocus();
        return;
    }
    if (!periodoAceito())
        return;
    // The package is handled before the module check, because a package never has a module.
    if (!m_pacote.isEmpty()) {
        imprimePacote();
        return;
    }
    if (!m_modulo) {
        m_mensagens.aviso(QStringLiteral("Atenção"),
                          QStringLiteral("O %1 ainda não está disponível nesta versão do Módulo de Ensino.")
                              .arg(quadros().at(m_tag).barraTitulo),
                          IconeMensagem::Aviso);
        return;
    }
    m_modulo->grUnidIndex = grUnidIndex();
    SaidaPreparada saida;
    // The module writes into this local output only during the run and is unbound afterwards even
    // on failure or cancel, so it never holds a pointer to `saida` once this frame is gone.
    m_modulo->defineSaida(&saida);
    // The fields and the signature interaction are read here, on the window thread, and the job
    // only uses these locals.
    const QString iniTexto = evDataIni->DateText(), fimTexto = evDataFim->DateText();
    const QDate ini = evDataIni->Date(), fim = evDataFim->Date();
    const InteracaoAssinatura naTela = m_tela.assinatura();
    const bool concluido = executaEmSegundoPlano(
        this, m_mensagens, servico::parametrosDaExecucao(m_conexao.parametros().banco),
        QStringLiteral("Gerando ") + quadros().at(m_tag).barraTitulo, [&](fb::Conexao &conexao, TrabalhoEmSegundoPlano &t) {
            m_modulo->imprime(conexao, iniTexto, fimTexto, ini, fim, true, interacaoDoTrabalho(naTela, t));
        });
    m_modulo->defineSaida(nullptr);
    // The report goes to the preview only when the run finished; on failure or cancel the prepared
    // output is dropped.
    if (concluido)
        m_tela.mostra(std::move(saida.preparado));
}

bool TFrmQuadroGeral::periodoAceito()
{
    const QDate inicio = evDataIni->Date();
    const QDate fim = evDataFim->Date();
    // An empty text means the period is accepted; otherwise it is the message, built with the
    // field names passed in.
    const QString recusa =
        recusaPeriodo(inicio, fim, m_exercicio, {QStringLiteral("Data inicial"), QStringLiteral("Data final")});
    if (recusa.isEmpty())
        return true;
    m_mensagens.aviso(QStringLiteral("Atenção"), recusa, IconeMensagem::Aviso);
    // the end's field when only the end is wrong, else the start's
    (fim.year() != m_exercicio && inicio.year() == m_exercicio ? evDataFim : evDataIni)->setFocus();
    return false;
}

void TFrmQuadroGeral::imprimePacote()
{
    // The save dialog opens in the Documents folder with a file name built from the period;
    // cancelling it returns an empty path and nothing runs.
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pdf = QFileDialog::getSaveFileName(this, QStringLiteral("Gravar o Pacote de Quadros"),
                                                     pasta + QLatin1Char('/') + nomeDoPacote(evDataIni->Date(), evDataFim->Date()),
                                                     QStringLiteral("Arquivo PDF (*.pdf)"));
    if (pdf.isEmpty())
        return;
    executaPacote(this, m_conexao, m_mensagens, m_tela.assinatura(),
                  {m_pacote, evDataIni->DateText(), evDataFim->DateText(), evDataIni->Date(), evDataFim->Date(),
                   grUnidIndex(), pdf, ckPlanilha->isChecked()});
}

} // namespace ensino
