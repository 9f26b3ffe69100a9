// ensino: runs the module's jobs without a window.
#include "cli/Comandos.h"
#include "cli/SinaisTermino.h"
#include "base/Erro.h"
#include "files/PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <optional>

namespace {

int uso()
{
    QTextStream(stderr) << QStringLiteral(
        "Uso:\n"
        "  ensino demo [--pasta DIR] [--ano AAAA] [--lancamentos N] [--semente S] [--substituir]\n"
        "  ensino quadro <1|2|3|4|5|5.1|6|7|8> --ini ARQUIVO --de dd/mm/aaaa --ate dd/mm/aaaa\n"
        "                [--unidade 1|1000] [--pdf ARQUIVO] [--xlsx ARQUIVO] [--csv PASTA] [--perfil]\n"
        "  ensino pacote --ini ARQUIVO --de dd/mm/aaaa --ate dd/mm/aaaa [--unidade 1|1000]\n"
        "                [--quadros 1,2,...] --pdf ARQUIVO [--xlsx ARQUIVO]\n"
        "  ensino consulta --ini ARQUIVO [--conta C] [--categoria C] [--de dd/mm/aaaa --ate dd/mm/aaaa]\n"
        "                [--funcao N] [--subfuncao N[-M]] [--fonte F] [--vingrupo G] [--vincodigo V]\n"
        "                [--csv ARQUIVO] [--tempo]\n"
        "  ensino origem --ini ARQUIVO --de dd/mm/aaaa --ate dd/mm/aaaa [--unidade 1|1000]\n"
        "                --quadro N --linha CAMPO=VALOR[;CAMPO=VALOR...] --coluna NOME\n"
        "                [--fonte N[.M...]] [--csv ARQUIVO] [--tempo]\n"
        "  ensino indices --ini ARQUIVO --ate dd/mm/aaaa [--mensal] [--pdf ARQUIVO] [--csv ARQUIVO]\n");
    return 2;
}

// Qt looks up the runtime folder while the application starts and warns on stderr when
// XDG_RUNTIME_DIR is unset (cron, sudo). The tool keeps nothing there; a private folder of its own,
// removed at the end, keeps its output to its own messages.
std::optional<ensino::PastaTemporaria> pastaExecucaoPropria()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return std::nullopt;
    std::optional<ensino::PastaTemporaria> pasta(std::in_place, QDir::tempPath() + QStringLiteral("/ensino-execucao-XXXXXX"));
    if (pasta->valida())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta->caminho()));
    return pasta;
}

} // namespace

int main(int argc, char *argv[])
{
    ensino::cli::preparaSinaisDeTermino();
    // Reports render text with real fonts, which needs a GUI application (offscreen is enough).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::optional<ensino::PastaTemporaria> pastaExecucao = pastaExecucaoPropria();
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return uso();
    const QString comando = args.takeFirst();
    try {
        if (comando == QLatin1String("demo"))
            return ensino::cli::comandoDemo(args);
        if (comando == QLatin1String("quadro"))
            return ensino::cli::comandoQuadro(args);
        if (comando == QLatin1String("consulta"))
            return ensino::cli::comandoConsulta(args);
        if (comando == QLatin1String("origem"))
            return ensino::cli::comandoOrigem(args);
        if (comando == QLatin1String("indices"))
            return ensino::cli::comandoIndices(args);
        if (comando == QLatin1String("pacote"))
            return ensino::cli::comandoPacote(args);
    } catch (const ensino::Erro &e) {
        if (ensino::cli::sinalRecebido())
            return ensino::cli::encerraPorSinal();
        QTextStream(stderr) << e.mensagem() << '\n';
        return 1;
    }
    return uso();
}
