#pragma once
// Where a run sends its report: files on the command line, a package's pages, the prepared pages
// that the desktop program shows in its preview once the run is over (SaidaPreparada).
#include "report/RelatorioPreparado.h"

namespace ensino {

class Relatorio;

class SaidaRelatorio {
public:
    virtual ~SaidaRelatorio() = default;
    virtual void imprime(Relatorio &relatorio) = 0;
};

// Keeps the report prepared (its pages), on the thread the run goes on.
class SaidaPreparada : public SaidaRelatorio {
public:
    void imprime(Relatorio &relatorio) override;
    RelatorioPreparado preparado;
};

} // namespace ensino
