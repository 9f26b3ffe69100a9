#pragma once
// The program's analytics client. It exists only when the suite INI's section "analytics" names a
// property (SecaoAnalytics.h): it is then created on first use, with the application's name and
// version, the user's login and place, and lives until the program ends (qAddPostRoutine), when
// requests still in flight get at most 500 ms. Without a property there is no client: nothing is
// sent and the INI is not touched.
#include "analytics/TGoogleAnalytics.h"

namespace ensino {

class TGoogleAnalyticsFactory {
public:
    // What the hand-over and the entity context tell at start: the login and the entity's place.
    static void DefineSessao(const QString &login, const QString &cidade, const QString &estado);
    // The machine as the client sees it (tests); takes effect at the next creation.
    static void DefineAmbiente(const AmbienteAnalytics &ambiente);

    // The client, created on first use from the suite INI; null when analytics is not configured
    // or the INI cannot be read.
    static TGoogleAnalytics *GetInstance();
    // Ends the client (waiting at most 500 ms for requests in flight); the next GetInstance reads
    // the INI again.
    static void Release();
};

} // namespace ensino
