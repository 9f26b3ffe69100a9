#pragma once
// Quadro 5 report module: applications of the FUNDEB resources. The fund's revenues and its
// retentions side by side, the expenses as the body, and the application of the VAAT complement
// at the end.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class ItemRotulo;

class TdmQuadroEnsino5_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino5_2021();

    TabelaLinhas cdsQ5A{QStringLiteral("cdsQ5A")};
    TabelaLinhas cdsQ5B{QStringLiteral("cdsQ5B")};
    TabelaLinhas cdsQ5C{QStringLiteral("cdsQ5C")};
    TabelaLinhas cdsQ5D{QStringLiteral("cdsQ5D")};
    TabelaLinhas cdsQ5E{QStringLiteral("cdsQ5E")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ5A, &cdsQ5B, &cdsQ5C, &cdsQ5D, &cdsQ5E}; }

    // The VAAT complement collected, above the capital-expense block.
    ItemRotulo *PP_VAAT_ARRECADADO() const { return m_vaatArrecadado; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaReceitas(Banda &banda);
    void montaVaat(Banda &sumario, double topo, TabelaLinhas &tabela, const QString &titulo, const QString &minimo,
                   const QString &percentual, bool comArrecadado);

    ItemRotulo *m_vaatArrecadado = nullptr;
};

} // namespace ensino
