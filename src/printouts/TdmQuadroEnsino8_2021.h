#pragma once
// Quadro 7 report module (listed so): the estimated ten-day transfer against 25 % of the tax
// revenue, four lines on a portrait page.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino8_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino8_2021();

    TabelaLinhas cdsQ8{QStringLiteral("cdsQ8")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ8}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
};

} // namespace ensino
