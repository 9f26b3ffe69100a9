/*
 * Lays the region's items out as one block and passes state saving and restoring on to them.
 */
#include "report/ItemRegiao.h"

namespace ensino {

Bloco ItemRegiao::gera(const Contexto &contexto)
{
    // The items are assembled in the region's own coordinates and then moved by the box's top-left
    // corner. The region takes the height they report.
    const Bloco interno = monta(contexto, m_caixa.height(), true);
    Bloco b;
    b.acrescenta(interno, m_caixa.left(), m_caixa.top());
    b.altura = interno.altura;
    return b;
}

// The region's own state comes first and its items' states follow, in the order restauraEstado
// reads them.
void ItemRegiao::guardaEstado(QVector<EstadoItem> &estados) const
{
    Item::guardaEstado(estados);
    guardaItens(estados);
}

void ItemRegiao::restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i)
{
    Item::restauraEstado(estados, i);
    restauraItens(estados, i);
}

} // namespace ensino
