#pragma once
// "Parâmetros": where the forecast values of Quadro 2 come from, by budget ("O") or by the
// collection schedule ("C"), kept in the suite INI ([ENSINOCORVEX] QUADRO2; the per-user copy when
// the suite runs on terminal services). "Sair" is the only way out and always stores the choice.
#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace ensino {

class Mensagens;

class TfrmParamentros : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParamentros(Mensagens &mensagens, QWidget *parent = nullptr);

    int itemSelecionado() const;
    void SairClick();

    QLabel *lbCabecalho;
    QButtonGroup *rgPrevisao;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

public Q_SLOTS:
    void reject() override; // Esc does not close it

private:
    Mensagens &m_mensagens;
    bool m_saindo = false;
};

} // namespace ensino
