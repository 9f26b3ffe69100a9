#pragma once
// The command line's report output: the prepared report written to a PDF file.
#include "printouts/SaidaRelatorio.h"

#include <QString>

namespace ensino::cli {

class SaidaPdf : public SaidaRelatorio {
public:
    SaidaPdf(QString caminho, QString titulo) : m_caminho(std::move(caminho)), m_titulo(std::move(titulo)) {}
    void imprime(Relatorio &relatorio) override;
    int paginas() const { return m_paginas; }

private:
    QString m_caminho;
    QString m_titulo;
    int m_paginas = 0;
};

} // namespace ensino::cli
