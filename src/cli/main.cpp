// ensino: runs the module's jobs without a window.
#include "cli/Comandos.h"
#include "host/Erro.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

int uso()
{
    QTextStream(stderr) << QStringLiteral(
        "Uso:\n"
        "  ensino demo [--pasta DIR] [--ano AAAA] [--lancamentos N] [--semente S]\n"
        "  ensino quadro <1|2|3|4|5|5.1|6|7|8> --ini ARQUIVO --de dd/mm/aaaa --ate dd/mm/aaaa\n"
        "                [--unidade 1|1000] [--pdf ARQUIVO] [--csv PASTA] [--perfil]\n"
        "  ensino consulta --ini ARQUIVO [--conta C] [--categoria C] [--de dd/mm/aaaa --ate dd/mm/aaaa]\n"
        "                [--funcao N] [--subfuncao N[-M]] [--fonte F] [--vingrupo G] [--vincodigo V]\n"
        "                [--csv ARQUIVO] [--tempo]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Reports render text with real fonts, which needs a GUI application (offscreen is enough).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    } catch (const ensino::Erro &e) {
        QTextStream(stderr) << e.mensagem() << '\n';
        return 1;
    }
    return uso();
}
