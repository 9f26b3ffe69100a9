#pragma once
// Reference tables the journal joins to: revenue names (RECTAB), source groups, earmarkings,
// economic categories, subfunctions, budget lines (DESDIS), commitments (DESPES) and bank
// accounts (DESCON).
namespace ensino::fb {
class Conexao;
}

namespace ensino::db::demo {

void gravaTabelasReferencia(fb::Conexao &conexao, int ano);

} // namespace ensino::db::demo
