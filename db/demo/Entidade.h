#pragma once
// The demo entity: entity record (CADCLI), structure version, settings, managing units with the
// people who sign, the logo, and the entity's stored signature set.
#include <QString>

namespace ensino::fb {
class Conexao;
}

namespace ensino::db::demo {

inline const QString nomeMunicipio = QStringLiteral("Santa Aurora do Paranapanema");

void gravaEntidade(fb::Conexao &conexao, int ano);
void gravaUnidadesGestoras(fb::Conexao &conexao, int ano);
// The prefeitura's statements end with the mayor's, the accountant's and the treasurer's signatures.
void gravaAssinaturas(fb::Conexao &conexao);

} // namespace ensino::db::demo
