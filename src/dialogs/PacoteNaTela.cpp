#include "dialogs/PacoteNaTela.h"

#include "dialogs/MostraErro.h"
#include "suite/ArquivosDoExercicio.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/Mensagens.h"
#include "service/PacoteQuadros.h"
#include "service/ServicoQuadros.h"

#include <QDir>
#include <QFileInfo>

namespace ensino {

QString planilhaDoPacote(const QString &pdf)
{
    const QFileInfo info(pdf);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
}

QString nomeDoPacote(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("Quadros_%1_a_%2.pdf")
        .arg(inicio.toString(QStringLiteral("dd-MM-yyyy")), fim.toString(QStringLiteral("dd-MM-yyyy")));
}

bool executaPacote(fb::Conexao &conexao, Mensagens &mensagens, const PedidoPacote &pedido)
{
    try {
        const QString banco = conexao.parametros().banco;
        const QString planilha = pedido.comPlanilha ? planilhaDoPacote(pedido.pdf) : QString();
        // the PDF and the workbook are replaced together, or neither
        LoteSaida lote(protegidosDoExercicio(banco));
        AlvoSaida &pdf = lote.reserva(pedido.pdf, TipoSaida::Pdf);
        AlvoSaida *xlsx = planilha.isEmpty() ? nullptr : &lote.reserva(planilha, TipoSaida::Planilha);
        PacoteQuadros pacote(pedido.indices, banco, servico::leSessao(conexao));
        pacote.executa(pedido.dataIniText, pedido.dataFimText, pedido.dataIni, pedido.dataFim, pedido.grUnidIndex);
        pacote.gravaPdf(pdf);
        const int folhas = xlsx ? pacote.gravaPlanilha(*xlsx) : 0;
        lote.conclui();
        QString texto = QStringLiteral("%1 quadro(s) gravado(s) em um PDF com %2 página(s):\n%3")
                            .arg(brasil::inteiro(pacote.total()), brasil::inteiro(pacote.paginas()), pedido.pdf);
        if (xlsx)
            texto += QStringLiteral("\n\nPlanilha com %1 folha(s):\n%2").arg(brasil::inteiro(folhas), planilha);
        mensagens.aviso(QStringLiteral("Pacote de Quadros"), texto, IconeMensagem::Informacao);
        return true;
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        return false;
    }
}

} // namespace ensino
