#pragma once
// What the subcommands share: dates given as options and the suite INI named with --ini, whose
// folder stands for the program folder.
#include <QDate>
#include <QString>

namespace ensino {
namespace fb {
class Conexao;
}
} // namespace ensino

namespace ensino::cli {

// dd/mm/aaaa; raises Erro naming the option otherwise.
QDate dataDaOpcao(const QString &texto, const QString &opcao);
// The unit of --unidade: 1 or 1000; raises Erro otherwise.
int unidadeDaOpcao(const QString &texto);
// Raises Erro when the file is missing or is not called VEXA.INI.
void usaIni(const QString &ini);
// Connects as the desktop program does, from the INI given to usaIni.
void conectaPelaIni(fb::Conexao &conexao);

} // namespace ensino::cli
