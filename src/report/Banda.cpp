/*
 * Turns a band into a printed block after its print-time handler, which may hide it, has run; the
 * band's own state is saved and restored ahead of its items'.
 */
#include "report/Banda.h"

namespace ensino {

bool Banda::prepara(const Contexto &contexto)
{
    if (m_manipulador)
        m_manipulador(contexto);
    return visivel();
}

Bloco Banda::monta(const Contexto &contexto)
{
    if (!prepara(contexto)) {
        Bloco oculto;
        oculto.visivel = false;
        return oculto;
    }
    return ConjuntoItens::monta(contexto, m_altura, m_cresce, m_recolheAte, m_folgaMinima);
}

void Banda::guardaEstado(QVector<EstadoItem> &estados) const
{
    estados.append(m_estado);
    guardaItens(estados);
}

void Banda::restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i)
{
    // Reads in the order guardaEstado wrote.
    m_estado = estados[i++];
    restauraItens(estados, i);
}

} // namespace ensino
