#pragma once
// Quadro 8 report module (listed so): the summary. The revenues and minimum applications in two
// halves side by side, the applications below.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino9_2021 : public ModuloRelatorio {
public:
    TdmQuadroEnsino9_2021();

    TabelaLinhas cdsQ9A1{QStringLiteral("cdsQ9A1")}; // tax base, constitutional minimum, FUNDEB (SEQ <= 21)
    TabelaLinhas cdsQ9A2{QStringLiteral("cdsQ9A2")}; // FUNDEF balance and earmarked resources (SEQ > 21)
    TabelaLinhas cdsQ9B{QStringLiteral("cdsQ9B")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ9A1, &cdsQ9A2, &cdsQ9B}; }

protected:
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
    void montaMetade(Banda &banda, double esquerda, double largura, TabelaLinhas &tabela, bool comTitulo);
};

} // namespace ensino
