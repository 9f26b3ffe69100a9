#include "printouts/ModuloRelatorio.h"

#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConsulta.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/PassoAssinatura.h"
#include "printouts/SaidaRelatorio.h"
#include "report/ItemRotulo.h"
#include "run/JanelaEspera.h"
#include "run/Leitura.h"
#include "table/TabelaLinhas.h"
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

double ModuloRelatorio::montaCabecalho(const Margens &m, const QString &anexo, const QString &titulo,
                                       const QString &subtitulo)
{
    Banda &cab = m_relatorio.cabecalhoPagina();
    const bool retrato = m_relatorio.orientacao() == Relatorio::Orientacao::Retrato;
    m_entidade = layout::regiaoEntidade(cab, m, anexo, retrato ? 9.8 : 3.7);
    layout::regra(cab, 22.5, m);
    layout::titulo(cab, 23.4, m, titulo, 11);
    m_unidade = layout::unidade(cab, 23.4, m.direita);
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
    m_assinaturas = {layout::assinatura(sumario, esquerda, topo, largura), layout::assinatura(sumario, centro, topo, largura),
                     layout::assinatura(sumario, direita, topo, largura)};
    // The room to sign above the lines (at least 1 cm) may shrink so that the signatures stay on the
    // page of the last figures.
    sumario.defineRecolhivel(topo, 10.0);
}

void ModuloRelatorio::RelatorioBeforePrint()
{
    m_unidade->defineTexto(grUnidIndex != 0 ? QStringLiteral("R$ 1000") : QStringLiteral("R$ 1"));
    passoAssinatura(_Conn, m_empresa, m_assinaturas);
}

void ModuloRelatorio::confereDiario(const QDate &dataFimDate)
{
    const QString falha = mensagemDiarioIncompleto(_Conn, dataFimDate);
    if (!falha.isEmpty())
        throw Erro(falha);
    if (perfil().normalizaRectab)
        normalizaRectab(_Conn);
}

ParametrosExecucao ModuloRelatorio::parametros(const QDate &dataIniDate, const QDate &dataFimDate) const
{
    return ParametrosExecucao::de(m_exercicio, dataIniDate, dataFimDate, grUnidIndex, m_tipoQ2);
}

void ModuloRelatorio::geraTabelas(Leitura &leitura, const ParametrosExecucao &p)
{
    for (TabelaLinhas *t : tabelas())
        if (t->aberta())
            t->esvazia();
    gera(leitura, p);
}

void ModuloRelatorio::definePeriodo(const QString &dataIniText, const QString &dataFimText)
{
    m_entidade.ppPeriodo->defineTexto(QStringLiteral("Período: ") + dataIniText + QStringLiteral("  até  ") + dataFimText);
}

void ModuloRelatorio::imprimeRelatorio()
{
    if (!m_saida)
        return;
    m_entidade.preenche(EntidadeImpressa::le(_Conn));
    m_saida->imprime(m_relatorio);
}

bool ModuloRelatorio::imprime(const QString &dataIniText, const QString &dataFimText, const QDate &dataIniDate,
                              const QDate &dataFimDate, bool imprimir)
{
    const MomentoEspera momento = perfil().espera;
    std::unique_ptr<JanelaEspera> espera;
    if (momento == MomentoEspera::AntesDaVerificacao)
        espera = mostraEspera();
    confereDiario(dataFimDate);
    if (momento == MomentoEspera::AposVerificacao)
        espera = mostraEspera();
    const ParametrosExecucao p = parametros(dataIniDate, dataFimDate);
    if (momento == MomentoEspera::AposParametros)
        espera = mostraEspera();
    {
        Leitura leitura(_Conn);
        geraTabelas(leitura, p);
    }
    espera.reset();

    definePeriodo(dataIniText, dataFimText);
    if (imprimir)
        imprimeRelatorio();
    return true;
}

} // namespace ensino
