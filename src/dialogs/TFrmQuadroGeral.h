#pragma once
// The run dialog of one statement: the period (a quarter of the financial year, or two dates), the
// unit of the figures, and "&Imprimir", which hands them to the statement's report module. It stays
// open for further runs; its report module lives as long as it does.
#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;
class ModuloRelatorio;
class SaidaRelatorio;
class TDateEditBox;

class TFrmQuadroGeral : public QDialog {
    Q_OBJECT
public:
    // `conexao`: the main connection (entity record, database text); `saida`: where the reports go
    // (the preview).
    TFrmQuadroGeral(fb::Conexao &conexao, Mensagens &mensagens, SaidaRelatorio *saida, QWidget *parent = nullptr);
    ~TFrmQuadroGeral() override;

    // The statement number, 0 to 8 (the position in the statement list).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    int FClienteExercicio() const { return m_exercicio; }
    const QString &FHelpTopic() const { return m_topicoAjuda; }
    ModuloRelatorio *FDMQuadroReferencia() const { return m_modulo.get(); }
    int grUnidIndex() const;

    QLabel *lbTitulo;
    QComboBox *cbMesRef;
    TDateEditBox *evDataIni;
    TDateEditBox *evDataFim;
    QButtonGroup *grUnid;
    QCheckBox *ckNovoLayout;
    QPushButton *btnAjuda;
    QPushButton *BtnImprimir;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void FormShow();
    void cbMesRefChange(int indice);
    void BtnImprimirClick();

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    SaidaRelatorio *m_saida;
    int m_tag = 0;
    int m_exercicio = 0;
    QString m_topicoAjuda;
    std::unique_ptr<ModuloRelatorio> m_modulo;
};

} // namespace ensino
