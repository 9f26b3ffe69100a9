#pragma once
// Quadro 5.1 report module: applications of the FUNDEF balances of earlier years. The report runs
// over table B (the expense lines); table A prints in a sub-report above them, table C in one after.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino51_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino51_2021();

    TabelaLinhas cdsQ51A{QStringLiteral("cdsQ51A")};
    TabelaLinhas cdsQ51B{QStringLiteral("cdsQ51B")};
    TabelaLinhas cdsQ51C{QStringLiteral("cdsQ51C")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ51A, &cdsQ51B, &cdsQ51C}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaGrupos();
    void montaDetalhe();
    void montaSumario();
};

} // namespace ensino
