#pragma once
// Quadro 6 report module: application of the own resources in education. The revenue base and the
// 25 % minimum side by side, then the expenditure, the deductions and the net application with
// their totals.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino6_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino6_2021();

    TabelaLinhas cdsQ6A{QStringLiteral("cdsQ6A")};
    TabelaLinhas cdsQ6B{QStringLiteral("cdsQ6B")};
    TabelaLinhas cdsQ6C{QStringLiteral("cdsQ6C")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ6A, &cdsQ6B, &cdsQ6C}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaReceitas(Banda &banda);
};

} // namespace ensino
