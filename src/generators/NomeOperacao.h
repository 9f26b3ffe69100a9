#pragma once
// How people call the table a generator operation fills, with the statement numbers the list
// shows: "TEnsinoQ2.GeraQuadro" is "Quadro 2", "TEnsinoQ5.GeraQuadroC" "Quadro 5, tabela C",
// "TEnsinoQ9.GeraQuadroA" "Quadro 8, tabela A". A text that names no operation comes back as it is.
#include <QString>

namespace ensino {

QString nomeOperacao(const QString &operacao);

} // namespace ensino
