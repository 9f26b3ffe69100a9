#pragma once
// A cell of a statement's tables named as the statement's CSV files show it. The row's key is
// "[TABELA:]CAMPO=VALOR[;CAMPO=VALOR...]": fields of the row with their values as the CSV writes
// them (texts compared without leading and trailing blanks), and the table as its CSV file is
// called, needed only when rows of several tables match.
#include <QList>
#include <QString>

namespace ensino {

class TabelaLinhas;

struct CelulaDoQuadro {
    TabelaLinhas *tabela = nullptr;
    int linha = -1;
    QString campo;
};

// The one row the key names, in a table that has the column. Raises Erro (in Portuguese) for a
// key that is malformed, names no row, or names more than one.
CelulaDoQuadro localizaCelula(const QList<TabelaLinhas *> &tabelas, const QString &chave, const QString &coluna);

} // namespace ensino
