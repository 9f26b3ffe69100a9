#pragma once
// What every printout's header shows of the entity: the entity record (first row of CADCLI) and
// its logo (first row of LOGO).
#include <QByteArray>
#include <QString>

namespace ensino {

namespace fb {
class Conexao;
}

struct EntidadeImpressa {
    QString nome;      // CLNT1
    QString endereco;  // ENDERE
    QString cnpj;      // CGC
    QString exercicio; // MEXER
    QByteArray logo;

    static EntidadeImpressa le(fb::Conexao &conexao);
};

} // namespace ensino
