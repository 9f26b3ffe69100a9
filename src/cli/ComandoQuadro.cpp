// ensino quadro: runs a statement headless through the same run service and report module as the
// run dialog, with the preview replaced by files.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "cli/PerfilExecucao.h"
#include "cli/SaidaPdf.h"
#include "host/ConfiguracaoSuite.h"
#include "host/FbConexao.h"
#include "host/FormatoBrasil.h"
#include "printouts/InteracaoAssinatura.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "printouts/ServicoQuadros.h"
#include "run/DestinoSaida.h"
#include "run/ExportaCsv.h"
#include "run/TabelaLinhas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace ensino::cli {

namespace {

struct Opcoes {
    int indice = -1;
    QString ini, de, ate, pdf, csv;
    int unidade = 1;
    bool perfil = false;
};

Opcoes leOpcoes(const QStringList &args)
{
    Opcoes o;
    if (args.isEmpty())
        throw Erro(QStringLiteral("Informe o número do quadro (1, 2, 3, 4, 5, 5.1, 6, 7 ou 8)."));
    o.indice = indiceQuadro(args.first());
    if (o.indice < 0)
        throw Erro(QStringLiteral("Quadro desconhecido: \"%1\" (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).").arg(args.first()));
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--perfil")) {
            o.perfil = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw Erro(QStringLiteral("Falta o valor da opção %1.").arg(a));
        const QString v = args[++i];
        if (a == QLatin1String("--ini"))
            o.ini = v;
        else if (a == QLatin1String("--de"))
            o.de = v;
        else if (a == QLatin1String("--ate"))
            o.ate = v;
        else if (a == QLatin1String("--pdf"))
            o.pdf = v;
        else if (a == QLatin1String("--csv"))
            o.csv = v;
        else if (a == QLatin1String("--unidade")) {
            if (v != QLatin1String("1") && v != QLatin1String("1000"))
                throw Erro(QStringLiteral("Unidade inválida: \"%1\" (use 1 ou 1000).").arg(v));
            o.unidade = v.toInt();
        } else
            throw Erro(QStringLiteral("Opção desconhecida: %1").arg(a));
    }
    if (o.ini.isEmpty() || o.de.isEmpty() || o.ate.isEmpty())
        throw Erro(QStringLiteral("Informe --ini, --de e --ate."));
    return o;
}

} // namespace

int comandoQuadro(const QStringList &argumentos)
{
    const Opcoes o = leOpcoes(argumentos);
    const QDate de = dataDaOpcao(o.de, QStringLiteral("--de"));
    const QDate ate = dataDaOpcao(o.ate, QStringLiteral("--ate"));
    usaIni(o.ini);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    preparaExercicio(conexao, saida);

    const DescricaoQuadro &quadro = quadros()[o.indice];
    std::unique_ptr<ModuloRelatorio> modulo =
        servico::abreModulo(o.indice, conexao.parametros().banco, servico::leSessao(conexao));
    if (!modulo) {
        QTextStream(stderr) << QStringLiteral("O %1 ainda não está disponível nesta versão.\n").arg(quadro.barraTitulo);
        return 2;
    }
    for (TabelaLinhas *t : o.csv.isEmpty() ? QList<TabelaLinhas *>() : modulo->tabelas())
        verificaDestinoSaida(QDir(o.csv).filePath(t->nome() + QStringLiteral(".csv")), TipoSaida::Csv,
                             conexao.parametros().banco, caminhoIniSuite());
    std::optional<SaidaPdf> pdf;
    if (!o.pdf.isEmpty()) {
        verificaDestinoSaida(o.pdf, TipoSaida::Pdf, conexao.parametros().banco, caminhoIniSuite());
        const QString pastaPdf = QFileInfo(o.pdf).absolutePath();
        if (!QDir().mkpath(pastaPdf))
            throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pastaPdf));
        pdf.emplace(o.pdf, quadro.barraTitulo);
        modulo->defineSaida(&*pdf);
    }
    modulo->grUnidIndex = o.unidade == 1000 ? 1 : 0;
    // Never asks about signatures: what prints without them is said on the error output.
    defineInteracaoAssinatura({{}, [](const QString &texto) { QTextStream(stderr) << texto << '\n'; }});

    std::optional<PerfilExecucao> perfil;
    if (o.perfil)
        perfil.emplace(modulo->conexao());
    QElapsedTimer relogio;
    relogio.start();
    modulo->imprime(o.de, o.ate, de, ate, true);
    const double segundos = relogio.nsecsElapsed() / 1e9;
    saida << QStringLiteral("%1 gerado em %2 s").arg(quadro.barraTitulo, brasil::numero(segundos, 2));
    if (pdf)
        saida << QStringLiteral("; PDF com %1 página(s): %2")
                     .arg(brasil::inteiro(pdf->paginas()), QFileInfo(o.pdf).absoluteFilePath());
    saida << '\n';

    if (!o.csv.isEmpty()) {
        if (!QDir().mkpath(o.csv))
            throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(o.csv));
        for (TabelaLinhas *t : modulo->tabelas()) {
            const QString arquivo = QDir(o.csv).filePath(t->nome() + QStringLiteral(".csv"));
            gravaCsv(*t, arquivo);
            saida << QStringLiteral("CSV: %1\n").arg(QFileInfo(arquivo).absoluteFilePath());
        }
    }
    if (perfil) {
        saida.flush();
        perfil->relata(saida, segundos);
    }
    return 0;
}

} // namespace ensino::cli
