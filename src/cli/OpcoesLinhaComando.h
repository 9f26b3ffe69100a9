#pragma once
// What the subcommands share: dates given as options and the suite INI named with --ini, whose
// folder stands for the program folder.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace ensino {
namespace fb {
class Conexao;
}
} // namespace ensino

namespace ensino::cli {

// Options given as "--nome valor" (`valores`) and flags given alone (`bandeiras`, read as "1"): the
// values by option name. Raises Erro for any other option and for an option without its value.
QHash<QString, QString> leOpcoes(const QStringList &args, const QStringList &valores, const QStringList &bandeiras = {});
// dd/mm/aaaa; raises Erro naming the option otherwise.
QDate dataDaOpcao(const QString &texto, const QString &opcao);
// --unidade: "1" or "1000" (1 when not given); raises Erro otherwise. Returns the run dialog's unit
// index (0 = R$ 1, 1 = R$ 1000).
int unidadeDaOpcao(const QString &texto);
// Raises Erro when the file is missing or is not called VEXA.INI.
void usaIni(const QString &ini);
// Refuses (Erro naming --de or --ate) a period outside the financial year of the INI given to
// usaIni, or one whose start is after its end; a null date is an option not given.
void confirmaPeriodo(const QDate &de, const QDate &ate);
// Connects as the desktop program does, from the INI given to usaIni.
void conectaPelaIni(fb::Conexao &conexao);
// Then prepares the year for the statements (the account repair), telling `saida` how many journal
// entries got their account.
void preparaExercicio(fb::Conexao &conexao, QTextStream &saida);

} // namespace ensino::cli
