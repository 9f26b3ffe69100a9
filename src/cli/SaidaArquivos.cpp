/*
 * Prepares the report once and writes it to each target given: a PDF, a workbook with a single
 * sheet named with the title, or both. It keeps the page and sheet counts for the caller. A null
 * target is skipped and its count stays 0.
 */
#include "cli/SaidaArquivos.h"

#include "report/LivroPlanilha.h"
#include "report/Relatorio.h"

namespace ensino::cli {

void SaidaArquivos::imprime(Relatorio &relatorio)
{
    const RelatorioPreparado preparado = relatorio.prepara();
    if (m_pdf) {
        preparado.gravaPdf(*m_pdf, m_titulo);
        m_paginas = preparado.paginas();
    }
    if (m_planilha) {
        LivroPlanilha livro;
        livro.acrescenta(m_titulo, preparado);
        livro.grava(*m_planilha);
        m_folhas = livro.folhas();
    }
}

} // namespace ensino::cli
