/*
 * Installs a factory of wait windows whose constructor and destructor move the two global
 * counters. The counters are never reset here, so tests read how they change.
 */
#include "support/EsperaContada.h"

#include "run/JanelaEspera.h"

#include <memory>

namespace ensino::teste {

int esperasMostradas = 0;
int esperasAbertas = 0;

namespace {

struct EsperaContada : JanelaEspera {
    EsperaContada()
    {
        ++esperasMostradas;
        ++esperasAbertas;
    }
    ~EsperaContada() override { --esperasAbertas; }
};

} // namespace

void instalaEsperaContada()
{
    defineFabricaEspera([] { return std::make_unique<EsperaContada>(); });
}

} // namespace ensino::teste
