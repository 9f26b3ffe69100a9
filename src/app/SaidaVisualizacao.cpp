#include "app/SaidaVisualizacao.h"

#include "app/TfrmOrigemValor.h"
#include "app/TfrmVisualizacao.h"
#include "firebird/FbConexao.h"
#include "report/Relatorio.h"

#include <QApplication>

namespace ensino {

void SaidaVisualizacao::imprime(Relatorio &relatorio)
{
    QWidget *dono = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    const QString titulo = dono ? dono->windowTitle() : QString();
    TfrmVisualizacao previa(relatorio.prepara(), titulo, m_conexao.parametros().banco, m_mensagens, dono);
    previa.defineAberturaOrigem([this](const OrigemPtr &origem, QWidget *pai) {
        TfrmOrigemValor::abre(m_conexao, origem, m_mensagens, pai);
    });
    previa.exec();
}

} // namespace ensino
