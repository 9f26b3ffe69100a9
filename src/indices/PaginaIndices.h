#pragma once
// The indices on one landscape page, laid out like the statements: the entity header with the
// period, the table of the indices at the period end and, when there is a trend, its chart.
#include "indices/PontoIndices.h"
#include "report/Relatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class AlvoSaida;
struct EntidadeImpressa;

class PaginaIndices {
public:
    // `pontos` in date order; the last one is the panel. `sufixo` ends the footer's label (the
    // statements' version suffix).
    PaginaIndices(const QVector<PontoIndices> &pontos, const EntidadeImpressa &entidade, const QString &sufixo);
    PaginaIndices(const PaginaIndices &) = delete;
    PaginaIndices &operator=(const PaginaIndices &) = delete;

    RelatorioPreparado prepara() { return m_relatorio.prepara(); }
    // Into a target of a batch of outputs (LoteSaida.h).
    void gravaPdf(AlvoSaida &alvo);

private:
    void montaCabecalho(const EntidadeImpressa &entidade, const QDate &fim);
    void montaTabela();
    void montaSumario(const QVector<PontoIndices> &pontos);

    TabelaLinhas m_tabela;
    Relatorio m_relatorio;
};

} // namespace ensino
