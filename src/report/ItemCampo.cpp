/*
 * Gives the field item its current row's value, its text and its source, each looked up in
 * Contexto by the field name.
 */
#include "report/ItemCampo.h"

#include "report/Contexto.h"
#include "table/FormatoExibicao.h"

namespace ensino {

QVariant ItemCampo::valorAtual(const Contexto &contexto) const
{
    return contexto.valor(m_campo);
}

QString ItemCampo::textoAtual(const Contexto &contexto) const
{
    const QVariant valor = valorAtual(contexto);
    // A Double goes through FormatoExibicao even when no format is set.
    if (!m_formato.isEmpty() || valor.typeId() == QMetaType::Double)
        return FormatoExibicao::formata(valor, m_formato);
    return valor.toString();
}

OrigemPtr ItemCampo::origemAtual(const Contexto &contexto) const
{
    return contexto.celula(m_campo);
}

} // namespace ensino
