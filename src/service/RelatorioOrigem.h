#pragma once
// The origin of an amount as a printed list: the title with the amount, the list the origin
// window shows (the entries, or the computation's lines), and its closing lines (totals, the
// amount, the notice), on landscape pages numbered "Página n de m".
#include "report/Relatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class ExplicacaoOrigem;

class RelatorioOrigem {
public:
    explicit RelatorioOrigem(const ExplicacaoOrigem &explicacao);
    RelatorioOrigem(const RelatorioOrigem &) = delete;
    RelatorioOrigem &operator=(const RelatorioOrigem &) = delete;

    RelatorioPreparado prepara() { return m_relatorio.prepara(); }

private:
    TabelaLinhas m_linhas{QStringLiteral("origem")};
    Relatorio m_relatorio;
};

} // namespace ensino
