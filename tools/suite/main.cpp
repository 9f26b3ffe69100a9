// suite-standin: answers the module's session hand-over as the suite's main window would.
// Reads the shared secrets from the same file as the module (SegredosHandover.h) and listens in
// the same private runtime folder (PastaExecucao.h). Prints "escutando <socket>" once ready and one
// line per request it receives (handle and system code only).
#include "SuiteSubstituta.h"

#include "base/Erro.h"
#include "handover/PastaExecucao.h"
#include "base/Win1252.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace ensino;

// Builds the template answer from the options, loads the shared secrets, finds the socket for the
// chosen window class and serves; any Erro along the way prints one line and exits with code 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Substituto da janela principal da suíte para a passagem de sessão."));
    parser.addHelpOption();
    // Registers one option taking a value with its default, and returns it so its value can be
    // read after processing.
    const auto opcao = [&](const char *nome, const char *descricao, const char *padrao = "") {
        QCommandLineOption o(QString::fromLatin1(nome), QString::fromUtf8(descricao), QStringLiteral("valor"),
                             QString::fromLatin1(padrao));
        parser.addOption(o);
        return o;
    };
    const auto login = opcao("login", "login do usuário");
    const auto usuario = opcao("usuario", "nome do usuário");
    const auto codigo = opcao("codigo", "código do usuário");
    const auto logado = opcao("logado", "usuário entrou na suíte (\"T\"; \"F\" = não)", "T");
    const auto permissao = opcao("permissao", "permissão para o módulo (\"T\" = sim)", "T");
    // Empty by default, meaning no database.
    const auto db = opcao("db", "número da base de dados da entidade (vazio = nenhum)");
    const auto classe = opcao("classe", "classe da janela (TFrmPrincipalVEXA8 ou TFrmPrincipalCI)",
                              "TFrmPrincipalVEXA8");
    const auto falha = opcao("falha",
                             "resposta errada de propósito: outro-handle, lixo, comprimento, truncado, longo, "
                             "corta, sem-resposta");
    const QCommandLineOption umaVez(QStringLiteral("uma-vez"), QStringLiteral("atende uma conexão e termina"));
    parser.addOption(umaVez);
    // Handles --help, and stops the program on unknown options.
    parser.process(app);

    QTextStream erro(stderr);
    try {
        const auto segredos = SegredosHandover::carrega();
        // A missing secrets file is reported by its path.
        if (!segredos)
            throw Erro(QStringLiteral("Arquivo de configuração da passagem de sessão \"%1\" não encontrado.")
                           .arg(SegredosHandover::caminhoArquivo()));
        const auto caminho = socketDaSuite(parser.value(classe));
        // No socket path without a private runtime folder.
        if (!caminho)
            throw Erro(QStringLiteral("Sem pasta de execução privada (XDG_RUNTIME_DIR com modo 0700 do usuário)."));

        RegistroResposta resposta;
        // Each text is converted to Windows-1252 bytes before it goes into the answer.
        resposta.login = paraWin1252(parser.value(login));
        resposta.usuario = paraWin1252(parser.value(usuario));
        resposta.codigo = paraWin1252(parser.value(codigo));
        resposta.logado = paraWin1252(parser.value(logado));
        resposta.permissao = paraWin1252(parser.value(permissao));
        resposta.baseEntidade = paraWin1252(parser.value(db));
        // An unknown --falha name raises Erro, caught below like the other errors.
        SuiteSubstituta suite(*segredos, resposta, SuiteSubstituta::falhaDe(parser.value(falha)));
        // Returns serve's exit code.
        return suite.serve(*caminho, parser.isSet(umaVez));
    } catch (const Erro &e) {
        erro << "erro: " << e.mensagem() << Qt::endl;
        return 1;
    }
}
