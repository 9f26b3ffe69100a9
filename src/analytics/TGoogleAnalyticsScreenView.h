#pragma once
// A screen view: "screen_view" with the application's name and the screen's.
#include "analytics/TGoogleAnalyticsEvent.h"

namespace ensino {

class TGoogleAnalyticsScreenView : public TGoogleAnalyticsEvent {
public:
    TGoogleAnalyticsScreenView(const QString &aplicativo, const QString &tela)
        : TGoogleAnalyticsEvent(QStringLiteral("screen_view"), {},
                                {{QStringLiteral("app_name"), aplicativo}, {QStringLiteral("screen_name"), tela}}, true)
    {
    }
};

} // namespace ensino
