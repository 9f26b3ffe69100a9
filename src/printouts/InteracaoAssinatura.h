#pragma once
// What the signature step of a report start (PassoAssinatura.h) says to the user, handed to every
// run by the program that prints. The desktop program gives both: the question for an entity
// without signatures (Yes opens the signature dialog) and the messages, as message boxes. The
// command line gives only the messages, which go to its error output. With nothing given the step
// never asks and says nothing.
#include <QString>
#include <functional>

namespace ensino {

struct InteracaoAssinatura {
    // Asks "Definir Assinaturas?" with this text. True when the user chose to define the
    // signatures now (and the signature dialog ran), false when the report prints without them.
    std::function<bool(const QString &pergunta)> perguntaDefinir;
    // A message about the signatures that does not stop the report.
    std::function<void(const QString &texto)> avisa;
};

} // namespace ensino
