#include "cli/OpcoesLinhaComando.h"

#include "host/ConfiguracaoSuite.h"
#include "host/FbConexao.h"
#include "host/FormatoBrasil.h"
#include "printouts/ServicoQuadros.h"

#include <QFileInfo>

namespace ensino::cli {

QDate dataDaOpcao(const QString &texto, const QString &opcao)
{
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw Erro(QStringLiteral("Data inválida em %1: \"%2\" (use dd/mm/aaaa).").arg(opcao, texto));
    return d;
}

void usaIni(const QString &ini)
{
    const QFileInfo info(ini);
    if (!info.isFile())
        throw Erro(QStringLiteral("Arquivo de configuração não encontrado: \"%1\".").arg(ini));
    if (info.fileName().compare(QLatin1String("VEXA.INI"), Qt::CaseInsensitive) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da suíte deve se chamar VEXA.INI: \"%1\".").arg(ini));
    definePastaPrograma(info.absolutePath());
}

void conectaPelaIni(fb::Conexao &conexao)
{
    try {
        conexao.conecta(ConexaoBeforeConnect());
    } catch (const ErroBaseNaoEncontrada &e) {
        throw Erro(ErroBaseNaoEncontrada::titulo() + QStringLiteral(": ") + e.mensagem() + QLatin1Char('\n')
                   + e.detalhe());
    }
}

void preparaExercicio(fb::Conexao &conexao, QTextStream &saida)
{
    if (const int acertados = servico::preparaExercicio(conexao); acertados > 0)
        saida << QStringLiteral("Conta acertada em %1 lançamento(s) do diário que não a tinham.\n").arg(brasil::inteiro(acertados));
}

} // namespace ensino::cli
