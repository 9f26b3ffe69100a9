// ensino consulta: the account consultation headless, with the desktop dialog's filters, rules and
// messages. Prints the rows as the grid shows them (tab between columns), or writes them to a CSV
// file as "Exportar" does; --tempo prints the search time against one full scan of the journal
// timed in the same process instead of the rows.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "consultation/ConsultaContas.h"
#include "base/FormatoBrasil.h"
#include "consultation/PlanilhaConsulta.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "run/VarreduraDiario.h"
#include "suite/ArquivosDoExercicio.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTextStream>

namespace ensino::cli {

namespace {

// Raw option texts; de and ate stay text until both are known to be present, then are parsed into
// the filter.
struct Opcoes {
    QString ini, csv, de, ate;
    FiltroConsulta filtro;
    bool tempo = false;
};

// N is the range N to N, as when the dialog copies the first field into the empty second one.
void subfuncao(FiltroConsulta &f, const QString &valor)
{
    // Only the first hyphen splits: "3-7" gives 3 to 7 and "5" gives 5 to 5; a blank side, as in
    // "3-" or "-7", is refused.
    const qsizetype traco = valor.indexOf(QLatin1Char('-'));
    f.subfuncaoDe = traco < 0 ? valor : valor.left(traco);
    f.subfuncaoAte = traco < 0 ? valor : valor.mid(traco + 1);
    if (f.subfuncaoDe.trimmed().isEmpty() || f.subfuncaoAte.trimmed().isEmpty())
        throw Erro(QStringLiteral("Subfunção inválida em --subfuncao: \"%1\" (use N ou N-M).").arg(valor));
}

Opcoes leOpcoes(const QStringList &args)
{
    Opcoes o;
    // Pointer-to-member tables let one loop assign each value option straight to its field, either
    // in the filter or in Opcoes.
    const QHash<QString, QString FiltroConsulta::*> textos = {
        {QStringLiteral("--conta"), &FiltroConsulta::conta},       {QStringLiteral("--categoria"), &FiltroConsulta::categoria},
        {QStringLiteral("--funcao"), &FiltroConsulta::funcao},     {QStringLiteral("--fonte"), &FiltroConsulta::fonGrupo},
        {QStringLiteral("--vingrupo"), &FiltroConsulta::vinGrupo}, {QStringLiteral("--vincodigo"), &FiltroConsulta::vinCodigo},
    };
    const QHash<QString, QString Opcoes::*> arquivos = {
        {QStringLiteral("--ini"), &Opcoes::ini}, {QStringLiteral("--csv"), &Opcoes::csv},
        {QStringLiteral("--de"), &Opcoes::de},   {QStringLiteral("--ate"), &Opcoes::ate},
    };
    // --tempo is the only flag; every other option takes the following argument as its value, and
    // an option given twice keeps its last value.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--tempo")) {
            o.tempo = true;
            continue;
        }
        if (!textos.contains(a) && !arquivos.contains(a) && a != QLatin1String("--subfuncao"))
            throw Erro(QStringLiteral("Opção desconhecida: %1").arg(a));
        if (i + 1 >= args.size())
            throw Erro(QStringLiteral("Falta o valor da opção %1.").arg(a));
        const QString &v = args[++i];
        if (textos.contains(a))
            o.filtro.*textos.value(a) = v;
        else if (arquivos.contains(a))
            o.*arquivos.value(a) = v;
        else
            subfuncao(o.filtro, v);
    }
    if (o.ini.isEmpty())
        throw Erro(QStringLiteral("Informe --ini."));
    // A single date is refused; with neither, filtro.de and filtro.ate are left as FiltroConsulta
    // initialises them.
    if (o.de.isEmpty() != o.ate.isEmpty())
        throw Erro(QStringLiteral("Informe --de e --ate juntos (o período precisa das duas datas)."));
    if (!o.de.isEmpty())
        o.filtro.de = dataDaOpcao(o.de, QStringLiteral("--de"));
    if (!o.ate.isEmpty())
        o.filtro.ate = dataDaOpcao(o.ate, QStringLiteral("--ate"));
    return o;
}

} // namespace

int comandoConsulta(const QStringList &argumentos)
{
    // The options, the filter and the period are all checked before the connection object exists,
    // so bad input fails before any connection is made.
    const Opcoes o = leOpcoes(argumentos);
    validaFiltro(o.filtro);
    usaIni(o.ini);
    confirmaPeriodo(o.filtro.de, o.filtro.ate);
    fb::Conexao conexao;
    conectaPelaIni(conexao);
    // The CSV target is reserved in the batch before the search, so the path is checked against
    // the year's protected files before time is spent on the query.
    LoteSaida lote(protegidosDoExercicio(conexao.parametros().banco));
    AlvoSaida *csv = o.csv.isEmpty() ? nullptr : &lote.reserva(o.csv, TipoSaida::PlanilhaCsv);

    QTextStream saida(stdout);
    Varredura varredura;
    // The journal scan runs only for --tempo and finishes before the timer starts, so its time is
    // never counted in the search time.
    if (o.tempo)
        varredura = varreDiario(conexao);
    QElapsedTimer relogio;
    relogio.start();
    const ResultadoConsulta r = pesquisaContas(conexao, o.filtro);
    const double segundos = relogio.nsecsElapsed() / 1e9;

    if (o.tempo) {
        // The ratio is search time over scan time: a 0,40 s search against a 0,20 s scan prints
        // 2,0; a zero scan time prints 0 instead of dividing by zero.
        saida << QStringLiteral("Consulta: %1 linhas em %2 s (%3 × uma leitura completa do diário de %4 s)\n")
                     .arg(brasil::inteiro(qint64(r.linhas.size())), brasil::numero(segundos, 2),
                          brasil::numero(varredura.segundos > 0 ? segundos / varredura.segundos : 0, 1),
                          brasil::numero(varredura.segundos, 2));
    } else if (!csv) {
        // Without --tempo or --csv, a header line and then each row go to stdout with the grid's
        // displayed texts, separated by tabs.
        QStringList colunas;
        for (int c = 0; c < ColunasConsulta; ++c)
            colunas << nomeColuna(c);
        saida << colunas.join(QLatin1Char('\t')) << '\n';
        for (const LinhaConsulta &l : r.linhas) {
            colunas.clear();
            for (int c = 0; c < ColunasConsulta; ++c)
                colunas << l.exibido(c);
            saida << colunas.join(QLatin1Char('\t')) << '\n';
        }
    }
    // With --csv the rows go only to the file, even under --tempo; the batch is concluded before
    // its path is printed.
    if (csv) {
        gravaCsvConsulta(r, *csv);
        lote.conclui();
        saida << QStringLiteral("CSV: %1\n").arg(caminhoLegivel(QFileInfo(o.csv).absoluteFilePath()));
    }
    // The count and the exact total in reais are printed in every mode.
    saida << QStringLiteral("%1 Registros Encontrados; total %2\n")
                 .arg(brasil::inteiro(qint64(r.linhas.size())), brasil::moeda(r.total));
    return 0;
}

} // namespace ensino::cli
