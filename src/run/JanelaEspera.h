#pragma once
// The wait window shown around a statement run. The desktop program installs a factory that
// shows its window; headless runs have none. The window lives as long as the returned object, so
// it is freed whatever happens to the run.
#include <QString>
#include <functional>
#include <memory>

namespace ensino {

class JanelaEspera {
public:
    virtual ~JanelaEspera() = default;
    // A line on what the run is doing now (which statement of several, say).
    virtual void informa(const QString &) {}
};

using FabricaEspera = std::function<std::unique_ptr<JanelaEspera>()>;

void defineFabricaEspera(FabricaEspera fabrica);
std::unique_ptr<JanelaEspera> mostraEspera(); // nothing when no factory is installed

} // namespace ensino
