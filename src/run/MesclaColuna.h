#pragma once
// The step every generator repeats for each amount column of a line: run the column's query,
// and for every row of its result find the table row it belongs to (or open one) and store the
// journal sum there in the run's unit, with its origin: the query's group of that result row.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <utility>

namespace ensino {

namespace fb {
class Consulta;
}
class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;
class Valor;

struct ColunaConsulta {
    QString sql;
    QString valor;         // the result column holding the journal sum
    QString campo;         // the table field receiving it
    bool deducao = false;  // lowers the stored amount by the sum's magnitude instead of storing it
};

// How a result row finds its table row: the table fields compared and their values in the row.
// Without fields every result row opens a table row of its own (the first column of a line).
struct ChaveLinha {
    QStringList campos;
    std::function<QVariantList(const fb::Consulta &)> valores;
};

// Opens a table row for a result row (descriptive fields and starting amounts); returns its position.
using NovaLinha = std::function<int(const fb::Consulta &)>;
// Runs after the amount is stored, with the row's position and the journal sum before the unit.
using AposValor = std::function<void(int linha, double soma)>;

// A new table row: the given fields with their values, the result row's `textos` copied into the
// fields of the same names, and the amount fields `zerados` at 0. Returns its position.
int acrescentaLinha(TabelaLinhas &tabela, const QList<std::pair<QString, QVariant>> &valores, const fb::Consulta &q,
                    const QStringList &textos, const QStringList &zerados);

void mesclaColuna(Leitura &leitura, const ParametrosExecucao &parametros, TabelaLinhas &tabela,
                  const ColunaConsulta &coluna, const ChaveLinha &chave, const NovaLinha &novaLinha,
                  const AposValor &apos = {});

// A query of one journal sum without groups: the column `coluna` of its first row (0 when it has
// none), before the run's unit, with its origin.
Valor somaConsulta(Leitura &leitura, const QString &sql, const QString &coluna);

} // namespace ensino
