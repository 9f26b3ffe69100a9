#pragma once
// A statement prepared once and executed many times with different parameters.
#include <QVariantList>
#include <memory>

namespace ensino::fb {

struct EstadoComando;

class Comando {
public:
    explicit Comando(std::unique_ptr<EstadoComando> estado);
    Comando(Comando &&) noexcept;
    ~Comando();
    qint64 executa(const QVariantList &parametros = {});

private:
    std::unique_ptr<EstadoComando> m_estado;
};

} // namespace ensino::fb
