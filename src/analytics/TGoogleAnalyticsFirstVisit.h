#pragma once
// The first visit of this installation: "first_visit" with the page ("dl") and its title ("dt").
#include "analytics/TGoogleAnalyticsEvent.h"

namespace ensino {

class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsEvent {
public:
    TGoogleAnalyticsFirstVisit(const QString &pagina, const QString &titulo)
        : TGoogleAnalyticsEvent(QStringLiteral("first_visit"),
                                {{QStringLiteral("dl"), pagina}, {QStringLiteral("dt"), titulo}}, {}, false)
    {
    }
};

} // namespace ensino
