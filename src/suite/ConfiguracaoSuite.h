#pragma once
// Where the suite's configuration "VEXA.INI" lives and how the database of the financial year is
// found from it.
#include "firebird/FbParametros.h"
#include "base/Erro.h"

#include <QString>

namespace ensino {

// The program's folder (ending with "/"): the executable's folder unless overridden (command-line
// tool option --ini, tests).
QString pastaPrograma();
void definePastaPrograma(const QString &pasta);

// The folder (ending with a separator) that holds the suite INI: the program's folder, or the
// per-user copy when TERMINAL_SERVICES is "S".
QString DiretorioIni(const QString &arquivo);
// The INI of the suite: DiretorioIni("VEXA.INI") + "Vexa.ini".
QString caminhoIniSuite();

// Kind "B": the database folder of the year (with the server prefix in server mode);
// kind "D": the data folder of the year as seen from this workstation.
QString RetornaDiretorio(const QString &tipo);
bool TestaBaseDados(const QString &arquivo, const QString &tipo);

// The fixed connection parameters; the password is a setting (default "trub"), and so is the time a
// server may take to answer ([ENSINOCORVEX] TEMPO_LIMITE, seconds, default 120; raises Erro when it is
// not a number of seconds).
fb::ParametrosConexao parametrosFixos();

// The test connection of TestaBaseDados: empty when it opens, else what went wrong, in Portuguese;
// `ausente` tells whether the database is not there.
QString falhaDaBaseDados(const QString &arquivo, const QString &tipo, bool *ausente = nullptr);

// The test connection failed: the program shows the message and ends. A database that is not there
// gets the suite's sentence; one that is there but does not open says so instead (in use by another
// program, damaged, access refused, a server that does not answer). `detalhe()` tells what happened.
class ErroBaseNaoEncontrada : public Erro {
public:
    ErroBaseNaoEncontrada(QString detalhe, bool ausente)
        : Erro(ausente ? QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")
                       : QStringLiteral("A Base de Dados do sistema não pôde ser aberta. O Sistema será finalizado.")),
          m_detalhe(std::move(detalhe))
    {
    }
    static QString titulo() { return QStringLiteral("Erro na Base de Dados"); }
    const QString &detalhe() const { return m_detalhe; }

private:
    QString m_detalhe;
};

// The financial year of the suite INI (section VEXA, key Ano; 2005 when absent): the year of the
// database the connection opens. Raises Erro when it is not a number.
int exercicioDaIni();

// What runs before every connect of the main connection: the parameters with "DataBase" set.
// Raises ErroBaseNaoEncontrada when the test connection fails.
fb::ParametrosConexao ConexaoBeforeConnect();

} // namespace ensino
