#pragma once
// Raised by a computation the user cancelled: not a failure, nothing to show as an error.
#include "base/Erro.h"

namespace ensino {

class ApuracaoInterrompida : public Erro {
public:
    ApuracaoInterrompida() : Erro(QStringLiteral("Apuração cancelada.")) {}
};

} // namespace ensino
