#pragma once
// What the subcommands share: dates given as options and the suite INI named with --ini, whose
// folder stands for the program folder.
#include <QDate>
#include <QString>
#include <QTextStream>

namespace ensino {
namespace fb {
class Conexao;
}
} // namespace ensino

namespace ensino::cli {

// dd/mm/aaaa; raises Erro naming the option otherwise.
QDate dataDaOpcao(const QString &texto, const QString &opcao);
// Raises Erro when the file is missing or is not called VEXA.INI.
void usaIni(const QString &ini);
// Connects as the desktop program does, from the INI given to usaIni.
void conectaPelaIni(fb::Conexao &conexao);
// Then prepares the year for the statements (the account repair), telling `saida` how many journal
// entries got their account.
void preparaExercicio(fb::Conexao &conexao, QTextStream &saida);

} // namespace ensino::cli
