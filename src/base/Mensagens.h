#pragma once
// Where the core's messages to the user go. The desktop program shows them as message boxes;
// headless runs and the tests keep them (MensagensGravadas).
#include <QString>

namespace ensino {

enum class IconeMensagem { Nenhum, Informacao, Aviso, Erro };

class Mensagens {
public:
    virtual ~Mensagens() = default;
    // A message with an OK button, shown until the user closes it.
    virtual void aviso(const QString &titulo, const QString &texto, IconeMensagem icone) = 0;
};

} // namespace ensino
