#pragma once
// Quadro 4 report module: financial movement of the education resources.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino4_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino4_2021();

    TabelaLinhas cdsQ4{QStringLiteral("cdsQ4")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ4}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaGrupos();
    void montaDetalhe();
};

} // namespace ensino
