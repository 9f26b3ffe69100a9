/*
 * Upper-cases the text in place and accepts any input.
 */
#include "dialogs/ValidadorMaiusculas.h"

namespace ensino {

QValidator::State ValidadorMaiusculas::validate(QString &texto, int &) const
{
    texto = texto.toUpper();
    return Acceptable;
}

} // namespace ensino
