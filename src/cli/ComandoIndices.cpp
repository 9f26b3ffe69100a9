// ensino indices: the legal minimums of the education spending at a period end, as the panel
// "Índices da Educação" shows them; --mensal adds the month by month trend. Prints the figures and
// writes the panel's PDF page and CSV file when asked.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "indices/PaginaIndices.h"
#include "indices/TabelaIndices.h"
#include "indices/TendenciaIndices.h"
#include "printouts/EntidadeImpressa.h"
#include "service/ServicoQuadros.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "suite/ArquivosDoExercicio.h"
#include "table/ExportaCsv.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

namespace ensino::cli {

namespace {

QString valor(double v)
{
    return brasil::numero(v, 2);
}

// An index without a percentage prints "-"; 12.5 prints "12,50 %".
QString percentual(const std::optional<double> &v)
{
    return v ? brasil::numero(*v, 2) + QStringLiteral(" %") : QStringLiteral("-");
}

// Prints one block per index, numbered from 1. When both liquidado and pago are present, the three
// stages are shown, otherwise only the applied amount; an index whose verdict is SemBase prints
// its note and skips the percentage and margin line.
void imprimePainel(QTextStream &saida, const PontoIndices &painel)
{
    saida << QStringLiteral("Índices da Educação até %1 (R$ 1)\n").arg(brasil::data(painel.data));
    int n = 0;
    for (const IndiceEducacao &i : painel.indices) {
        saida << QStringLiteral("(%1) %2 - %3\n").arg(++n).arg(i.nome, i.origem);
        saida << QStringLiteral("    base de cálculo %1; ").arg(valor(i.base));
        if (i.liquidado && i.pago)
            saida << QStringLiteral("empenhado %1; liquidado %2; pago %3\n")
                         .arg(valor(i.empenhado), valor(*i.liquidado), valor(*i.pago));
        else
            saida << QStringLiteral("aplicado %1\n").arg(valor(i.empenhado));
        const Veredito &v = i.veredito;
        if (v.situacao == Situacao::SemBase) {
            saida << QStringLiteral("    %1\n").arg(v.nota);
            continue;
        }
        saida << QStringLiteral("    atingido %1; mínimo %2 % = %3; situação: %4; ")
                     .arg(percentual(i.percentual), brasil::numero(i.percentualMinimo, 0), valor(i.minimo), v.texto());
        // A verdict with falta prints the shortfall; otherwise it prints the margin, with 0 when
        // the verdict has none.
        saida << (v.falta ? QStringLiteral("falta para o mínimo %1\n").arg(valor(*v.falta))
                          : QStringLiteral("margem acima do mínimo %1\n").arg(valor(v.margem.value_or(0))));
    }
}

// A fixed-width table: a 10-character left-aligned date column, then a 13-character right-aligned
// column per index.
void imprimeTendencia(QTextStream &saida, const QVector<PontoIndices> &pontos)
{
    saida << QStringLiteral("Evolução mensal (% atingido; o mínimo no título):\n");
    saida << QStringLiteral("%1").arg(QStringLiteral("Data"), -10);
    int n = 0;
    // Column headers come from the last point, so the rows line up only if every point lists its
    // indices in the same order.
    for (const IndiceEducacao &i : pontos.last().indices)
        saida << QStringLiteral("%1").arg(QStringLiteral("(%1) %2 %").arg(++n).arg(brasil::numero(i.percentualMinimo, 0)), 13);
    saida << '\n';
    for (const PontoIndices &p : pontos) {
        saida << QStringLiteral("%1").arg(brasil::data(p.data), -10);
        for (const IndiceEducacao &i : p.indices)
            saida << QStringLiteral("%1").arg(percentual(i.percentual), 13);
        saida << '\n';
    }
}

} // namespace

int comandoIndices(const QStringList &argumentos)
{
    // The first list holds the options that take a value; --mensal, in the second list, is a flag.
    const QHash<QString, QString> o =
        leOpcoes(argumentos, {QStringLiteral("--ini"), QStringLiteral("--ate"), QStringLiteral("--pdf"), QStringLiteral("--csv")},
                 {QStringLiteral("--mensal")});
    const QString pdf = o.value(QStringLiteral("--pdf"));
    const QString csv = o.value(QStringLiteral("--csv"));
    // Only --ini and --ate are required; --pdf and --csv are optional outputs.
    if (o.value(QStringLiteral("--ini")).isEmpty() || o.value(QStringLiteral("--ate")).isEmpty())
        throw Erro(QStringLiteral("Informe --ini e --ate."));
    const QDate ate = dataDaOpcao(o.value(QStringLiteral("--ate")), QStringLiteral("--ate"));
    const bool mensal = o.contains(QStringLiteral("--mensal"));
    usaIni(o.value(QStringLiteral("--ini")));
    // The panel has only an end date, so the period's start is passed as an invalid QDate.
    confirmaPeriodo(QDate(), ate);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    preparaExercicio(conexao, saida);
    const servico::Sessao sessao = servico::leSessao(conexao);
    // Both outputs are reserved in one batch before the computation, and the batch is concluded
    // only once, after both files are written.
    LoteSaida lote(protegidosDoExercicio(conexao.parametros().banco));
    AlvoSaida *alvoPdf = pdf.isEmpty() ? nullptr : &lote.reserva(pdf, TipoSaida::Pdf);
    AlvoSaida *alvoCsv = csv.isEmpty() ? nullptr : &lote.reserva(csv, TipoSaida::Csv);

    QElapsedTimer relogio;
    relogio.start();
    // With --mensal the dates come from datasDaTendencia(ate), otherwise ate alone; in either case
    // the panel prints the last point.
    const QVector<PontoIndices> pontos =
        apuraTendencia(conexao, sessao, mensal ? datasDaTendencia(ate) : QVector<QDate>{ate});
    // The timer covers only apuraTendencia, not the connection or the session read.
    const double segundos = relogio.nsecsElapsed() / 1e9;

    imprimePainel(saida, pontos.last());
    if (mensal)
        imprimeTendencia(saida, pontos);
    // The count is of the dates evaluated, so it prints 1 without --mensal.
    saida << QStringLiteral("Apurado em %1 s (%2 data(s)).\n").arg(brasil::numero(segundos, 2), brasil::inteiro(pontos.size()));
    if (alvoPdf)
        PaginaIndices(pontos, EntidadeImpressa::le(conexao), sessao.sufixoPlanilha).gravaPdf(*alvoPdf);
    if (alvoCsv)
        gravaCsv(tabelaIndices(pontos), *alvoCsv);
    // The paths are printed only after the batch is concluded.
    lote.conclui();
    if (alvoPdf)
        saida << QStringLiteral("PDF: %1\n").arg(caminhoLegivel(QFileInfo(pdf).absoluteFilePath()));
    if (alvoCsv)
        saida << QStringLiteral("CSV: %1\n").arg(caminhoLegivel(QFileInfo(csv).absoluteFilePath()));
    return 0;
}

} // namespace ensino::cli
