#pragma once
// One file written as the program writes its files: through a batch of outputs of its own, where
// `escreve` fills the target and the batch then puts it in place. Raises Erro as the batch does.
#include "files/LoteSaida.h"

#include <functional>

namespace ensino::teste {

void gravaSaida(const QString &caminho, TipoSaida tipo, const std::function<void(AlvoSaida &)> &escreve);

} // namespace ensino::teste
