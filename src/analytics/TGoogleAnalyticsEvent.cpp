/*
 * Builds an event's share of the request query: the name first, then the page parameters as given,
 * then each event parameter under an "ep." prefix.
 */
#include "analytics/TGoogleAnalyticsEvent.h"

namespace ensino {

TGoogleAnalyticsEvent::TGoogleAnalyticsEvent(QString nome, ParametrosAnalytics parametros)
    : TGoogleAnalyticsEvent(std::move(nome), {}, std::move(parametros), false)
{
}

TGoogleAnalyticsEvent::TGoogleAnalyticsEvent(QString nome, ParametrosAnalytics pagina, ParametrosAnalytics parametros,
                                             bool visualizacao)
    : m_nome(std::move(nome)), m_pagina(std::move(pagina)), m_parametros(std::move(parametros)),
      m_visualizacao(visualizacao)
{
}

ParametrosAnalytics TGoogleAnalyticsEvent::consulta() const
{
    // For example, event "x" with page {dl=a} and parameter {k=v} gives en=x, dl=a, ep.k=v.
    ParametrosAnalytics r{{QStringLiteral("en"), m_nome}};
    r += m_pagina;
    for (const auto &[nome, valor] : m_parametros)
        r.append({QStringLiteral("ep.") + nome, valor});
    return r;
}

} // namespace ensino
