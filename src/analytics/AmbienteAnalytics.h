#pragma once
// What the analytics client asks of the machine: whether it is connected, and the time. Tests
// replace them to send through a collector on the loopback at a time of their choosing.
#include <QtGlobal>

#include <functional>

namespace ensino {

// True when a network interface other than the loopback is up and running with an address beyond
// its own link (the system's list of networks reporting a connection out of the machine).
bool conectadoAInternet();

// The local date and time in seconds since 1970-01-01 00:00, without time-zone conversion.
qint64 segundosLocais();

struct AmbienteAnalytics {
    std::function<bool()> conectado = conectadoAInternet; // asked on the sending thread
    std::function<qint64()> agora = segundosLocais;
};

} // namespace ensino
