#pragma once
// The signature dialog: per entity (the consolidated view "0" first), which of the three signature
// blocks print and what they say. A role of "Redefinir para:" fills a block from the entity's row of
// TABEMPRESA; "&Confirmar" stores the whole signature set at once, "Fecha&r" leaves without saving.
#include "dialogs/TFormAnalytics.h"
#include "suite/CdsAssinatura.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;

class TFDefineAssina : public TFormAnalytics {
    Q_OBJECT
public:
    // `conexao`: the main connection (TABEMPRESA and the stored signature set).
    TFDefineAssina(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TFDefineAssina() override;

    // The roles of "Redefinir para:", by index (0 is the empty choice).
    static QStringList papeis();
    // The title bar: what the dialog is, then the program's version.
    static QString tituloJanela();

    // One block's panel: "Assinatura da Esquerda", "do Centro", "da Direita".
    struct Painel {
        QGroupBox *grupo;
        QCheckBox *ckMostra;
        QComboBox *cbTipo;
        QLineEdit *edNome;
        QLineEdit *edCargo;
        QLineEdit *edCPF;
    };

    QLabel *lbTitulo;
    QComboBox *cboEmp;
    std::array<Painel, 3> paineis; // left, centre, right
    QPushButton *BtnConfirma;
    QPushButton *BtnFecha;

    const QString &VarCodEMP() const { return m_varCodEmp; }
    const QString &NOME_XML_ASSINATURA() const { return m_nomeXml; }

protected:
    void aoMostrar() override;

private:
    Painel criaPainel(const QString &titulo);
    void FormShow();
    void cboEmpChange(int indice);
    void ComboTipoChange(int lado);
    void BtnConfirmaClick();
    // Loads the stored set; Confirmar stays off while it cannot be read.
    void carregaConjunto();
    // The stored values of one block, or of all three (roles included) when `lado` is empty.
    void mostraGravados(std::optional<int> lado);
    void aviso(const QString &texto);

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    CdsAssinatura m_cds;
    QString m_varCodEmp;
    QString m_nomeXml;
};

} // namespace ensino
