// ensino quadro: runs a statement headless through the same run service and report module as the
// run dialog, with the preview replaced by files.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "base/Erro.h"
#include "cli/PerfilExecucao.h"
#include "cli/SaidaArquivos.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "printouts/InteracaoAssinatura.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "suite/ArquivosDoExercicio.h"
#include "table/ExportaCsv.h"
#include "table/TabelaLinhas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace ensino::cli {

namespace {

// indice stays -1 until the first argument names a known statement. An empty pdf, xlsx or csv
// means that output was not asked for.
struct Opcoes {
    int indice = -1;
    QString ini, de, ate, pdf, xlsx, csv;
    int unidade = 0; // the run dialog's unit index
    bool perfil = false;
};

// The statement number must be the first argument. Only what follows it goes to leOpcoes, so an
// option placed first would be read as the number.
Opcoes opcoesDoQuadro(const QStringList &args)
{
    Opcoes o;
    if (args.isEmpty())
        throw Erro(QStringLiteral("Informe o número do quadro (1, 2, 3, 4, 5, 5.1, 6, 7 ou 8)."));
    o.indice = indiceQuadro(args.first());
    if (o.indice < 0)
        throw Erro(QStringLiteral("Quadro desconhecido: \"%1\" (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).").arg(args.first()));
    const QHash<QString, QString> v = leOpcoes(args.mid(1),
                                                    {QStringLiteral("--ini"), QStringLiteral("--de"), QStringLiteral("--ate"),
                                                     QStringLiteral("--pdf"), QStringLiteral("--xlsx"), QStringLiteral("--csv"),
                                                     QStringLiteral("--unidade")},
                                                    {QStringLiteral("--perfil")});
    o.ini = v.value(QStringLiteral("--ini"));
    o.de = v.value(QStringLiteral("--de"));
    o.ate = v.value(QStringLiteral("--ate"));
    o.pdf = v.value(QStringLiteral("--pdf"));
    o.xlsx = v.value(QStringLiteral("--xlsx"));
    o.csv = v.value(QStringLiteral("--csv"));
    o.unidade = unidadeDaOpcao(v.value(QStringLiteral("--unidade")));
    o.perfil = v.contains(QStringLiteral("--perfil"));
    // --pdf, --xlsx and --csv are optional. With none of them the statement still runs, and only
    // its time is printed.
    if (o.ini.isEmpty() || o.de.isEmpty() || o.ate.isEmpty())
        throw Erro(QStringLiteral("Informe --ini, --de e --ate."));
    return o;
}

} // namespace

int comandoQuadro(const QStringList &argumentos)
{
    const Opcoes o = opcoesDoQuadro(argumentos);
    const QDate de = dataDaOpcao(o.de, QStringLiteral("--de"));
    const QDate ate = dataDaOpcao(o.ate, QStringLiteral("--ate"));
    usaIni(o.ini);
    confirmaPeriodo(de, ate);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    // This uses the wrapper that prints the number of repaired entries, unlike the origin command.
    preparaExercicio(conexao, saida);

    const DescricaoQuadro &quadro = quadros()[o.indice];
    std::unique_ptr<ModuloRelatorio> modulo = servico::abreModulo(o.indice, servico::leSessao(conexao));
    if (!modulo) {
        QTextStream(stderr) << QStringLiteral("O %1 ainda não está disponível nesta versão.\n").arg(quadro.barraTitulo);
        return 2;
    }
    // every file of the run is checked before it starts, and all are replaced together at the end
    LoteSaida lote(protegidosDoExercicio(conexao.parametros().banco));
    // --csv names a folder, and each table of the module gets its own file there. For example,
    // folder out and a table named Receitas give out/Receitas.csv. Each target is reserved before
    // the run.
    QList<std::pair<TabelaLinhas *, AlvoSaida *>> csvs;
    for (TabelaLinhas *t : o.csv.isEmpty() ? QList<TabelaLinhas *>() : modulo->tabelas())
        csvs.append({t, &lote.reserva(QDir(o.csv).filePath(t->nome() + QStringLiteral(".csv")), TipoSaida::Csv)});
    AlvoSaida *pdf = o.pdf.isEmpty() ? nullptr : &lote.reserva(o.pdf, TipoSaida::Pdf);
    AlvoSaida *xlsx = o.xlsx.isEmpty() ? nullptr : &lote.reserva(o.xlsx, TipoSaida::Planilha);
    SaidaArquivos arquivos(pdf, xlsx, quadro.barraTitulo);
    // The file output is attached to the module only when a PDF or a workbook was asked for.
    if (pdf || xlsx)
        modulo->defineSaida(&arquivos);
    modulo->grUnidIndex = o.unidade;
    // Never asks about signatures: what prints without them is said on the error output.
    const InteracaoAssinatura assinatura{{}, [](const QString &texto) { QTextStream(stderr) << texto << '\n'; }};

    fb::Conexao execucao;
    execucao.conecta(servico::parametrosDaExecucao(conexao.parametros().banco));
    // The profile starts watching the run connection before the clock starts, so every statement
    // of the run is recorded.
    std::optional<PerfilExecucao> perfil;
    if (o.perfil)
        perfil.emplace(execucao);
    QElapsedTimer relogio;
    relogio.start();
    // The timed span covers only the run. The CSVs are written afterwards, from the tables the run
    // filled.
    modulo->imprime(execucao, o.de, o.ate, de, ate, true, assinatura);
    const double segundos = relogio.nsecsElapsed() / 1e9;
    for (const auto &[tabela, alvo] : csvs)
        gravaCsv(*tabela, *alvo);
    // All reserved files, meaning the PDF, the workbook and every CSV, are replaced together here,
    // after everything has been produced.
    lote.conclui();

    saida << QStringLiteral("%1 gerado em %2 s").arg(quadro.barraTitulo, brasil::numero(segundos, 2));
    if (pdf)
        saida << QStringLiteral("; PDF com %1 página(s): %2")
                     .arg(brasil::inteiro(arquivos.paginas()), caminhoLegivel(QFileInfo(o.pdf).absoluteFilePath()));
    if (xlsx)
        saida << QStringLiteral("; planilha com %1 folha(s): %2")
                     .arg(brasil::inteiro(arquivos.folhas()), caminhoLegivel(QFileInfo(o.xlsx).absoluteFilePath()));
    saida << '\n';
    for (const auto &[tabela, alvo] : csvs)
        saida << QStringLiteral("CSV: %1\n").arg(caminhoLegivel(QFileInfo(alvo->destino()).absoluteFilePath()));
    // The profile comes after the summary lines. Its own journal scan runs inside relata and is
    // not counted in segundos.
    if (perfil) {
        saida.flush();
        perfil->relata(saida, segundos);
    }
    return 0;
}

} // namespace ensino::cli
