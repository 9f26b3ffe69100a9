/*
 * Edits the stored signature set, entity by entity. FormShow fills the entity list from TABEMPRESA
 * and loads the set. cboEmpChange reloads the set and shows the chosen entity's three blocks, and
 * ComboTipoChange overwrites one block from that entity's TABEMPRESA row. BtnConfirmaClick writes
 * a copy of the set with the on-screen record posted. m_cds is the set as last loaded or saved,
 * and m_varCodEmp is the code of the shown entity; together they decide which record is shown and
 * saved. Signal blockers keep combo changes made in code from running these handlers.
 */
#include "dialogs/TFDefineAssina.h"

#include "dialogs/MostraErro.h"
#include "dialogs/ValidadorMaiusculas.h"
#include "suite/ArmazemXml.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/Funcoes.h"
#include "base/Mensagens.h"
#include "packets/PacoteXml.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ensino {

namespace {

// A role of "Redefinir para:" and the TABEMPRESA columns it fills a block from.
struct Papel {
    // The label shown in the role combo; the other three fields are TABEMPRESA column names read
    // for that role.
    const char *rotulo;
    const char *nome;
    const char *cargo;
    const char *cpf;
};

// Order matters: role combo index i, counting from 1, reads kPapeis[i - 1].
const Papel kPapeis[] = {
    {"AUTORIDADE", "NOME_AUTORID", "CARGO_AUTORID", "CPF_AUTORID"},
    {"CONTADOR", "NOME_CONT", "CARGO_CONTADOR", "CPF_CONT"},
    {"TESOUREIRO", "NOME_TESOU", "CARGO_TESOU", "CPF_TESOU"},
    {"AUTORIZADOR DE DESPESA", "NOME_ORDENA", "CARGO_ORDENA", "CPF_ORDENA"},
    {"SECRETÁRIO DE FINANÇAS", "NOME_FINAN", "CARGO_FINAN", "CPF_FINAN"},
};

QLineEdit *edicao(int tamanho)
{
    auto *e = new QLineEdit;
    // Limit in characters; the validator is a child of the edit, so it goes with it.
    e->setMaxLength(tamanho);
    e->setValidator(new ValidadorMaiusculas(e));
    return e;
}

// The entity code of a list item: its leading digits ("12 - FUNDO" is 12, "123 - ..." is 123).
QString codigoDoItem(const QString &item)
{
    qsizetype n = 0;
    while (n < item.size() && item[n].isDigit())
        ++n;
    // toLongLong drops leading zeros, and a missing number gives 0: "007 - X" gives "7", and "X"
    // gives "0".
    return QString::number(item.left(n).toLongLong());
}

} // namespace

QString TFDefineAssina::tituloJanela()
{
    return QStringLiteral("Assinaturas dos relatórios - versão ") + VersaoPrograma();
}

QStringList TFDefineAssina::papeis()
{
    // An empty first item, so the combo holds one more entry than kPapeis.
    QStringList r{QString()};
    for (const Papel &p : kPapeis)
        r << QString::fromUtf8(p.rotulo);
    return r;
}

