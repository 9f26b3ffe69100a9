#pragma once
// Compiled filter expression of a row table: parsed once against the table's field
// definitions into a tree, then evaluated per row without further parsing.
//
// Grammar (keywords and field names case-insensitive, blanks free outside strings):
//   expressao  := termo { OR termo }
//   termo      := fator { AND fator }              (AND binds tighter than OR)
//   fator      := NOT fator | '(' expressao ')' | comparacao
//   comparacao := CAMPO op valor | CAMPO LIKE 'padrao' | CAMPO IN ( valor { , valor } )
//   op         := = | <> | < | <= | > | >=
//   valor      := 'texto' (a quote inside is written '') | number such as 0002, -1 or 2.5
//
// Texts compare exactly and case-sensitively (binary order for < and >). A text constant of
// two or more characters ending in "*" compared with = or <> tests only the prefix before
// the "*". LIKE takes "%" for any run of characters and "_" for exactly one. A number
// compared with a text field compares numerically when the row's text is a number (and is
// false when it is not); a text compared with a numeric field must itself be a number.
// IN compares each listed value as = does, without the "*" prefix rule.
//
// NULL: every comparison with a NULL field value is false, so NOT of it is true (for
// example NOT (X = 'a') admits a row whose X is NULL). An empty expression admits every row.
//
// A malformed expression raises Erro("Expressão de filtro inválida: <texto> (<motivo>)").
#include "table/TabelaLinhas.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace ensino {

class Filtro {
public:
    Filtro(const TabelaLinhas &tabela, const QString &expressao);
    ~Filtro();
    Filtro(const Filtro &) = delete;
    Filtro &operator=(const Filtro &) = delete;

    const QString &expressao() const { return m_expressao; }

    // True when the definitions are those the expression was compiled against.
    bool serveParaCampos(const QVector<DefCampo> &campos) const;

    // A row of the table, its values in field order.
    bool admite(const QVector<QVariant> &linha) const;

    struct No; // node of the compiled tree (Filtro.cpp)

private:
    QString m_expressao;
    QVector<DefCampo> m_campos;
    std::unique_ptr<const No> m_raiz; // none: every row is admitted
};

} // namespace ensino
