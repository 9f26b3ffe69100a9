#pragma once
// Quadro 2 report module: revenue earmarked for education (other earmarked revenue and FUNDEB), with
// the Union complements to FUNDEB in a sub-report after the grand total.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class ItemRotulo;

class TdmQuadroEnsino2_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino2_2021();

    TabelaLinhas cdsQ2{QStringLiteral("cdsQ2")};
    TabelaLinhas cdsFundeb{QStringLiteral("cdsFundeb")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ2, &cdsFundeb}; }

    // The section title of the QUADRO header.
    ItemRotulo *ppLblTitulo() const { return m_titulo; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaComplementacao(Banda &sumario);

    ItemRotulo *m_titulo = nullptr;
};

} // namespace ensino
