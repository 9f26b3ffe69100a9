#pragma once
// An error the program met: "error" with its description and whether it was fatal ("True"/"False").
#include "analytics/TGoogleAnalyticsEvent.h"

namespace ensino {

class TGoogleAnalyticsException : public TGoogleAnalyticsEvent {
public:
    TGoogleAnalyticsException(const QString &descricao, bool fatal)
        : TGoogleAnalyticsEvent(QStringLiteral("error"),
                                {{QStringLiteral("description"), descricao},
                                 {QStringLiteral("fatal"), fatal ? QStringLiteral("True") : QStringLiteral("False")}})
    {
    }
};

} // namespace ensino
