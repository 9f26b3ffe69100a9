#pragma once
// The one way a statement is prepared and run, from the desktop program and from the command line
// alike: the year's preparation, the session's settings, and the statement's report module set up
// with them; the run itself is the module's `imprime` on the connection of the run (the desktop
// program runs it on a thread of its own: TrabalhoEmSegundoPlano.h).
#include "firebird/FbParametros.h"

#include <QString>
#include <memory>

namespace ensino {

namespace fb {
class Conexao;
}
class ModuloRelatorio;

namespace servico {

// Before statements run on a year's database: journal entries that lack their account get it (the
// account repair, in one transaction). Returns how many entries got their account (0 when none lacked one).
int preparaExercicio(fb::Conexao &principal);

// What every run of the session takes from the main connection and the suite INI.
struct Sessao {
    int exercicio = 0;             // the entity record's financial year (MEXER)
    QString empresa;               // the entity record's company code (EMPRESA): whose signatures print
    QString sufixoPlanilha;        // appended to every printout's footer label
    QString tipoQ2 = QStringLiteral("O"); // the Quadro 2 forecast option of the INI
};
// Raises Erro when MEXER is not a year.
Sessao leSessao(fb::Conexao &principal);

// " - Planilha - Versão " + MEXER + ")".
QString SufixoPlanilha(const QString &mexer);

// The connection of a run on the database `banco` (the main connection's database text): the suite's
// fixed parameters (character set WIN1252, never NONE) with CHAR values trimmed, as the generators
// compare codes without their padding. A run opens it on the thread it runs on.
fb::ParametrosConexao parametrosDaExecucao(const QString &banco);

// The statement's report module, set up for the session. Nothing when the statement is not available yet.
std::unique_ptr<ModuloRelatorio> abreModulo(int indice, const Sessao &sessao);

} // namespace servico
} // namespace ensino
