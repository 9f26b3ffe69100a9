#pragma once
// A page view: "page_view" with the page ("dl") and its title ("dt").
#include "analytics/TGoogleAnalyticsEvent.h"

namespace ensino {

class TGoogleAnalyticsPageView : public TGoogleAnalyticsEvent {
public:
    TGoogleAnalyticsPageView(const QString &pagina, const QString &titulo)
        : TGoogleAnalyticsEvent(QStringLiteral("page_view"),
                                {{QStringLiteral("dl"), pagina}, {QStringLiteral("dt"), titulo}}, {}, true)
    {
    }
};

} // namespace ensino
