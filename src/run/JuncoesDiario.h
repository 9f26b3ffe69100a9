#pragma once
// The journal CONDIA_TCE (alias P) and the tables the statements join to it, written once: a
// query names the joins it needs and always gets them in the same order and spelling.
#include <QString>

namespace ensino::diario {

enum Juncao : unsigned {
    Conta = 1u << 0,     // DESCON C: the bank or cash account of the entry
    Fonte = 1u << 1,     // FONGRUPO F: the source group's description
    Vinculo = 1u << 2,   // VINCODIGO V: the earmarking's name (through the account's earmarking when Conta is joined)
    Receita = 1u << 3,   // RECTAB R: the revenue's name
    Ficha = 1u << 4,     // DESDIS D: the budget line
    Empenho = 1u << 5,   // DESPES E: the commitment
    Categoria = 1u << 6, // TABCATEC T: the economic category's name (with the budget line and the commitment)
    Subfuncao = 1u << 7, // TABSUBFUNCAO S: the subfunction's name (with the budget line and the commitment)
    Unidade = 1u << 8,   // TABEMPRESA E: the entry's unit (never with the commitment, which takes the same alias)
};

// " FROM CONDIA_TCE P LEFT JOIN ... " with the joins asked for. `origem` stands in for CONDIA_TCE:
// a derived table of the journal, "(SELECT ... FROM CONDIA_TCE ...)", with the columns the joins use.
QString de(unsigned juncoes, const QString &origem = QStringLiteral("CONDIA_TCE"));

// Classifications of an expense entry: its own, else its budget line's, else its commitment's.
QString funcao();    // COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))
QString subfuncao(); // COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))
QString categoria(); // COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)

} // namespace ensino::diario
