#pragma once
// Quadro 1 report module: tax revenue base for the application in education.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino1_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino1_2021();

    TabelaLinhas cdsQ1{QStringLiteral("cdsQ1")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ1}; }

protected:
    bool normalizaCodigosReceita() const override;
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
};

} // namespace ensino
