#pragma once
// The command line's report output: the prepared report written to a PDF, to a workbook, or to
// both, each a target of the run's batch of outputs (none: nothing of that kind).
#include "printouts/SaidaRelatorio.h"

#include <QString>

namespace ensino {
class AlvoSaida;
}

namespace ensino::cli {

class SaidaArquivos : public SaidaRelatorio {
public:
    SaidaArquivos(AlvoSaida *pdf, AlvoSaida *planilha, QString titulo)
        : m_pdf(pdf), m_planilha(planilha), m_titulo(std::move(titulo))
    {
    }
    void imprime(Relatorio &relatorio) override;
    int paginas() const { return m_paginas; }
    int folhas() const { return m_folhas; }

private:
    AlvoSaida *m_pdf;
    AlvoSaida *m_planilha;
    QString m_titulo;
    int m_paginas = 0;
    int m_folhas = 0;
};

} // namespace ensino::cli
