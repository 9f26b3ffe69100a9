#pragma once
// "Consulta Contas do Plano de Contas": the committed expenditure of the journal behind the
// statements, grouped by account, date, function, subfunction, source and earmarking codes and
// economic category, under any combination of filters, with the total of every listed group. It only
// reads. Enter and Down move to the next filter field, Up to the previous one; leaving the first
// subfunction field copies it into an empty second one. The grid sorts by a click on a column
// header, copies the selected rows (Ctrl+C) and "Exportar" writes the whole result to a CSV file.
#include "consultation/FiltroConsulta.h"

#include <QDialog>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;
class ModeloConsulta;
class TDateEditBox;

class TFrmConsultaContas : public QDialog {
    Q_OBJECT
public:
    TFrmConsultaContas(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TFrmConsultaContas() override;

    FiltroConsulta filtro() const; // the fields as typed
    QWidget *campo(CampoConsulta campo) const;

    void PesquisaClick();
    // Writes the whole result, in the grid's order, to `caminho`; true when written.
    bool exporta(const QString &caminho);
    void copiaSelecao();

    QLineEdit *edConta;
    QLineEdit *edCatec;
    TDateEditBox *evDtINI;
    TDateEditBox *EvDtFIM;
    QLineEdit *edFuncao;
    QLineEdit *edSub1;
    QLineEdit *edSub2;
    QLineEdit *edFon;
    QLineEdit *edVinGrupo;
    QLineEdit *edVinGodigo;
    QPushButton *btnPesquisa;
    QPushButton *btnExportar;
    QTableView *grid;
    ModeloConsulta *modelo;
    QLabel *lbTotal;
    QLabel *lbRegistros; // the status bar's one panel

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLayout *montaFiltros();
    void montaGrade();
    void mostraResultado();
    void ExportarClick();

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    QList<QWidget *> m_filtros; // tab order
};

} // namespace ensino
