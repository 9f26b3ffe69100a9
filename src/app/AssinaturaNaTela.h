#pragma once
// The signature step's talk with the user on the desktop (printouts/InteracaoAssinatura.h): the
// question "Definir Assinaturas?" (Yes runs `defineAssinaturas`, the signature dialog) and the
// step's messages as message boxes. On the window thread.
#include "printouts/InteracaoAssinatura.h"

#include <functional>

namespace ensino {

class Mensagens;

InteracaoAssinatura assinaturaNaTela(std::function<void()> defineAssinaturas, Mensagens &mensagens);

} // namespace ensino
