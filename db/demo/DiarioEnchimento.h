#pragma once
// The everyday bulk of the journal after the core: small collections, ordinary commitments paid
// in full and treasury transfers, spread over the same accounts and months. Their amounts share
// out the part of the yearly totals the core leaves (see `parteDoEnchimento`), so the year's
// totals stay those of the catalogue whatever the number of rows.
#include "db/demo/Lancamento.h"

namespace ensino::db::demo {

constexpr double parteDoEnchimento = 0.4;

// Books exactly `linhas` rows (the last event may be cut short).
void lancaEnchimento(const DestinoLancamento &destino, qint64 linhas, int ano, quint64 semente);

} // namespace ensino::db::demo
