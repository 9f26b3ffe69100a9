#pragma once
// The journal entries behind one group of a query's result (an Origem of type Grupo), read again
// with one query: the query's own tables and condition, each of its GROUP BY expressions equal to
// the group's value (NULL included), in date order.
#include <QDate>
#include <QString>
#include <vector>

namespace ensino {

namespace fb {
class Conexao;
}
class Origem;

struct Lancamento {
    qint64 id = 0;          // the entry's number in the journal
    QDate data;
    QString conta;          // the account (BALCO)
    QString classificacao;  // the revenue code, or else the expense's economic category
    QString fonte;          // the source group
    QString vinculo;        // earmarking group and code, "261.001"
    QString empenho;        // the commitment (PKEMP), empty when none
    QString historico;
    qint64 debito = 0;      // centavos; NULL reads 0
    qint64 credito = 0;
};

struct LancamentosGrupo {
    std::vector<Lancamento> lancamentos;
    qint64 total = 0; // centavos: debits and credits weighed as the query's sum weighs them
};

// Raises Erro when `grupo` is not a journal group; database errors go up as raised.
LancamentosGrupo leLancamentos(fb::Conexao &conexao, const Origem &grupo);

} // namespace ensino
