#pragma once
// Quadro 1 report module: tax revenue base for the application in education.
#include "printouts/ModuloRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino {

class TdmQuadroEnsino1_2021 : public ModuloRelatorio {
public:
    explicit TdmQuadroEnsino1_2021(const QString &strConn);

    TabelaLinhas cdsQ1{QStringLiteral("cdsQ1")};
    QList<TabelaLinhas *> tabelas() override { return {&cdsQ1}; }

protected:
    Perfil perfil() const override;
    void gera(Leitura &leitura, const ParametrosExecucao &p) override;

private:
    void montaLayout();
};

} // namespace ensino
