/*
 * Keeps each notice in arrival order instead of showing it; textos returns only their texts, in
 * that same order.
 */
#include "base/MensagensGravadas.h"

namespace ensino {

void MensagensGravadas::aviso(const QString &titulo, const QString &texto, IconeMensagem icone)
{
    m_mensagens.append({titulo, texto, icone});
}

QStringList MensagensGravadas::textos() const
{
    QStringList r;
    for (const Mensagem &m : m_mensagens)
        r.append(m.texto);
    return r;
}

} // namespace ensino