// Builds the widgets and layout only; FormShow reads the data.
TFDefineAssina::TFDefineAssina(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent)
    : TFormAnalytics(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lbTitulo(new QLabel(QStringLiteral("   DEFINIÇÕES DE ASSINATURAS PARA RELATÓRIOS"))), cboEmp(new QComboBox),
      BtnConfirma(new QPushButton(QStringLiteral("&Confirmar"))), BtnFecha(new QPushButton(QStringLiteral("Fecha&r"))),
      m_conexao(conexao), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("TFDefineAssina"));
    lbTitulo->setFixedHeight(34);
    lbTitulo->setStyleSheet(QStringLiteral("background:#1E4D2B; color:white; font-weight:bold; font-size:12pt;"));

    cboEmp->setObjectName(QStringLiteral("cboEmp"));
    cboEmp->setMinimumWidth(420);
    // Connected before FormShow fills the combo, which is why FormShow blocks its signals while
    // refilling.
    connect(cboEmp, &QComboBox::currentIndexChanged, this, &TFDefineAssina::cboEmpChange);
    auto *entidade = new QHBoxLayout;
    entidade->addWidget(new QLabel(QStringLiteral("Entidade:")));
    entidade->addWidget(cboEmp, 1);

    auto *blocos = new QHBoxLayout;
    const QString titulos[] = {QStringLiteral("Assinatura da Esquerda"), QStringLiteral("Assinatura do Centro"),
                               QStringLiteral("Assinatura da Direita")};
    for (int lado = 0; lado < 3; ++lado) {
        paineis[lado] = criaPainel(titulos[lado]);
        // Each panel's role combo passes its own side (0 left, 1 centre, 2 right) to
        // ComboTipoChange.
        connect(paineis[lado].cbTipo, &QComboBox::currentIndexChanged, this, [this, lado] { ComboTipoChange(lado); });
        blocos->addWidget(paineis[lado].grupo, 1);
    }

    // Confirmar is the default button and Fechar never becomes one, so Enter in a field confirms.
    BtnConfirma->setDefault(true);
    BtnFecha->setAutoDefault(false);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFDefineAssina::BtnConfirmaClick);
    // Fechar rejects without writing, so unconfirmed edits are lost.
    connect(BtnFecha, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFecha);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(lbTitulo);
    principal->addLayout(entidade);
    principal->addLayout(blocos);
    principal->addLayout(botoes);
    resize(960, 330);
}

TFDefineAssina::~TFDefineAssina() = default;

TFDefineAssina::Painel TFDefineAssina::criaPainel(const QString &titulo)
{
    Painel p{new QGroupBox(titulo), new QCheckBox(QStringLiteral("Mostrar Assinatura no Relatório")), new QComboBox,
             edicao(200), edicao(200), edicao(20)};
    // Name and position show a whole name in capitals (about 32 letters, as the signature block prints).
    const int larguraNome = p.edNome->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('N')));
    p.edNome->setMinimumWidth(larguraNome);
    p.edCargo->setMinimumWidth(larguraNome);
    // Checked at first; mostraGravados then sets it from the stored block.
    p.ckMostra->setChecked(true);
    p.cbTipo->addItems(papeis());
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Redefinir para:"), p.cbTipo);
    campos->addRow(QStringLiteral("Nome:"), p.edNome);
    campos->addRow(QStringLiteral("Cargo:"), p.edCargo);
    campos->addRow(QStringLiteral("CPF:"), p.edCPF);
    auto *coluna = new QVBoxLayout(p.grupo);
    coluna->addWidget(p.ckMostra);
    coluna->addLayout(campos);
    return p;
}

void TFDefineAssina::aoMostrar()
{
    // Any exception from FormShow is shown and the dialog closes.
    preparaOuFecha(*this, m_mensagens, [this] { FormShow(); });
}

void TFDefineAssina::FormShow()
{
    setWindowTitle(tituloJanela());
    m_nomeXml = CdsAssinatura::NOME_XML_ASSINATURA();
    {
        const QSignalBlocker bloqueio(cboEmp);
        cboEmp->clear();
        auto q = m_conexao.consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        while (q.proxima()) {
            // The consolidated item goes in only before the first row, so an empty TABEMPRESA
            // leaves the list empty.
            if (cboEmp->count() == 0)
                cboEmp->addItem(QStringLiteral("0 - CONSOLIDADO"));
            cboEmp->addItem(q.texto(QStringLiteral("EMPRESA")) + QStringLiteral(" - ") + q.texto(QStringLiteral("NOME")));
        }
        // The blocker keeps this selection from reaching cboEmpChange, so the code is set to "0"
        // and the set is loaded directly below.
        cboEmp->setCurrentIndex(cboEmp->count() > 0 ? 0 : -1);
    }
    m_varCodEmp = QStringLiteral("0");
    carregaConjunto();
    mostraGravados(std::nullopt);
}

