#pragma once
// The journal entries behind groups of queries' results (Origens of type Grupo), read again: for
// each group the entries its query's tables and condition admit with each of its GROUP BY
// expressions equal to the group's value (NULL included), in date order. The groups whose queries
// read the same tables are read with one query, which marks the group(s) of each entry.
#include <QDate>
#include <QString>
#include <QVector>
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

// One result per group, in the order given. Raises Erro when one is not a journal group; database
// errors go up as raised.
QVector<LancamentosGrupo> leLancamentos(fb::Conexao &conexao, const QVector<const Origem *> &grupos);

} // namespace ensino
