// ensino origem: where an amount of a statement comes from, headless. Runs the statement as
// `ensino quadro` does, finds the cell the key and the column name, and prints the journal entries
// behind it (an amount read from the journal) or the computation with the lines it used, which
// --fonte opens in turn (--fonte 2.1: line 1 of line 2). --csv writes the list as the origin
// window's "Exportar" does; --tempo adds the time of the origin's reading against one full scan of
// the journal timed in the same process.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "service/CelulaDoQuadro.h"
#include "service/ExplicacaoOrigem.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "suite/ArquivosDoExercicio.h"
#include "table/TabelaLinhas.h"
#include "run/VarreduraDiario.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <optional>

namespace ensino::cli {

namespace {

// The options as read. An empty string is an option not given. unidade is already turned into the
// dialog's index, and tempo is true only when --tempo appears.
struct Opcoes {
    QString ini, de, ate, quadro, linha, coluna, csv, fonte;
    int unidade = 0; // the run dialog's unit index: 0 = R$ 1, 1 = R$ 1000
    bool tempo = false;
};

Opcoes opcoes(const QStringList &args)
{
    const QHash<QString, QString> v = leOpcoes(
        args,
        {QStringLiteral("--ini"), QStringLiteral("--de"), QStringLiteral("--ate"), QStringLiteral("--unidade"),
         QStringLiteral("--quadro"), QStringLiteral("--linha"), QStringLiteral("--coluna"), QStringLiteral("--csv"),
         QStringLiteral("--fonte")},
        {QStringLiteral("--tempo")});
    // The aggregate initializer follows the field order of Opcoes: the eight strings, then
    // unidade, then tempo. unidadeDaOpcao runs here, before the check below, so a bad unit is
    // refused even when required options are also missing.
    Opcoes o{v.value(QStringLiteral("--ini")),    v.value(QStringLiteral("--de")),
             v.value(QStringLiteral("--ate")),    v.value(QStringLiteral("--quadro")),
             v.value(QStringLiteral("--linha")),  v.value(QStringLiteral("--coluna")),
             v.value(QStringLiteral("--csv")),    v.value(QStringLiteral("--fonte")),
             unidadeDaOpcao(v.value(QStringLiteral("--unidade"))), v.contains(QStringLiteral("--tempo"))};
    // Only --csv and --fonte may be left out. The unit falls back to R$ 1.
    if (o.ini.isEmpty() || o.de.isEmpty() || o.ate.isEmpty() || o.quadro.isEmpty() || o.linha.isEmpty()
        || o.coluna.isEmpty())
        throw Erro(QStringLiteral("Informe --ini, --de, --ate, --quadro, --linha e --coluna."));
    return o;
}

// "2.1" -> {2, 1}.
QList<int> caminhoDaFonte(const QString &texto)
{
    QList<int> caminho;
    // KeepEmptyParts makes "2..1" or a trailing dot yield an empty part, which toInt rejects. The
    // whole path is refused instead of a level being skipped.
    for (const QString &parte : texto.split(QLatin1Char('.'), Qt::KeepEmptyParts)) {
        bool ok = false;
        const int n = parte.toInt(&ok);
        // Line numbers start at 1, so zero and negative numbers are refused before they reach
        // abre.
        if (!ok || n <= 0)
            throw Erro(QStringLiteral("Fonte inválida em --fonte: \"%1\" (use o número de uma linha, ou números "
                                      "separados por pontos, como 2.1).")
                           .arg(texto));
        caminho << n;
    }
    return caminho;
}

// The computation first (its lines numbered for --fonte), then the entries when it read the journal.
void imprime(QTextStream &saida, const ExplicacaoOrigem &e)
{
    saida << e.titulo() << QStringLiteral(": ") << ExplicacaoOrigem::textoValor(e.valor()) << '\n';
    // The computation's lines are printed only when the origin reads the journal, and they come
    // ahead of the header. The header, the rows and the totals are printed in every case.
    if (e.porLancamentos())
        for (const QStringList &l : e.linhasDoCalculo())
            saida << l.join(QLatin1Char('\t')) << '\n';
    saida << e.cabecalho().join(QLatin1Char('\t')) << '\n';
    for (const QStringList &l : e.linhas())
        saida << l.join(QLatin1Char('\t')) << '\n';
    for (const QString &t : e.totais())
        saida << t << '\n';
}

} // namespace

// Every option is parsed and the period is confirmed before any connection opens, so a bad
// argument fails without touching the database.
int comandoOrigem(const QStringList &argumentos)
{
    const Opcoes o = opcoes(argumentos);
    const int indice = indiceQuadro(o.quadro);
    if (indice < 0)
        throw Erro(QStringLiteral("Quadro desconhecido: \"%1\" (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).").arg(o.quadro));
    const QDate de = dataDaOpcao(o.de, QStringLiteral("--de"));
    const QDate ate = dataDaOpcao(o.ate, QStringLiteral("--ate"));
    // The --fonte path is parsed up front. A malformed path is therefore refused before the
    // statement runs, which can take seconds. An empty path stays at the cell's own origin.
    const QList<int> caminho = o.fonte.isEmpty() ? QList<int>() : caminhoDaFonte(o.fonte);
    usaIni(o.ini);
    confirmaPeriodo(de, ate);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    LoteSaida lote(protegidosDoExercicio(conexao.parametros().banco));
    AlvoSaida *csv = o.csv.isEmpty() ? nullptr : &lote.reserva(o.csv, TipoSaida::PlanilhaCsv);
    // This calls the service directly instead of cli::preparaExercicio, so the number of repaired
    // entries is not printed for this command.
    servico::preparaExercicio(conexao);
    const DescricaoQuadro &quadro = quadros()[indice];
    std::unique_ptr<ModuloRelatorio> modulo = servico::abreModulo(indice, servico::leSessao(conexao));
    if (!modulo) {
        QTextStream(stderr) << QStringLiteral("O %1 ainda não está disponível nesta versão.\n").arg(quadro.barraTitulo);
        return 2;
    }
    // Set before the run so that the amounts, and the cell looked up below, are in the unit the
    // user asked for.
    modulo->grUnidIndex = o.unidade;
    QElapsedTimer relogio;
    // The clock starts before the run connection opens, so the time printed after the run includes
    // connecting.
    relogio.start();
    // The run, the cell's origin and the optional journal scan all go through this one connection.
    // The scan timed with --tempo therefore reads under the same connection as the origin it is
    // compared with.
    fb::Conexao execucao;
    execucao.conecta(servico::parametrosDaExecucao(conexao.parametros().banco));
    modulo->imprime(execucao, o.de, o.ate, de, ate, false);
    saida << QStringLiteral("%1 gerado em %2 s\n").arg(quadro.barraTitulo, brasil::numero(relogio.nsecsElapsed() / 1e9, 2));

    const CelulaDoQuadro celula = localizaCelula(modulo->tabelas(), o.linha, o.coluna);
    // quantia returns null when the column holds no amount, and that case is refused next.
    OrigemPtr assunto = celula.tabela->quantia(celula.linha, celula.campo);
    if (!assunto)
        throw Erro(QStringLiteral("A coluna %1 da tabela %2 não é um valor.").arg(celula.campo, celula.tabela->nome()));

    // The journal is scanned before the clock restarts, so the scan's own time stays out of the
    // origin's time.
    std::optional<Varredura> varredura;
    if (o.tempo)
        varredura = varreDiario(execucao);
    relogio.restart();
    // Kept in an optional so that emplace can rebuild the explanation in place at each step of the
    // path.
    std::optional<ExplicacaoOrigem> explicacao;
    explicacao.emplace(execucao, assunto);
    for (int n : caminho) {
        assunto = explicacao->abre(n);
        if (!assunto)
            throw Erro(QStringLiteral("A origem de \"%1\" não tem a linha %2.").arg(explicacao->titulo()).arg(n));
        explicacao.emplace(execucao, assunto);
    }
    // Only building the explanations and walking the path are timed. Printing and writing the CSV
    // come after.
    const double segundos = relogio.nsecsElapsed() / 1e9;

    imprime(saida, *explicacao);
    if (csv) {
        explicacao->gravaCsv(*csv);
        // The batch is concluded only when a CSV target was reserved.
        lote.conclui();
        saida << QStringLiteral("CSV: %1\n").arg(caminhoLegivel(QFileInfo(o.csv).absoluteFilePath()));
    }
    // The ratio is the origin's time over one full scan of the journal. For example, 0,150 s
    // against a 0,300 s scan prints 0,50. A scan that took no measurable time prints 0 instead of
    // dividing by zero.
    if (varredura)
        saida << QStringLiteral("Origem lida em %1 s (%2 × uma leitura completa do diário de %3 s)\n")
                     .arg(brasil::numero(segundos, 3),
                          brasil::numero(varredura->segundos > 0 ? segundos / varredura->segundos : 0, 2),
                          brasil::numero(varredura->segundos, 2));
    return 0;
}

} // namespace ensino::cli
