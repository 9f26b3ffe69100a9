#pragma once
// Steps of a statement run that read or write the database before the generators.
#include <QDate>

namespace ensino {

namespace fb {
class Conexao;
}

// The journal must reach the month of the period end (months only are compared). Returns the
// failure message (its own for a journal without entries), or an empty text when the journal
// reaches it. Dates read dd/mm/aaaa whatever the locale.
QString mensagemDiarioIncompleto(fb::Conexao &conexao, const QDate &dataFim);

// Sets RECTAB.CODRENUMERO of every revenue row from its formatted code.
void normalizaRectab(fb::Conexao &conexao);

} // namespace ensino
