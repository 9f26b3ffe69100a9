#pragma once
// The desktop program's messages: modal message boxes with an OK button over the active window.
#include "base/Mensagens.h"

namespace ensino {

class MensagensCaixa : public Mensagens {
public:
    void aviso(const QString &titulo, const QString &texto, IconeMensagem icone) override;
};

} // namespace ensino
