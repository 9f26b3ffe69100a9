#pragma once
// The signature step of every report start, after the unit label: the entity's record of the
// signature set decides which of the three signature blocks of the summary band print, and fills
// them with its names, positions and CPFs. An entity without a record is asked about (desktop) or
// reported (command line) and prints without blocks; so does a stored set that cannot be read,
// with a message. Runs again, with the same effect, whenever the report is prepared again.
#include "host/RegistroAssinatura.h"
#include "printouts/LayoutComum.h"

#include <array>
#include <optional>

namespace ensino {

namespace fb {
class Conexao;
}

// The question asked when the entity (its code in decimal) has no signatures.
QString textoPerguntaAssinatura(const QString &codigo);

// Loads the signature set for a printout of the entity CodEMP. True when the blocks are bound to
// the set: `registro` then holds the entity's record, or nothing when the user chose to print
// without it. Raises ErroPacote when the stored set cannot be read.
bool VerificaAssinatura(fb::Conexao &conexao, const QString &CodEMP, std::optional<RegistroAssinatura> &registro);

void passoAssinatura(fb::Conexao &conexao, const QString &VEXA_EMPRESA, const std::array<BlocoAssinatura, 3> &blocos);

} // namespace ensino
