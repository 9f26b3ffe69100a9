#pragma once
// The command line's report output: the prepared report written to a PDF file, to a workbook, or
// to both (an empty path writes nothing of that kind).
#include "printouts/SaidaRelatorio.h"

#include <QString>

namespace ensino::cli {

class SaidaArquivos : public SaidaRelatorio {
public:
    SaidaArquivos(QString pdf, QString planilha, QString titulo)
        : m_pdf(std::move(pdf)), m_planilha(std::move(planilha)), m_titulo(std::move(titulo))
    {
    }
    void imprime(Relatorio &relatorio) override;
    int paginas() const { return m_paginas; }
    int folhas() const { return m_folhas; }

private:
    QString m_pdf;
    QString m_planilha;
    QString m_titulo;
    int m_paginas = 0;
    int m_folhas = 0;
};

} // namespace ensino::cli
