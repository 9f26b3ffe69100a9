/*
 * Declares the module with its one table, cdsQ3, exposed through tabelas(); the constructor builds
 * the print layout and gera fills the table.
 */
#pragma once
// Quadro 3 report module: budget expenditure on education.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino3_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino3_2021();

    TabelaLinhas cdsQ3{QStringLiteral("cdsQ3")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ3}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
};

} // namespace ensino
