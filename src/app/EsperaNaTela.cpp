#include "app/EsperaNaTela.h"

#include "app/TfrmAguardeVista.h"

#include <QApplication>

namespace ensino {

EsperaNaTela::EsperaNaTela() : m_janela(std::make_unique<TfrmAguardeVista>())
{
    m_janela->show();
    m_janela->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

EsperaNaTela::~EsperaNaTela() = default;

void EsperaNaTela::instala()
{
    defineFabricaEspera([] { return std::make_unique<EsperaNaTela>(); });
}

} // namespace ensino
