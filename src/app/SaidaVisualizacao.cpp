/*
 * Shows a prepared report in a modal preview placed over the active modal widget, or else the
 * active window. It sends the preview's origin requests to the origin window on the main
 * connection, and leaves the signature question to assinaturaNaTela.
 */
#include "app/SaidaVisualizacao.h"

#include "app/AssinaturaNaTela.h"
#include "app/TfrmOrigemValor.h"
#include "app/TfrmVisualizacao.h"
#include "firebird/FbConexao.h"
#include "report/RelatorioPreparado.h"

#include <QApplication>

namespace ensino {

void SaidaVisualizacao::mostra(RelatorioPreparado relatorio)
{
    QWidget *dono = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    const QString titulo = dono ? dono->windowTitle() : QString();
    TfrmVisualizacao previa(std::move(relatorio), titulo, m_conexao.parametros().banco, m_mensagens, dono);
    // The lambda uses this. That holds because exec below blocks until the local preview is
    // closed.
    previa.defineAberturaOrigem([this](const OrigemPtr &origem, QWidget *pai) {
        TfrmOrigemValor::abre(m_conexao, origem, m_mensagens, pai);
    });
    previa.exec();
}

InteracaoAssinatura SaidaVisualizacao::assinatura()
{
    return assinaturaNaTela(m_defineAssinaturas, m_mensagens);
}

} // namespace ensino
