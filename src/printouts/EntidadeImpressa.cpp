/*
 * Reads the entity shown on printouts with two queries. The first gives the name, address, tax
 * number and year from the first CADCLI row; the second gives the image bytes from the first LOGO
 * row. Any field stays empty when its table has no row.
 */
#include "printouts/EntidadeImpressa.h"

#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"

namespace ensino {

EntidadeImpressa EntidadeImpressa::le(fb::Conexao &conexao)
{
    EntidadeImpressa e;
    auto cliente = conexao.consulta(QStringLiteral("select * from CADCLI"));
    if (cliente.proxima()) {
        e.nome = cliente.texto(QStringLiteral("CLNT1"));
        e.endereco = cliente.texto(QStringLiteral("ENDERE"));
        e.cnpj = cliente.texto(QStringLiteral("CGC"));
        e.exercicio = cliente.texto(QStringLiteral("MEXER"));
    }
    // The entity query is closed before the logo query is opened.
    cliente.fecha();
    auto logo = conexao.consulta(QStringLiteral("select * from LOGO"));
    if (logo.proxima())
        e.logo = logo.valor(QStringLiteral("LOGO")).toByteArray();
    return e;
}

} // namespace ensino
