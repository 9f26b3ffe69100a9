#pragma once
// The demo entity: entity record (CADCLI), structure version, settings, managing units with the
// people who sign, and the logo.
#include <QString>

namespace ensino::fb {
class Conexao;
}

namespace ensino::db::demo {

inline const QString nomeMunicipio = QStringLiteral("Santa Aurora do Paranapanema");

void gravaEntidade(fb::Conexao &conexao, int ano);
void gravaUnidadesGestoras(fb::Conexao &conexao, int ano);

} // namespace ensino::db::demo
