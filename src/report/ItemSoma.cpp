/*
 * Gets the field's sum over the group named by m_campoGrupo from Contexto. The text always goes
 * through the display format.
 */
#include "report/ItemSoma.h"

#include "report/Contexto.h"
#include "table/FormatoExibicao.h"

namespace ensino {

QVariant ItemSoma::valorAtual(const Contexto &contexto) const
{
    return contexto.soma(m_campo, m_campoGrupo);
}

QString ItemSoma::textoAtual(const Contexto &contexto) const
{
    return FormatoExibicao::formata(valorAtual(contexto), m_formato);
}


OrigemPtr ItemSoma::origemAtual(const Contexto &contexto) const
{
    return contexto.somaOrigem(m_campo, m_campoGrupo);
}

} // namespace ensino
