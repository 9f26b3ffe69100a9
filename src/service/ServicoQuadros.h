#pragma once
// The one way a statement is prepared and run, from the desktop program and from the command line
// alike: the year's preparation, the session's settings, and the statement's report module set up
// with them; the run itself is the module's `imprime`.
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
    QString sufixoPlanilha;        // appended to every printout's footer label
    QString tipoQ2 = QStringLiteral("O"); // the Quadro 2 forecast option of the INI
};
// Raises Erro when MEXER is not a year.
Sessao leSessao(fb::Conexao &principal);

// " - Planilha - Versão " + MEXER + ")".
QString SufixoPlanilha(const QString &mexer);

// The statement's report module on its own connection to `strConn`, set up for the session.
// Nothing when the statement is not available yet.
std::unique_ptr<ModuloRelatorio> abreModulo(int indice, const QString &strConn, const Sessao &sessao);

} // namespace servico
} // namespace ensino
