/*
 * Finds the suite INI and derives the year's database path and the connection parameters from it.
 * The settings readers all open the INI again through caminhoIniSuite on each call, so no setting
 * is cached. These readers are iniSuite, RetornaDiretorio, exercicioDaIni and tempoLimite.
 * DiretorioIni chooses between the program folder and a per-user copy under APPDATA, and it makes
 * that copy when it is missing. ConexaoBeforeConnect joins these steps: it builds the file name,
 * test-connects through falhaDaBaseDados, and only then returns the parameters for the real
 * connection.
 */
#include "suite/ConfiguracaoSuite.h"

#include "suite/ArquivoIni.h"
#include "files/LoteSaida.h"
#include "firebird/FbConexao.h"
#include "firebird/FbErro.h"
#include "suite/SenhaBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace ensino {

namespace {

// A function-local static shared by pastaPrograma and definePastaPrograma; empty means no override
// is set.
QString &pastaDefinida()
{
    static QString pasta;
    return pasta;
}

// An empty folder stays empty so callers can still test isEmpty; "C:/app" becomes "C:/app/".
QString comBarra(QString pasta)
{
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

ArquivoIni iniSuite()
{
    return ArquivoIni(caminhoIniSuite());
}

// The per-user copy of the program folder's INI; false when it cannot be made.
bool copiaIni(const QString &origem, const QString &copia)
{
    // An unreadable source gives false before anything is written, and any Erro thrown by the
    // batch while reserving, writing or concluding also gives false.
    QFile original(origem);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    try {
        LoteSaida lote;
        lote.reserva(copia, TipoSaida::Ini).grava(original.readAll());
        lote.conclui();
        return true;
    } catch (const Erro &) {
        return false;
    }
}

// The default is 120 when the key is absent; "0", "-5" or "abc" throw, so parameter building stops
// on a value that is not a positive whole number.
int tempoLimite()
{
    const ArquivoIni ini = iniSuite();
    const QString texto = ini.le(QStringLiteral("ENSINOCORVEX"), QStringLiteral("TEMPO_LIMITE"), QStringLiteral("120"));
    bool ok = false;
    const int segundos = texto.toInt(&ok);
    if (!ok || segundos <= 0)
        throw Erro(QStringLiteral("O tempo limite do arquivo de configuração \"%1\" (seção ENSINOCORVEX, chave "
                                  "TEMPO_LIMITE) não é um número de segundos maior que zero: \"%2\".")
                       .arg(ini.caminho(), texto));
    return segundos;
}

} // namespace

QString pastaPrograma()
{
    if (!pastaDefinida().isEmpty())
        return pastaDefinida();
    return comBarra(QCoreApplication::applicationDirPath());
}

void definePastaPrograma(const QString &pasta)
{
    // A relative folder is made absolute against the current directory at the time of this call.
    pastaDefinida() = comBarra(QDir(pasta).absolutePath());
}

QString DiretorioIni(const QString &arquivo)
{
    const QString programa = pastaPrograma();
    const ArquivoIni local(arquivoNaPasta(programa, arquivo));
    // Only "S" after trimming (default "N") turns on the per-user copy; "s" or "Sim" keep the
    // program folder.
    if (local.le(QStringLiteral("VEXA"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
        != QLatin1String("S"))
        return programa;

    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty())
        return programa;
    // The separator follows what APPDATA already uses: a value containing '/' gets '/', a native
    // value gets '\'.
    const QChar sep = appData.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    const QString doUsuario = appData + sep + QStringLiteral("Marovent") + sep + QStringLiteral("VEXA_8") + sep;
    const QString copia = arquivoNaPasta(doUsuario, arquivo);
    // The copy is made only when it is missing, so an existing per-user INI is never overwritten;
    // a failed copy falls back to the program folder.
    if (!QFile::exists(copia) && !copiaIni(local.caminho(), doUsuario + arquivo))
        return programa;
    return QFile::exists(arquivoNaPasta(doUsuario, arquivo)) ? doUsuario : programa;
}

QString caminhoIniSuite()
{
    return arquivoNaPasta(DiretorioIni(QStringLiteral("VEXA.INI")), QStringLiteral("Vexa.ini"));
}

QString RetornaDiretorio(const QString &tipo)
{
    const ArquivoIni ini = iniSuite();
    const QString secao = QStringLiteral("VEXA");
    const QString ano = ini.le(secao, QStringLiteral("Ano"));
    const QString servidor = ini.le(secao, QStringLiteral("Servidor"));
    const QString so = ini.le(secao, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    const QString base = ini.le(secao, QStringLiteral("Caminho_Base_Dados"));
    const QString diretorioServidor = ini.le(secao, QStringLiteral("Diretorio_Servidor"));
    // Folders of this workstation use this platform's separator; a path on the server follows the
    // server's operating system.
    const QString separadorServidor = so == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString pastaAno = QStringLiteral("ARQ") + ano;

    // Kinds compare case-insensitively; any kind other than D or B gives an empty string in both
    // modes.
    const bool d = tipo.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    const bool b = tipo.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    // Server mode, with Servidor "srv", Caminho_Base_Dados "C:\dados\", SO_Servidor WINDOWS and
    // Ano "25": kind B gives "srv:C:\dados\ARQ25\", and kind D gives Diretorio_Servidor +
    // "ARQ25/".
    if (!servidor.isEmpty()) {
        if (d)
            return diretorioServidor + pastaAno + QLatin1Char('/');
        if (b)
            return servidor + QLatin1Char(':') + base + pastaAno + separadorServidor;
        return {};
    }
    // Local mode: D and B name the same folder, base + "ARQ" + year + "/".
    return d || b ? base + pastaAno + QLatin1Char('/') : QString();
}

fb::ParametrosConexao parametrosFixos()
{
    // Each call reads the password and the time limit again, so this can throw the Erro of
    // tempoLimite.
    fb::ParametrosConexao p;
    p.usuario = QStringLiteral("KTQVEXA8");
    p.senha = senhaBanco();
    p.papel = QStringLiteral("RoleName");
    p.conjuntoCaracteres = QStringLiteral("WIN1252");
    p.dialeto = 3;
    p.tempoLimite = tempoLimite();
    return p;
}

QString falhaDaBaseDados(const QString &arquivo, const QString &tipo, bool *ausente)
{
    // The first 'D' becomes 'B', so a test asked for "D" runs against the database folder of kind
    // "B".
    QString t = tipo;
    const qsizetype d = t.indexOf(QLatin1Char('D'));
    if (d >= 0)
        t[d] = QLatin1Char('B');
    fb::ParametrosConexao p = parametrosFixos();
    p.banco = RetornaDiretorio(t) + arquivo;
    try {
        // A separate, short-lived connection opened and closed only to see whether the file opens.
        fb::Conexao teste;
        teste.conecta(p);
        teste.desconecta();
        return {};
    } catch (const Erro &e) {
        // ausente is written only on failure and only when given; on success it keeps the caller's
        // value.
        if (ausente) {
            const auto *banco = dynamic_cast<const fb::ErroBanco *>(&e);
            *ausente = banco && banco->causa() == fb::CausaErroBanco::ArquivoAusente;
        }
        return e.mensagem();
    }
}

bool TestaBaseDados(const QString &arquivo, const QString &tipo)
{
    return falhaDaBaseDados(arquivo, tipo).isEmpty();
}

int exercicioDaIni()
{
    const ArquivoIni ini = iniSuite();
    // No range is checked, so "0" or a negative year passes; only a non-number throws.
    const QString ano = ini.le(QStringLiteral("VEXA"), QStringLiteral("ano"), QStringLiteral("2005"));
    bool numerico = false;
    const int exercicio = ano.toInt(&numerico);
    if (!numerico)
        throw Erro(QStringLiteral("O ano informado no arquivo de configuração \"%1\" (seção VEXA, chave Ano) não é "
                                  "um número: \"%2\".")
                       .arg(ini.caminho(), ano));
    return exercicio;
}

fb::ParametrosConexao ConexaoBeforeConnect()
{
    // A year of 25 in the INI gives "VEXA25.FDB"; this same name is tested first and then used for
    // the real connection.
    const QString arquivo = QStringLiteral("VEXA") + QString::number(exercicioDaIni()) + QStringLiteral(".FDB");
    bool ausente = false;
    // The test runs before the parameters are built, so a missing or unopenable database throws
    // ErroBaseNaoEncontrada, which carries whether the file was absent.
    const QString falha = falhaDaBaseDados(arquivo, QStringLiteral("D"), &ausente);
    if (!falha.isEmpty())
        throw ErroBaseNaoEncontrada(falha, ausente);
    fb::ParametrosConexao p = parametrosFixos();
    p.banco = RetornaDiretorio(QStringLiteral("B")) + arquivo;
    return p;
}

} // namespace ensino
