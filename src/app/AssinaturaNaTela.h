#pragma once
// The signature step's talk with the user on the desktop (printouts/InteracaoAssinatura.h): the
// question "Definir Assinaturas?" (Yes runs the main window's action AcDefineAssina, the signature
// dialog) and the step's messages as message boxes.
class QAction;

namespace ensino {

class Mensagens;

void instalaAssinaturaNaTela(QAction &AcDefineAssina, Mensagens &mensagens);

} // namespace ensino
