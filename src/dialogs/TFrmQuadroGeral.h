#pragma once
// The run dialog of one statement: the period (a quarter of the financial year, or two dates), the
// unit of the figures, and "&Imprimir", which runs the statement's report module on a thread of its
// own (the wait window's "Cancelar" stops it) and shows the finished report in the preview. It stays
// open for further runs; its report module lives as long as it does. For several statements checked
// in the list it runs their package instead (PacoteNaTela.h): "&Imprimir" asks where the PDF goes.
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
class TDateEditBox;
class TelaDaExecucao;

class TFrmQuadroGeral : public QDialog {
    Q_OBJECT
public:
    // `conexao`: the main connection (entity record, database text); `tela`: where the finished
    // reports go (the preview) and who answers the signature step.
    TFrmQuadroGeral(fb::Conexao &conexao, Mensagens &mensagens, TelaDaExecucao &tela, QWidget *parent = nullptr);
    ~TFrmQuadroGeral() override;

    // The statement number, 0 to 8 (the position in the statement list).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The statements of a package (positions in the list); none for one statement's run.
    void definePacote(const QList<int> &indices) { m_pacote = indices; }
    const QList<int> &pacote() const { return m_pacote; }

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
    QCheckBox *ckPlanilha; // package only: the workbook beside the PDF
    QPushButton *btnAjuda;
    QPushButton *BtnImprimir;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void FormShow();
    void cbMesRefChange(int indice);
    void BtnImprimirClick();
    // The period within the financial year, start before end; else the message and the field's focus.
    bool periodoAceito();
    void imprimePacote();

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    TelaDaExecucao &m_tela;
    int m_tag = 0;
    QList<int> m_pacote;
    int m_exercicio = 0;
    QString m_topicoAjuda;
    std::unique_ptr<ModuloRelatorio> m_modulo;
};

} // namespace ensino
