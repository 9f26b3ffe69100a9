// ensino indices: the legal minimums of the education spending at a period end, as the panel
// "Índices da Educação" shows them; --mensal adds the month by month trend. Prints the figures and
// writes the panel's PDF page and CSV file when asked.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "host/ConfiguracaoSuite.h"
#include "host/FbConexao.h"
#include "host/FormatoBrasil.h"
#include "indices/PaginaIndices.h"
#include "indices/TabelaIndices.h"
#include "indices/TendenciaIndices.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/ServicoQuadros.h"
#include "run/DestinoSaida.h"
#include "run/ExportaCsv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

namespace ensino::cli {

namespace {

struct Opcoes {
    QString ini, ate, pdf, csv;
    bool mensal = false;
};

Opcoes leOpcoes(const QStringList &args)
{
    Opcoes o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--mensal")) {
            o.mensal = true;
            continue;
        }
        QString Opcoes::*campo = a == QLatin1String("--ini")   ? &Opcoes::ini
                               : a == QLatin1String("--ate") ? &Opcoes::ate
                               : a == QLatin1String("--pdf") ? &Opcoes::pdf
                               : a == QLatin1String("--csv") ? &Opcoes::csv
                                                             : nullptr;
        if (!campo)
            throw Erro(QStringLiteral("Opção desconhecida: %1").arg(a));
        if (i + 1 >= args.size())
            throw Erro(QStringLiteral("Falta o valor da opção %1.").arg(a));
        o.*campo = args[++i];
    }
    if (o.ini.isEmpty() || o.ate.isEmpty())
        throw Erro(QStringLiteral("Informe --ini e --ate."));
    return o;
}

QString valor(double v)
{
    return brasil::numero(v, 2);
}

QString percentual(const std::optional<double> &v)
{
    return v ? brasil::numero(*v, 2) + QStringLiteral(" %") : QStringLiteral("-");
}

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
        saida << (v.falta ? QStringLiteral("falta para o mínimo %1\n").arg(valor(*v.falta))
                          : QStringLiteral("margem acima do mínimo %1\n").arg(valor(v.margem.value_or(0))));
    }
}

void imprimeTendencia(QTextStream &saida, const QVector<PontoIndices> &pontos)
{
    saida << QStringLiteral("Evolução mensal (% atingido; o mínimo no título):\n");
    saida << QStringLiteral("%1").arg(QStringLiteral("Data"), -10);
    int n = 0;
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

// The folder of an output file, created when missing.
void criaPasta(const QString &arquivo)
{
    const QString pasta = QFileInfo(arquivo).absolutePath();
    if (!QDir().mkpath(pasta))
        throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta));
}

} // namespace

int comandoIndices(const QStringList &argumentos)
{
    const Opcoes o = leOpcoes(argumentos);
    const QDate ate = dataDaOpcao(o.ate, QStringLiteral("--ate"));
    usaIni(o.ini);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    preparaExercicio(conexao, saida);
    const servico::Sessao sessao = servico::leSessao(conexao);
    if (!o.pdf.isEmpty())
        verificaDestinoSaida(o.pdf, TipoSaida::Pdf, conexao.parametros().banco, caminhoIniSuite());
    if (!o.csv.isEmpty())
        verificaDestinoSaida(o.csv, TipoSaida::Csv, conexao.parametros().banco, caminhoIniSuite());

    QElapsedTimer relogio;
    relogio.start();
    const QVector<PontoIndices> pontos =
        apuraTendencia(conexao, sessao, o.mensal ? datasDaTendencia(ate) : QVector<QDate>{ate});
    const double segundos = relogio.nsecsElapsed() / 1e9;

    imprimePainel(saida, pontos.last());
    if (o.mensal)
        imprimeTendencia(saida, pontos);
    saida << QStringLiteral("Apurado em %1 s (%2 data(s)).\n").arg(brasil::numero(segundos, 2), brasil::inteiro(pontos.size()));
    if (!o.pdf.isEmpty()) {
        criaPasta(o.pdf);
        PaginaIndices(pontos, EntidadeImpressa::le(conexao), sessao.sufixoPlanilha).gravaPdf(o.pdf);
        saida << QStringLiteral("PDF: %1\n").arg(QFileInfo(o.pdf).absoluteFilePath());
    }
    if (!o.csv.isEmpty()) {
        criaPasta(o.csv);
        gravaCsv(tabelaIndices(pontos), o.csv);
        saida << QStringLiteral("CSV: %1\n").arg(QFileInfo(o.csv).absoluteFilePath());
    }
    return 0;
}

} // namespace ensino::cli
