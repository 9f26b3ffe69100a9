#pragma once
// Raised by work the user cancelled (a statement run, a package, the indices): not a failure,
// nothing to show as an error.
#include "base/Erro.h"

namespace ensino {

class ExecucaoInterrompida : public Erro {
public:
    ExecucaoInterrompida() : Erro(QStringLiteral("Cancelado pelo usuário.")) {}
};

} // namespace ensino
