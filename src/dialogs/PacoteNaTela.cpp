/*
 * Runs a statement package. executaPacote reserves the PDF and the optional workbook in one output
 * batch and reads the session on the calling thread. It then generates and writes both inside
 * executaEmSegundoPlano on a separate connection, and afterwards reports the counts. The batch is
 * concluded only as the last background step. planilhaDoPacote and nomeDoPacote derive the file
 * names offered and used.
 */
#include "dialogs/PacoteNaTela.h"

#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/MostraErro.h"
#include "suite/ArquivosDoExercicio.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/Mensagens.h"
#include "service/PacoteQuadros.h"
#include "service/ServicoQuadros.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace ensino {

QString planilhaDoPacote(const QString &pdf)
{
    const QFileInfo info(pdf);
    // Same folder, extension swapped: "/x/Quadros.pdf" gives "/x/Quadros.xlsx". completeBaseName
    // keeps inner dots, so "a.b.pdf" gives "a.b.xlsx".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
}

QString nomeDoPacote(const QDate &inicio, const QDate &fim)
{
    // Day-month-year joined by dashes, since file names cannot hold slashes.
    return QStringLiteral("Quadros_%1_a_%2.pdf")
        .arg(inicio.toString(QStringLiteral("dd-MM-yyyy")), fim.toString(QStringLiteral("dd-MM-yyyy")));
}

bool executaPacote(QWidget *dono, fb::Conexao &conexao, Mensagens &mensagens, const InteracaoAssinatura &assinatura,
                   const PedidoPacote &pedido)
{
    std::optional<PacoteQuadros> pacote;
    std::optional<LoteSaida> lote; // the PDF and the workbook are replaced together, or neither
    AlvoSaida *pdf = nullptr;
    AlvoSaida *xlsx = nullptr;
    // Empty when no workbook was asked for; later steps test this path, not the flag.
    const QString planilha = pedido.comPlanilha ? planilhaDoPacote(pedido.pdf) : QString();
    try {
        // Setup errors (a refused target, a failed session read) are shown here and stop the run
        // before any background work starts.
        lote.emplace(protegidosDoExercicio(conexao.parametros().banco));
        pdf = &lote->reserva(pedido.pdf, TipoSaida::Pdf);
        if (!planilha.isEmpty())
            xlsx = &lote->reserva(planilha, TipoSaida::Planilha);
        pacote.emplace(pedido.indices, servico::leSessao(conexao));
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        return false;
    }
    // Written on the worker thread and read only after executaEmSegundoPlano returns.
    int folhas = 0;
    const bool concluido = executaEmSegundoPlano(
        dono, mensagens, servico::parametrosDaExecucao(conexao.parametros().banco),
        QStringLiteral("Gerando o pacote de quadros"), [&](fb::Conexao &c, TrabalhoEmSegundoPlano &t) {
            pacote->executa(c, pedido.dataIniText, pedido.dataFimText, pedido.dataIni, pedido.dataFim,
                            pedido.grUnidIndex, [&t](const QString &texto) { t.informa(texto); },
                            interacaoDoTrabalho(assinatura, t));
            t.interrupcao().exigeContinuar(); // nothing is written once cancelled
            t.informa(QStringLiteral("Gravando o PDF..."));
            pacote->gravaPdf(*pdf);
            if (xlsx) {
                t.informa(QStringLiteral("Gravando a planilha..."));
                folhas = pacote->gravaPlanilha(*xlsx);
            }
            // Last step: if any write above throws, the batch is never concluded.
            lote->conclui();
        });
    // No summary when the run failed or was cancelled.
    if (!concluido)
        return false;
    // With 3 statements over 12 pages, this reads "3 quadro(s) gravado(s) em um PDF com 12
    // página(s):" followed by the PDF's path.
    QString texto = QStringLiteral("%1 quadro(s) gravado(s) em um PDF com %2 página(s):\n%3")
                        .arg(brasil::inteiro(pacote->total()), brasil::inteiro(pacote->paginas()), pedido.pdf);
    if (xlsx)
        texto += QStringLiteral("\n\nPlanilha com %1 folha(s):\n%2").arg(brasil::inteiro(folhas), planilha);
    mensagens.aviso(QStringLiteral("Pacote de Quadros"), texto, IconeMensagem::Informacao);
    return true;
}

} // namespace ensino
