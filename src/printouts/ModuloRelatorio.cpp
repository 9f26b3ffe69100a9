#include "printouts/ModuloRelatorio.h"

#include "host/ConfiguracaoSuite.h"
#include "host/FbConsulta.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/SaidaRelatorio.h"
#include "report/ItemRotulo.h"
#include "run/JanelaEspera.h"
#include "run/Leitura.h"
#include "run/TabelaLinhas.h"
#include "run/VerificaDiario.h"

namespace ensino {

ModuloRelatorio::ModuloRelatorio(const QString &strConn)
{
    // The fixed parameters of the suite's connection, with CHAR values trimmed. The character set
    // is WIN1252 like the main connection: never NONE.
    fb::ParametrosConexao p = parametrosFixos();
    p.banco = strConn;
    p.aparaChar = true;
    _Conn.conecta(p);
    auto q = _Conn.consulta(QStringLiteral("select empresa from cadcli"));
    if (q.proxima())
        m_empresa = q.texto(QStringLiteral("Empresa"));
    m_relatorio.antesDeGerar([this] { RelatorioBeforePrint(); });
}

ModuloRelatorio::~ModuloRelatorio() = default;

void ModuloRelatorio::montaCabecalho(const Margens &m, const QString &anexo, double topoUnidade)
{
    m_entidade = layout::regiaoEntidade(m_relatorio.cabecalhoPagina(), m, anexo);
    m_unidade = layout::unidade(m_relatorio.cabecalhoPagina(), topoUnidade, m.direita);
}

void ModuloRelatorio::montaRodape(const Margens &m, const QString &versao, double topoRegra)
{
    m_labelVersao = layout::rodape(m_relatorio.rodapePagina(), m, versao, topoRegra);
}

void ModuloRelatorio::montaAssinaturas(double topo, double esquerda, double centro, double direita)
{
    Banda &sumario = m_relatorio.sumario();
    m_assinaturas = {layout::assinatura(sumario, esquerda, topo), layout::assinatura(sumario, centro, topo),
                     layout::assinatura(sumario, direita, topo)};
}

void ModuloRelatorio::RelatorioBeforePrint()
{
    m_unidade->defineTexto(grUnidIndex != 0 ? QStringLiteral("R$ 1000") : QStringLiteral("R$ 1"));
    // The signature blocks stay hidden, as laid out, until the entity's signatures are configured.
}

bool ModuloRelatorio::imprime(const QString &dataIniText, const QString &dataFimText, const QDate &dataIniDate,
                              const QDate &dataFimDate, bool imprimir)
{
    const Perfil p = perfil();
    std::unique_ptr<JanelaEspera> espera;
    if (p.espera == MomentoEspera::AntesDaVerificacao)
        espera = mostraEspera();

    const QString falha = mensagemDiarioIncompleto(_Conn, dataFimDate);
    if (!falha.isEmpty()) {
        if (p.falhaSilenciosa)
            return false;
        throw Erro(falha);
    }
    if (p.normalizaRectab)
        normalizaRectab(_Conn);
    if (p.espera == MomentoEspera::AposVerificacao)
        espera = mostraEspera();

    const ParametrosExecucao parametros =
        ParametrosExecucao::de(m_exercicio, dataIniDate, dataFimDate, grUnidIndex, m_tipoQ2);
    if (p.espera == MomentoEspera::AposParametros)
        espera = mostraEspera();

    for (TabelaLinhas *t : tabelas())
        if (t->aberta())
            t->esvazia();
    {
        Leitura leitura(_Conn);
        gera(leitura, parametros);
    }
    espera.reset();

    m_entidade.ppPeriodo->defineTexto(QStringLiteral("Período: ") + dataIniText + QStringLiteral("  até  ") + dataFimText);
    if (imprimir && m_saida) {
        m_entidade.preenche(EntidadeImpressa::le(_Conn));
        m_saida->imprime(m_relatorio);
    }
    return true;
}

} // namespace ensino
