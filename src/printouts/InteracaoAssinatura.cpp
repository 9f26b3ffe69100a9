/*
 * Holds one process-wide InteracaoAssinatura in a function-local static: defineInteracaoAssinatura
 * replaces it and interacaoAssinatura reads it.
 */
#include "printouts/InteracaoAssinatura.h"

namespace ensino {

namespace {
InteracaoAssinatura &atual()
{
    static InteracaoAssinatura interacao;
    return interacao;
}
} // namespace

void defineInteracaoAssinatura(InteracaoAssinatura interacao)
{
    atual() = std::move(interacao);
}

const InteracaoAssinatura &interacaoAssinatura()
{
    return atual();
}

} // namespace ensino
