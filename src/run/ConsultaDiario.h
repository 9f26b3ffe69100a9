#pragma once
// A query of journal sums taken apart, so that the entries behind one group of its result can be
// read again: its tables and joins, its WHERE condition, the expressions it groups by (with the
// result column of each) and how its sum weighs debits and credits. Understood are the queries the
// statements run: "SELECT <columns>, CAST([COALESCE(]<sum>[,0)] AS NUMERIC(p,s)) AS <column> FROM
// CONDIA_TCE P [joins] [WHERE ...] [GROUP BY ...] [ORDER BY ...]", where <sum> is SUM(P.DEBIT),
// SUM(P.CREDI) or the difference of the two, and GROUP BY names columns by position or by the same
// expression as the SELECT.
#include <QString>
#include <QStringList>
#include <QVector>

namespace ensino {

struct ConsultaDiario {
    QString tabelas;          // " FROM CONDIA_TCE P LEFT JOIN ..." as written, up to the WHERE
    QString condicao;         // the WHERE condition without the keyword; empty when none
    QStringList agrupamento;  // the GROUP BY expressions
    QStringList nomesGrupo;   // the result column of each, as the result names it
    QVector<int> colunasGrupo; // the position of that column in the result
    QString coluna;           // the result column of the sum
    int pesoDebito = 0;       // the sum is pesoDebito × debits + pesoCredito × credits
    int pesoCredito = 0;

    // Raises Erro, naming the column, when the text is not such a query or has no column `coluna`.
    static ConsultaDiario analisa(const QString &sql, const QString &coluna);
};

} // namespace ensino
