#pragma once
// What no output of a run on the year's database may replace: that database and the suite INI in use.
#include "files/LoteSaida.h"

namespace ensino {

// `banco`: the connection's database text.
ArquivosProtegidos protegidosDoExercicio(const QString &banco);

} // namespace ensino
