/*
 * Parses and checks the options the subcommands share, then sets up the suite from the INI.
 * leOpcoes maps the arguments to values by option name, and unidadeDaOpcao and dataDaOpcao turn
 * single values into a unit index or a date. usaIni points the program folder at the INI's folder,
 * which confirmaPeriodo and conectaPelaIni then read, so usaIni has to come before either of them.
 * Every failure is raised as Erro.
 */
#include "cli/OpcoesLinhaComando.h"

#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "run/PeriodoExercicio.h"
#include "service/ServicoQuadros.h"

#include <QFileInfo>

namespace ensino::cli {

QHash<QString, QString> leOpcoes(const QStringList &args, const QStringList &valores, const QStringList &bandeiras)
{
    QHash<QString, QString> lidas;
    // A flag is checked before the value options. A value option always takes the next argument,
    // even one that starts with "--": "--de --ate x" gives --de the value "--ate", and then "x" is
    // refused as unknown. When an option is repeated, insert keeps the last value.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (bandeiras.contains(a)) {
            lidas.insert(a, QStringLiteral("1"));
            continue;
        }
        if (!valores.contains(a))
            throw Erro(QStringLiteral("Opção desconhecida: %1").arg(a));
        if (i + 1 >= args.size())
            throw Erro(QStringLiteral("Falta o valor da opção %1.").arg(a));
        lidas.insert(a, args[++i]);
    }
    return lidas;
}

int unidadeDaOpcao(const QString &texto)
{
    // A missing --unidade is the same as "1". Any text other than "1" or "1000", such as "1.000",
    // is refused.
    if (texto.isEmpty() || texto == QLatin1String("1"))
        return 0;
    if (texto == QLatin1String("1000"))
        return 1;
    throw Erro(QStringLiteral("Unidade inválida: \"%1\" (use 1 ou 1000).").arg(texto));
}

QDate dataDaOpcao(const QString &texto, const QString &opcao)
{
    // The format is fixed. An impossible day of the month also fails isValid, so it is refused
    // here and not later.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw Erro(QStringLiteral("Data inválida em %1: \"%2\" (use dd/mm/aaaa).").arg(opcao, texto));
    return d;
}

void usaIni(const QString &ini)
{
    const QFileInfo info(ini);
    if (!info.isFile())
        throw Erro(QStringLiteral("Arquivo de configuração não encontrado: \"%1\".").arg(ini));
    // The comparison ignores case, so vexa.ini or Vexa.Ini is accepted.
    if (info.fileName().compare(QLatin1String("VEXA.INI"), Qt::CaseInsensitive) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da suíte deve se chamar VEXA.INI: \"%1\".").arg(ini));
    definePastaPrograma(info.absolutePath());
}

void confirmaPeriodo(const QDate &de, const QDate &ate)
{
    // An empty string means the period is accepted. Any other text is the refusal message, raised
    // as it stands.
    const QString recusa = recusaPeriodo(de, ate, exercicioDaIni(), {QStringLiteral("--de"), QStringLiteral("--ate")});
    if (!recusa.isEmpty())
        throw Erro(recusa);
}

void conectaPelaIni(fb::Conexao &conexao)
{
    // Only a missing database is rewrapped: its title, message and detail are joined into one
    // Erro, with the detail on its own line. Other errors pass through unchanged.
    try {
        conexao.conecta(ConexaoBeforeConnect());
    } catch (const ErroBaseNaoEncontrada &e) {
        throw Erro(ErroBaseNaoEncontrada::titulo() + QStringLiteral(": ") + e.mensagem() + QLatin1Char('\n')
                   + e.detalhe());
    }
}

void preparaExercicio(fb::Conexao &conexao, QTextStream &saida)
{
    // The count of repaired entries is printed only when it is above zero, so a year that needs no
    // repair prints nothing.
    if (const int acertados = servico::preparaExercicio(conexao); acertados > 0)
        saida << QStringLiteral("Conta acertada em %1 lançamento(s) do diário que não a tinham.\n").arg(brasil::inteiro(acertados));
}

} // namespace ensino::cli
