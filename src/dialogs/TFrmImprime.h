#pragma once
// The statement list: the nine printable statements; a click opens the run dialog of the checked
// (or selected) statement, or of the first one when the click hit no row.
#include <QPointer>
#include <QWidget>

class QTreeWidget;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;
class SaidaRelatorio;
class TFrmQuadroGeral;

class TFrmImprime : public QWidget {
    Q_OBJECT
public:
    TFrmImprime(fb::Conexao &conexao, Mensagens &mensagens, SaidaRelatorio *saida, QWidget *parent = nullptr);
    ~TFrmImprime() override;

    QTreeWidget *ListView1;

    // The list's click: checks the selected row, opens the run dialog modally for the first checked
    // row (statement 0 when none), and afterwards unchecks every row and frees the dialog.
    void ListView1Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    SaidaRelatorio *m_saida;
    QPointer<TFrmQuadroGeral> m_dialogo;
};

} // namespace ensino
