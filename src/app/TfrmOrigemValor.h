#pragma once
// "Origem do valor": where an amount of a statement comes from. The computation that gave it, line
// by line; for an amount read from the journal, the entries behind it with their totals and the
// amount they give. A double click (or "Abrir") on a line of the computation that is a table cell or
// a journal group opens that line's origin in another window, down to the entries. "Exportar"
// writes the list as the consultation does (";" between cells, decimal comma); "Imprimir" shows it
// as a report in the preview, which prints it or exports it to PDF.
#include "service/ExplicacaoOrigem.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;

class TfrmOrigemValor : public QDialog {
    Q_OBJECT
public:
    // `conexao`: where the lines opened from this window read their entries.
    TfrmOrigemValor(fb::Conexao &conexao, ExplicacaoOrigem explicacao, Mensagens &mensagens, QWidget *parent = nullptr);

    // Reads the origin of `assunto` under the wait window and shows it modally over `pai`; an error
    // is shown in a message box.
    static void abre(fb::Conexao &conexao, const OrigemPtr &assunto, Mensagens &mensagens, QWidget *pai);

    const ExplicacaoOrigem &explicacao() const { return m_explicacao; }
    void abreLinha(int numero); // the origin of the computation's line `numero`, in another window
    bool exporta(const QString &caminho); // true when written
    void imprimir();

    QLabel *lbTitulo;
    QTreeWidget *calculo;
    QTableWidget *lancamentos;
    QLabel *lbTotais;
    QPushButton *btnAbrir;
    QPushButton *btnExportar;
    QPushButton *btnImprimir;

private:
    void montaCalculo();
    void montaLancamentos();
    int linhaEscolhida() const; // the number of the selected computation line; 0 when it does not open

    fb::Conexao &m_conexao;
    ExplicacaoOrigem m_explicacao;
    Mensagens &m_mensagens;
};

} // namespace ensino
