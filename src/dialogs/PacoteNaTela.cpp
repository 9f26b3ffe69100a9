#include "dialogs/PacoteNaTela.h"

#include "dialogs/MostraErro.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/Mensagens.h"
#include "service/PacoteQuadros.h"
#include "service/ServicoQuadros.h"
#include "files/DestinoSaida.h"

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
        verificaDestinoSaida(pedido.pdf, TipoSaida::Pdf, banco, caminhoIniSuite());
        if (!planilha.isEmpty())
            verificaDestinoSaida(planilha, TipoSaida::Planilha, banco, caminhoIniSuite());
        PacoteQuadros pacote(pedido.indices, banco, servico::leSessao(conexao));
        pacote.executa(pedido.dataIniText, pedido.dataFimText, pedido.dataIni, pedido.dataFim, pedido.grUnidIndex);
        pacote.gravaPdf(pedido.pdf);
        QString texto = QStringLiteral("%1 quadro(s) gravado(s) em um PDF com %2 página(s):\n%3")
                            .arg(brasil::inteiro(pacote.total()), brasil::inteiro(pacote.paginas()), pedido.pdf);
        if (!planilha.isEmpty()) {
            const int folhas = pacote.gravaPlanilha(planilha);
            texto += QStringLiteral("\n\nPlanilha com %1 folha(s):\n%2").arg(brasil::inteiro(folhas), planilha);
        }
        mensagens.aviso(QStringLiteral("Pacote de Quadros"), texto, IconeMensagem::Informacao);
        return true;
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        return false;
    }
}

} // namespace ensino
