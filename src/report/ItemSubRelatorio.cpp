/*
 * Runs the sub-report's group tree and stacks each visible band it yields, one under the other,
 * starting from the box's top.
 */
#include "report/ItemSubRelatorio.h"

#include "report/ArvoreGrupos.h"
#include "report/Contexto.h"

namespace ensino {

Bloco ItemSubRelatorio::gera(const Contexto &contexto)
{
    const ArvoreGrupos arvore(m_corpo.tabela(), m_corpo.filtro(), m_corpo.camposGrupos());
    Bloco b;
    double y = m_caixa.top();
    for (const ArvoreGrupos::Ocorrencia &o : arvore.sequencia()) {
        // Each band gets a context for its own occurrence in the tree and shares the outer text
        // measurer.
        const Contexto daBanda(arvore, o.posicao, o.nivel, contexto.medidor());
        const Bloco banda = m_corpo.banda(o).monta(daBanda);
        // A hidden band takes no height.
        if (!banda.visivel)
            continue;
        b.acrescenta(banda, m_caixa.left(), y);
        y += banda.altura;
    }
    // The height is what the bands used, whatever the box's height. For example, bands of 5 and 7
    // mm give 12.
    b.altura = y - m_caixa.top();
    return b;
}

void ItemSubRelatorio::guardaEstado(QVector<EstadoItem> &estados) const
{
    Item::guardaEstado(estados);
    m_corpo.guardaEstado(estados);
}

void ItemSubRelatorio::restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i)
{
    Item::restauraEstado(estados, i);
    m_corpo.restauraEstado(estados, i);
}

} // namespace ensino
