/*
 * Implements the run frame shared by the report modules. imprime checks the journal and, when the
 * subclass asks, rewrites the revenue codes. It then empties the open row tables and runs the
 * subclass generators inside one Leitura, sets the period label and, when printing is asked, fills
 * header, unit and signatures before handing the report to the output. Subclasses call
 * montaCabecalho, montaRodape and montaAssinaturas while building their layout. These keep
 * pointers to the items the run fills later, so the layout must exist before definePeriodo or
 * imprimeRelatorio run.
 */
#include "printouts/ModuloRelatorio.h"

#include "base/Erro.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/PassoAssinatura.h"
#include "printouts/SaidaRelatorio.h"
#include "report/ItemRotulo.h"
#include "run/Leitura.h"
#include "table/TabelaLinhas.h"
#include "run/VerificaDiario.h"

namespace ensino {

ModuloRelatorio::ModuloRelatorio() = default;

ModuloRelatorio::~ModuloRelatorio() = default;

double ModuloRelatorio::montaCabecalho(const Margens &m, const QString &anexo, const QString &titulo,
                                       const QString &subtitulo)
{
    Banda &cab = m_relatorio.cabecalhoPagina();
    const bool retrato = m_relatorio.orientacao() == Relatorio::Orientacao::Retrato;
    // The last argument to regiaoEntidade is 9.8 in portrait and 3.7 in landscape.
    m_entidade = layout::regiaoEntidade(cab, m, anexo, retrato ? 9.8 : 3.7);
    layout::regra(cab, 22.5, m);
    layout::titulo(cab, 23.4, m, titulo, 11);
    m_unidade = layout::unidade(cab, 23.4, m.direita);
    // Without a subtitle the band ends 1.0 under the rule at 28.6, so the height is 29.6. With
    // one, the subtitle goes at 29.3, the closing rule at 34.2 and the height becomes 35.2.
    double fim = 28.6;
    layout::regra(cab, fim, m);
    if (!subtitulo.isEmpty()) {
        layout::titulo(cab, fim + 0.7, m, subtitulo, 10, false, true);
        fim += 5.6;
        layout::regra(cab, fim, m);
    }
    cab.defineAltura(fim + 1.0);
    return fim + 1.0;
}

void ModuloRelatorio::montaRodape(const Margens &m, const QString &versao, double topoRegra)
{
    m_labelVersao = layout::rodape(m_relatorio.rodapePagina(), m, versao, topoRegra);
}

void ModuloRelatorio::montaAssinaturas(double topo, double esquerda, double centro, double direita, double largura)
{
    Banda &sumario = m_relatorio.sumario();
    // Left, centre and right fill indices 0, 1 and 2, which passoAssinatura pairs with the
    // record's lados of the same index.
    m_assinaturas = {layout::assinatura(sumario, esquerda, topo, largura), layout::assinatura(sumario, centro, topo, largura),
                     layout::assinatura(sumario, direita, topo, largura)};
    // The room to sign above the lines (at least 1 cm) may shrink so that the signatures stay on the
    // page of the last figures.
    sumario.defineRecolhivel(topo, 10.0);
}

void ModuloRelatorio::confereDiario(fb::Conexao &conexao, const QDate &dataFimDate)
{
    // An empty message means the journal reaches dataFimDate. Any other text aborts before any
    // table or database change.
    const QString falha = mensagemDiarioIncompleto(conexao, dataFimDate);
    if (!falha.isEmpty())
        throw Erro(falha);
    // Only modules that override normalizaCodigosReceita to true (Quadro 1) rewrite RECTAB, and
    // only after the check has passed.
    if (normalizaCodigosReceita())
        normalizaRectab(conexao);
}

ParametrosExecucao ModuloRelatorio::parametros(const QDate &dataIniDate, const QDate &dataFimDate) const
{
    return ParametrosExecucao::de(m_exercicio, dataIniDate, dataFimDate, grUnidIndex, m_tipoQ2);
}

void ModuloRelatorio::geraTabelas(Leitura &leitura, const ParametrosExecucao &p)
{
    // Emptying first keeps rows of a previous run from mixing with this one. Tables that are not
    // open are left as they are.
    for (TabelaLinhas *t : tabelas())
        if (t->aberta())
            t->esvazia();
    gera(leitura, p);
}

void ModuloRelatorio::definePeriodo(const QString &dataIniText, const QString &dataFimText)
{
    // ppPeriodo comes from montaCabecalho, so the header must already be built.
    m_entidade.ppPeriodo->defineTexto(QStringLiteral("Período: ") + dataIniText + QStringLiteral("  até  ") + dataFimText);
}

void ModuloRelatorio::imprimeRelatorio(fb::Conexao &conexao, const InteracaoAssinatura &interacao)
{
    // Without an output set through defineSaida, nothing is filled or printed, and no signature
    // step runs.
    if (!m_saida)
        return;
    m_entidade.preenche(EntidadeImpressa::le(conexao));
    // Any nonzero grUnidIndex gives the thousands label. For example, 0 gives "R$ 1" and 2 gives
    // "R$ 1000".
    m_unidade->defineTexto(grUnidIndex != 0 ? QStringLiteral("R$ 1000") : QStringLiteral("R$ 1"));
    passoAssinatura(conexao, m_empresa, m_assinaturas, interacao);
    m_saida->imprime(m_relatorio);
}

bool ModuloRelatorio::imprime(fb::Conexao &conexao, const QString &dataIniText, const QString &dataFimText,
                              const QDate &dataIniDate, const QDate &dataFimDate, bool imprimir,
                              const InteracaoAssinatura &interacao)
{
    confereDiario(conexao, dataFimDate);
    {
        // The braces destroy the Leitura right after the generators, so the label and the printing
        // run outside it.
        Leitura leitura(conexao);
        geraTabelas(leitura, parametros(dataIniDate, dataFimDate));
    }
    definePeriodo(dataIniText, dataFimText);
    if (imprimir)
        imprimeRelatorio(conexao, interacao);
    // The result is true whenever control gets here. A journal that falls short leaves through the
    // Erro raised by confereDiario instead.
    return true;
}

} // namespace ensino
