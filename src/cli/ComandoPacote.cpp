// ensino pacote: a period's statements in one run, as the statement list's package does: one PDF with
// a bookmark per statement and, when asked, one workbook with the sheets of all of them. On a
// terminal, the error output says which statement runs and how many are left.
#include "cli/Comandos.h"
#include "cli/OpcoesLinhaComando.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "printouts/InteracaoAssinatura.h"
#include "service/PacoteQuadros.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "suite/ArquivosDoExercicio.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

namespace ensino::cli {

namespace {

// "1,2,5.1": the statements named, in the list's order; all available ones when not given.
QList<int> quadrosDaOpcao(const QString &texto)
{
    QList<int> indices;
    if (texto.isEmpty()) {
        for (int i = 0; i < quadros().size(); ++i)
            if (quadros()[i].disponivel())
                indices.append(i);
        return indices;
    }
    for (const QString &numero : texto.split(QLatin1Char(','))) {
        const int indice = indiceQuadro(numero.trimmed());
        if (indice < 0)
            throw Erro(QStringLiteral("Quadro desconhecido em --quadros: \"%1\" (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).")
                           .arg(numero.trimmed()));
        indices.append(indice);
    }
    return indices;
}

} // namespace

int comandoPacote(const QStringList &argumentos)
{
    const QHash<QString, QString> o =
        leOpcoes(argumentos, {QStringLiteral("--ini"), QStringLiteral("--de"), QStringLiteral("--ate"),
                              QStringLiteral("--unidade"), QStringLiteral("--quadros"), QStringLiteral("--pdf"),
                              QStringLiteral("--xlsx")});
    const QString ini = o.value(QStringLiteral("--ini"));
    const QString de = o.value(QStringLiteral("--de"));
    const QString ate = o.value(QStringLiteral("--ate"));
    const QString pdf = o.value(QStringLiteral("--pdf"));
    const QString xlsx = o.value(QStringLiteral("--xlsx"));
    if (ini.isEmpty() || de.isEmpty() || ate.isEmpty() || pdf.isEmpty())
        throw Erro(QStringLiteral("Informe --ini, --de, --ate e --pdf."));
    const QDate inicio = dataDaOpcao(de, QStringLiteral("--de"));
    const QDate fim = dataDaOpcao(ate, QStringLiteral("--ate"));
    const int unidade = unidadeDaOpcao(o.value(QStringLiteral("--unidade")));
    const QList<int> indices = quadrosDaOpcao(o.value(QStringLiteral("--quadros")));
    usaIni(ini);
    confirmaPeriodo(inicio, fim);
    QTextStream saida(stdout);

    fb::Conexao conexao;
    conectaPelaIni(conexao);
    preparaExercicio(conexao, saida);
    const QString banco = conexao.parametros().banco;
    // the PDF and the workbook are replaced together, or neither
    LoteSaida lote(protegidosDoExercicio(banco));
    AlvoSaida &alvoPdf = lote.reserva(pdf, TipoSaida::Pdf);
    AlvoSaida *alvoXlsx = xlsx.isEmpty() ? nullptr : &lote.reserva(xlsx, TipoSaida::Planilha);
    PacoteQuadros pacote(indices, servico::leSessao(conexao));
    // Never asks about signatures: what prints without them is said on the error output.
    const InteracaoAssinatura assinatura{{}, [](const QString &texto) { QTextStream(stderr) << texto << '\n'; }};

    PacoteQuadros::Progresso progresso;
    if (::isatty(STDERR_FILENO))
        progresso = [](const QString &texto) { QTextStream(stderr) << texto << '\n'; };
    QElapsedTimer relogio;
    relogio.start();
    fb::Conexao execucao; // every statement of the package reads through it, in one snapshot
    execucao.conecta(servico::parametrosDaExecucao(banco));
    pacote.executa(execucao, de, ate, inicio, fim, unidade, progresso, assinatura);
    pacote.gravaPdf(alvoPdf);
    const int folhas = alvoXlsx ? pacote.gravaPlanilha(*alvoXlsx) : 0;
    lote.conclui();
    saida << QStringLiteral("Pacote de %1 quadro(s) gerado em %2 s; PDF com %3 página(s): %4\n")
                 .arg(brasil::inteiro(pacote.total()), brasil::numero(relogio.nsecsElapsed() / 1e9, 2),
                      brasil::inteiro(pacote.paginas()), caminhoLegivel(QFileInfo(pdf).absoluteFilePath()));
    if (alvoXlsx)
        saida << QStringLiteral("Planilha com %1 folha(s): %2\n")
                     .arg(brasil::inteiro(folhas), caminhoLegivel(QFileInfo(xlsx).absoluteFilePath()));
    return 0;
}

} // namespace ensino::cli
