#pragma once
// The account consultation: the committed expenditure of the journal (credits less debits of
// CONDIA_TCE, NULL amounts counting 0) grouped by account, date, function, subfunction, source
// group, earmarking group and code, economic category and its name, restricted by FiltroConsulta;
// ordered by account, date, function, source group, earmarking group and category (the other
// columns break ties, so the order is always the same), with the total of all groups.
//
// The database groups the journal on its own columns (a sort that its filters make smaller), the
// commitment, budget line and category tables are joined to those groups, and the groups that meet
// under the same derived codes are added here, exactly, in centavos.
#include "consultation/FiltroConsulta.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ensino {

namespace fb {
class Conexao;
}

enum ColunaConsulta { BALCO, DATAE, FUNCAO, SUBFUNCAO, FONGRUPO, VINGRUPO, VINCODIGO, CATEC, NOME, EMPENHADO, ColunasConsulta };

QString nomeColuna(int coluna); // "BALCO" ... "EMPENHADO"

struct LinhaConsulta {
    QString balco;
    QDate datae;
    QString funcao, subfuncao, fonGrupo, vinGrupo, vinCodigo, catec, nome; // NULL reads ""
    qint64 empenhado = 0; // centavos

    const QString &texto(int coluna) const; // a text column
    // As the result grid shows it: dates dd/mm/aaaa, the amount as currency (R$ 1.234,56).
    QString exibido(int coluna) const;
};

struct ResultadoConsulta {
    std::vector<LinhaConsulta> linhas;
    qint64 total = 0; // centavos, every row
};

// Validates the filter first (ErroFiltroConsulta, nothing runs); database errors go up as raised.
ResultadoConsulta pesquisaContas(fb::Conexao &conexao, const FiltroConsulta &filtro);

} // namespace ensino
