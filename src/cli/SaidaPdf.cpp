/*
 * Prepares the report, writes it as a PDF at the stored path with the title, and keeps its page
 * count.
 */
#include "cli/SaidaPdf.h"

#include "report/Relatorio.h"

namespace ensino::cli {

void SaidaPdf::imprime(Relatorio &relatorio)
{
    const RelatorioPreparado preparado = relatorio.prepara();
    preparado.gravaPdf(m_caminho, m_titulo);
    m_paginas = preparado.paginas();
}

} // namespace ensino::cli
