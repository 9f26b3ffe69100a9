#pragma once
// The signature step of every report start, after the unit label: the entity's record of the
// signature set decides which of the three signature blocks of the summary band print, and fills
// them with its names, positions and CPFs. An entity without a record is asked about (desktop) or
// reported (command line) and prints without blocks; so does a stored set that cannot be read,
// with a message. Runs again, with the same effect, whenever the report is prepared again.
#include "printouts/LayoutComum.h"

#include <array>

namespace ensino {

namespace fb {
class Conexao;
}

struct InteracaoAssinatura;

void passoAssinatura(fb::Conexao &conexao, const QString &VEXA_EMPRESA, const std::array<BlocoAssinatura, 3> &blocos,
                     const InteracaoAssinatura &interacao);

} // namespace ensino
