/*
 * One factory for the whole program, held in a function-local static. mostraEspera calls the one
 * installed last, or returns nothing when none is installed.
 */
#include "run/JanelaEspera.h"

namespace ensino {

namespace {
FabricaEspera &fabricaAtual()
{
    static FabricaEspera fabrica;
    return fabrica;
}
} // namespace

void defineFabricaEspera(FabricaEspera fabrica)
{
    fabricaAtual() = std::move(fabrica);
}

std::unique_ptr<JanelaEspera> mostraEspera()
{
    return fabricaAtual() ? fabricaAtual()() : nullptr;
}

} // namespace ensino
