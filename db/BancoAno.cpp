/*
 * Creates a year database. criaBancoAno has the engine create the file, connects with the same
 * parameters and runs the schema script that scriptEsquema reads from the program's embedded
 * resources.
 */
#include "db/BancoAno.h"

#include "db/ScriptSql.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"

#include <QFile>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stays at file scope.
static void iniciaRecursoEsquema()
{
    Q_INIT_RESOURCE(esquema);
}

namespace ensino::db {

QString scriptEsquema()
{
    iniciaRecursoEsquema();
    QFile f(QStringLiteral(":/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Script do banco de dados não encontrado nos recursos do programa."));
    return QString::fromUtf8(f.readAll());
}

void criaBancoAno(const fb::ParametrosConexao &parametros)
{
    fb::Conexao::criaBanco(parametros);
    fb::Conexao c;
    c.conecta(parametros);
    executaScript(c, scriptEsquema());
}

} // namespace ensino::db