void TFDefineAssina::cboEmpChange(int indice)
{
    if (indice < 0)
        return;
    // The entity code comes from the item's leading digits.
    m_varCodEmp = codigoDoItem(cboEmp->itemText(indice));
    // A load error is shown, but the blocks still refresh from whatever m_cds holds afterwards.
    try {
        carregaConjunto();
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
    mostraGravados(std::nullopt);
}

void TFDefineAssina::carregaConjunto()
{
    ArmazemXml armazem(m_conexao, [this](const QString &texto) { aviso(texto); });
    // Reset first, so a set that fails to load shows empty blocks rather than the previous set.
    m_cds = CdsAssinatura();
    try {
        m_cds.carrega(armazem);
        BtnConfirma->setEnabled(true);
    } catch (const ErroPacote &e) {
        BtnConfirma->setEnabled(false);
        aviso(e.mensagem() + QStringLiteral("\nAs assinaturas não podem ser gravadas enquanto o arquivo não for corrigido."));
    }
}

void TFDefineAssina::mostraGravados(std::optional<int> lado)
{
    // No stored record for the entity gives default-constructed blocks.
    const std::optional<RegistroAssinatura> registro = m_cds.localiza(m_varCodEmp);
    for (int l = 0; l < 3; ++l) {
        // With a side given, only that block is refreshed, and its role combo keeps the user's
        // choice.
        if (lado && *lado != l)
            continue;
        const Painel &p = paineis[l];
        const LadoAssinatura gravado = registro ? registro->lados[l] : LadoAssinatura();
        p.ckMostra->setChecked(gravado.mostra);
        p.edNome->setText(gravado.nome);
        p.edCargo->setText(gravado.cargo);
        p.edCPF->setText(gravado.cpf);
        if (!lado) {
            const QSignalBlocker bloqueio(p.cbTipo);
            // A stored role outside the combo's range falls back to 0, and the blocker keeps this
            // from running ComboTipoChange.
            p.cbTipo->setCurrentIndex(gravado.tipo >= 0 && gravado.tipo < p.cbTipo->count() ? gravado.tipo : 0);
        }
    }
}

void TFDefineAssina::ComboTipoChange(int lado)
{
    const Painel &p = paineis[lado];
    const int papel = p.cbTipo->currentIndex();
    try {
        // The empty choice (0), or no choice, puts the block's stored values back.
        if (papel <= 0) {
            mostraGravados(lado);
            return;
        }
        // The current entity's row; when no row matches, as for code 0 without a row of its own,
        // the block shows its stored values.
        auto q = m_conexao.consulta(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {m_varCodEmp.toLongLong()});
        if (!q.proxima()) {
            mostraGravados(lado);
            return;
        }
        // Role index 1 reads kPapeis[0]; "CONTADOR" (index 2) reads NOME_CONT, CARGO_CONTADOR and
        // CPF_CONT.
        const Papel &colunas = kPapeis[papel - 1];
        p.edNome->setText(q.texto(QLatin1String(colunas.nome)));
        p.edCargo->setText(q.texto(QLatin1String(colunas.cargo)));
        p.edCPF->setText(q.texto(QLatin1String(colunas.cpf)));
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

void TFDefineAssina::BtnConfirmaClick()
{
    RegistroAssinatura r;
    r.codEmpresa = m_varCodEmp;
    for (int l = 0; l < 3; ++l) {
        const Painel &p = paineis[l];
        // The role index is stored too, clamped to 0 when the combo has no selection (-1).
        r.lados[l] = {p.ckMostra->isChecked(), p.edNome->text(), p.edCargo->text(), p.edCPF->text(),
                      std::max(0, p.cbTipo->currentIndex())};
    }
    // The record is posted into a copy, so m_cds stays as it was if the write throws; it is
    // replaced only after grava returns.
    CdsAssinatura novo = m_cds;
    novo.posta(r);
    try {
        ArmazemXml armazem(m_conexao, [this](const QString &texto) { aviso(texto); });
        novo.grava(armazem);
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
        return;
    }
    m_cds = std::move(novo);
    m_mensagens.aviso(tituloAplicacao(), QStringLiteral("Salvo com Sucesso!"), IconeMensagem::Informacao);
}

void TFDefineAssina::aviso(const QString &texto)
{
    m_mensagens.aviso(QStringLiteral("Atenção"), texto, IconeMensagem::Aviso);
}

} // namespace ensino
