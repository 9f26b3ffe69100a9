/*
 * Builds the Quadro 2 parameter dialog and ties it to the INI. A programmatic show reads the
 * stored choice into the two radio buttons, and Sair writes the checked id back before closing.
 * Esc and window close requests are refused, so Sair, through m_saindo, is the only exit. Errors
 * from reading or writing are shown by mostraErro and do not stop the dialog.
 */
#include "dialogs/TfrmParamentros.h"

#include "dialogs/MostraErro.h"
#include "suite/OpcaoQuadro2.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ensino {

// Only the title hint is asked for alongside CustomizeWindowHint, so no close button is requested.
TfrmParamentros::TfrmParamentros(Mensagens &mensagens, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lbCabecalho(new QLabel(QStringLiteral("Parâmetro para o Quadro 2"))), rgPrevisao(new QButtonGroup(this)),
      btnSair(new QPushButton(QStringLiteral("Sair"))), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("TfrmParamentros"));
    setWindowTitle(QStringLiteral("Parâmetros"));

    lbCabecalho->setAlignment(Qt::AlignCenter);
    lbCabecalho->setMinimumHeight(36);
    lbCabecalho->setStyleSheet(
        QStringLiteral("background: #2E5E3E; color: white; font-weight: bold; font-size: 11pt; padding: 4px;"));

    auto *orcamento = new QRadioButton(QStringLiteral("por Orçamento"));
    auto *cronograma = new QRadioButton(QStringLiteral("por Cronograma de Arrecadação"));
    // Ids 0 and 1 are what itemSelecionado returns and what showEvent looks up with
    // itemQuadro2DoIni; the group is exclusive and the first button starts checked, so some id is
    // always checked.
    rgPrevisao->addButton(orcamento, 0);
    rgPrevisao->addButton(cronograma, 1);
    orcamento->setChecked(true);
    auto *itens = new QVBoxLayout;
    itens->addWidget(orcamento);
    itens->addWidget(cronograma);
    auto *grupo = new QGroupBox(QStringLiteral(" Valores da Previsão "));
    grupo->setLayout(itens);

    btnSair->setDefault(true);
    connect(btnSair, &QPushButton::clicked, this, &TfrmParamentros::SairClick);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSair);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 10);
    principal->addWidget(lbCabecalho);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 0);
    corpo->addWidget(grupo);
    corpo->addLayout(botoes);
    principal->addLayout(corpo);
    setFixedSize(340, 190);
}

int TfrmParamentros::itemSelecionado() const
{
    return rgPrevisao->checkedId();
}

void TfrmParamentros::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system (a restore, say). The stored choice is
    // therefore loaded only when the program shows the dialog, and a pick made since is not
    // overwritten.
    if (evento->spontaneous())
        return;
    try {
        rgPrevisao->button(itemQuadro2DoIni())->setChecked(true);
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
}

void TfrmParamentros::SairClick()
{
    try {
        gravaItemQuadro2NoIni(itemSelecionado());
    } catch (const std::exception &e) {
        mostraErro(m_mensagens, e);
    }
    // Set even when storing failed, so that closeEvent lets the close through.
    m_saindo = true;
    accept();
}

void TfrmParamentros::reject() {}

void TfrmParamentros::closeEvent(QCloseEvent *evento)
{
    if (m_saindo)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

} // namespace ensino
