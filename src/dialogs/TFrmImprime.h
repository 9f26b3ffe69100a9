#pragma once
// The statement list: the nine printable statements; a click opens the run dialog of the checked
// (or selected) statement, or of the first one when the click hit no row. A click on a check box
// only checks or unchecks it, so that several statements can be chosen: with two or more checked,
// the run dialog runs their package; "Gerar Pacote" runs the checked ones (all available ones when
// none is checked) as a package.
#include <QWidget>

class QTreeWidget;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;
class TelaDaExecucao;
class TFrmQuadroGeral;

class TFrmImprime : public QWidget {
    Q_OBJECT
public:
    TFrmImprime(fb::Conexao &conexao, Mensagens &mensagens, TelaDaExecucao &tela, QWidget *parent = nullptr);
    ~TFrmImprime() override;

    QTreeWidget *ListView1;

    // The list's click: checks the selected row, opens the run dialog modally for the first checked
    // row (statement 0 when none), or for the package of the checked rows when there are two or more,
    // and afterwards unchecks every row and frees the dialog.
    void ListView1Click();
    // "Gerar Pacote": the run dialog for the package of the checked rows, or of every available
    // statement when none is checked.
    void GerarPacoteClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QList<int> marcados() const;
    void abreDialogo(const QList<int> &pacote, int tag);

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    TelaDaExecucao &m_tela;
    QList<int> m_marcadosAoPressionar; // the checked rows when the mouse went down on the list
};

} // namespace ensino
