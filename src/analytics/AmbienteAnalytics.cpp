/*
 * Default environment hooks for analytics: a connectivity check over the network interfaces, and a
 * clock reading.
 */
#include "analytics/AmbienteAnalytics.h"

#include <QDateTime>
#include <QNetworkInterface>

namespace ensino {

bool conectadoAInternet()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto estado = i.flags();
        if (!estado.testFlag(QNetworkInterface::IsUp) || !estado.testFlag(QNetworkInterface::IsRunning)
            || estado.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto enderecos = i.addressEntries();
        for (const QNetworkAddressEntry &e : enderecos)
            if (!e.ip().isLoopback() && !e.ip().isLinkLocal())
                return true;
    }
    return false;
}

qint64 segundosLocais()
{
    const QDateTime agora = QDateTime::currentDateTime();
    // The local wall-clock fields are relabelled as UTC, so the count includes the zone offset:
    // 10:00 local gives the epoch seconds of 10:00 UTC on that day.
    return QDateTime(agora.date(), agora.time(), Qt::UTC).toSecsSinceEpoch();
}

} // namespace ensino
