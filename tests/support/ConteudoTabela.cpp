/*
 * Builds the text by walking ordem() and converting each value with toString. A null value becomes
 * an empty field, and a ';' inside a value is not escaped.
 */
#include "support/ConteudoTabela.h"

#include "table/TabelaLinhas.h"

#include <QStringList>

namespace ensino::teste {

QString conteudo(const TabelaLinhas &t)
{
    QStringList linhas;
    for (int r : t.ordem()) {
        QStringList campos;
        for (const DefCampo &c : t.campos())
            campos << t.valor(r, c.nome).toString();
        linhas << campos.join(QLatin1Char(';'));
    }
    return linhas.join(QLatin1Char('\n'));
}

} // namespace ensino::teste
