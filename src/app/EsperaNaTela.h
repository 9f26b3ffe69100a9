#pragma once
// The wait window of a statement run (JanelaEspera.h): shows TfrmAguardeVista, lets it paint once
// before the run goes on, and frees it with the run, whatever the outcome.
#include "run/JanelaEspera.h"

#include <memory>

namespace ensino {

class TfrmAguardeVista;

class EsperaNaTela : public JanelaEspera {
public:
    EsperaNaTela();
    ~EsperaNaTela() override;

    // Shows the line under "Aguarde..." and lets the window paint it.
    void informa(const QString &texto) override;

    // Installs it as the factory of the run frame's wait window.
    static void instala();

private:
    std::unique_ptr<TfrmAguardeVista> m_janela;
};

} // namespace ensino
