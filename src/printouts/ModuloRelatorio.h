#pragma once
// Base of the report modules: one per printable statement, with its row tables, its layout, and the
// run frame `imprime`. A module owns no connection: the run that uses it hands it the connection
// (and the reading) of that run, on whichever thread the run goes.
#include "printouts/InteracaoAssinatura.h"
#include "printouts/LayoutComum.h"
#include "report/Relatorio.h"
#include "run/ParametrosExecucao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace ensino {

namespace fb {
class Conexao;
}
class Leitura;
class SaidaRelatorio;
class TabelaLinhas;

class ModuloRelatorio {
public:
    ModuloRelatorio();
    virtual ~ModuloRelatorio();
    ModuloRelatorio(const ModuloRelatorio &) = delete;
    ModuloRelatorio &operator=(const ModuloRelatorio &) = delete;

    int grUnidIndex = 0; // 0 = "R$1", any other = "R$1000"
    const QString &VEXA_EMPRESA() const { return m_empresa; }

    // The session's settings every run of the module uses: the financial year and the company code
    // of the entity record and the Quadro 2 forecast option.
    void defineEmpresa(const QString &empresa) { m_empresa = empresa; }
    void defineExercicio(int ano) { m_exercicio = ano; }
    int exercicio() const { return m_exercicio; }
    void defineOpcaoQuadro2(const QString &tipo) { m_tipoQ2 = tipo; }
    const QString &opcaoQuadro2() const { return m_tipoQ2; }
    // The run on `conexao`: journal check, run parameters, generators within one reading, period
    // label, and the report to the output when `imprimir`. Raises Erro with the system's message when
    // the journal does not reach the period end.
    bool imprime(fb::Conexao &conexao, const QString &dataIniText, const QString &dataFimText,
                 const QDate &dataIniDate, const QDate &dataFimDate, bool imprimir,
                 const InteracaoAssinatura &interacao = {});

    // The steps of `imprime`, for a run of several modules within one reading (PacoteQuadros.h).
    // Before the reading: the journal check (raises Erro with its message) and what the statement
    // changes in the database first.
    void confereDiario(fb::Conexao &conexao, const QDate &dataFimDate);
    // The run parameters of the period in the module's unit and session.
    ParametrosExecucao parametros(const QDate &dataIniDate, const QDate &dataFimDate) const;
    // Within the reading: the generators into the emptied row tables.
    void geraTabelas(Leitura &leitura, const ParametrosExecucao &p);
    // After it: the period label, then the report to the output, with the entity's header, the unit
    // and the signature step read through `conexao`.
    void definePeriodo(const QString &dataIniText, const QString &dataFimText);
    void imprimeRelatorio(fb::Conexao &conexao, const InteracaoAssinatura &interacao);

    void defineSaida(SaidaRelatorio *saida) { m_saida = saida; }
    Relatorio &relatorio() { return m_relatorio; }
    ItemRotulo *ppLabelVersao() const { return m_labelVersao; }
    ItemRotulo *ppPeriodo() const { return m_entidade.ppPeriodo; }
    ItemRotulo *ppUnidade() const { return m_unidade; }
    const std::array<BlocoAssinatura, 3> &assinaturas() const { return m_assinaturas; }

    // The module's row tables, in the order the statement lists them.
    virtual QList<TabelaLinhas *> tabelas() = 0;

protected:
    // True when the run first writes the revenue table's formatted codes (RECTAB.CODRENUMERO).
    virtual bool normalizaCodigosReceita() const { return false; }
    // Runs the statement's generators into the module's tables, all reading one snapshot.
    virtual void gera(Leitura &leitura, const ParametrosExecucao &p) = 0;

    // Layout pieces every module places; the subclass builds the rest of its layout.
    // The page header, the same on every statement: the entity region, a rule, the title with the
    // unit label at its right, a rule, and, when given, the subtitle under the title and a rule.
    // Sets the band's height and returns it.
    double montaCabecalho(const Margens &m, const QString &anexo, const QString &titulo, const QString &subtitulo = {});
    void montaRodape(const Margens &m, const QString &versao, double topoRegra);
    // The three signature blocks, `largura` wide, in the summary from `topo`.
    void montaAssinaturas(double topo, double esquerda, double centro, double direita, double largura = 64.0);

    Relatorio m_relatorio;

private:
    QString m_empresa;
    int m_exercicio = 0;
    QString m_tipoQ2 = QStringLiteral("O");
    SaidaRelatorio *m_saida = nullptr;
    RegiaoEntidade m_entidade;
    ItemRotulo *m_unidade = nullptr;
    ItemRotulo *m_labelVersao = nullptr;
    std::array<BlocoAssinatura, 3> m_assinaturas;
};

} // namespace ensino
