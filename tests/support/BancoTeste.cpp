/*
 * Builds connection parameters for a test's own database file with the fixed test password, and
 * can create an empty year database at that path.
 */
#include "support/BancoTeste.h"

#include "db/BancoAno.h"

namespace ensino::teste {

fb::ParametrosConexao parametrosTeste(const QString &arquivo)
{
    fb::ParametrosConexao p;
    p.banco = arquivo;
    p.senha = QStringLiteral("trub");
    return p;
}

fb::ParametrosConexao criaBancoTeste(const QString &arquivo)
{
    const fb::ParametrosConexao p = parametrosTeste(arquivo);
    db::criaBancoAno(p);
    return p;
}

} // namespace ensino::teste
