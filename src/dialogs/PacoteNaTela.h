#pragma once
// The package of the statement list in the desktop program: the statements checked in the list run
// together for the period of the run dialog (PacoteQuadros.h), on a thread of their own with one
// connection, the wait window telling which one runs ("Cancelar" stops the package and writes
// nothing); their pages go to one PDF with a bookmark each and, when asked, their sheets to one
// workbook beside it (the PDF's name with ".xlsx"). The targets are refused as the preview's
// exports refuse them; a failure is shown and leaves the files from before.
#include "printouts/InteracaoAssinatura.h"

#include <QDate>
#include <QList>
#include <QString>

class QWidget;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;

struct PedidoPacote {
    QList<int> indices;   // positions in the statement list
    QString dataIniText;
    QString dataFimText;
    QDate dataIni;
    QDate dataFim;
    int grUnidIndex = 0;
    QString pdf;
    bool comPlanilha = false;
};

// The workbook's path for the PDF `pdf`.
QString planilhaDoPacote(const QString &pdf);
// The PDF's name offered for a package over the period: "Quadros_01-01-2022_a_31-03-2022.pdf".
QString nomeDoPacote(const QDate &inicio, const QDate &fim);
// Runs and writes the package, then says what was written. False (after showing why) when it failed
// or was cancelled. `conexao`: the main connection (its database); `assinatura`: the signature
// step's question and messages on the window thread.
bool executaPacote(QWidget *dono, fb::Conexao &conexao, Mensagens &mensagens, const InteracaoAssinatura &assinatura,
                   const PedidoPacote &pedido);

} // namespace ensino
