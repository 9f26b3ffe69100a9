/*
 * Shows the wait window and repaints it at once, then handles pending events other than user
 * input, so the text appears while clicks cannot reach the program mid-run.
 */
#include "app/EsperaNaTela.h"

#include "app/TfrmAguardeVista.h"

#include <QApplication>
#include <QLabel>

namespace ensino {

EsperaNaTela::EsperaNaTela() : m_janela(std::make_unique<TfrmAguardeVista>())
{
    m_janela->show();
    m_janela->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

EsperaNaTela::~EsperaNaTela() = default;

void EsperaNaTela::informa(const QString &texto)
{
    m_janela->lbMensagem->setText(texto);
    m_janela->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EsperaNaTela::instala()
{
    defineFabricaEspera([] { return std::make_unique<EsperaNaTela>(); });
}

} // namespace ensino
