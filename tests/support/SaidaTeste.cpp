/*
 * Writes one file through its own LoteSaida: the callback fills the reserved target, then conclui
 * puts it in place.
 */
#include "support/SaidaTeste.h"

namespace ensino::teste {

void gravaSaida(const QString &caminho, TipoSaida tipo, const std::function<void(AlvoSaida &)> &escreve)
{
    LoteSaida lote;
    escreve(lote.reserva(caminho, tipo));
    lote.conclui();
}

} // namespace ensino::teste
