#pragma once
// A private scratch folder that no user reads (the runtime folder the platform asks for), made from a
// template ending in "XXXXXX" and removed with what it holds on destruction, or by
// descartaSaidasPendentes when the run ends on a signal.
#include <QByteArray>
#include <QString>

#include <utility>

namespace ensino {

class PastaTemporaria {
public:
    explicit PastaTemporaria(const QString &modelo);
    ~PastaTemporaria();
    PastaTemporaria(PastaTemporaria &&outra) noexcept : m_caminho(std::exchange(outra.m_caminho, {})) {}
    PastaTemporaria &operator=(PastaTemporaria &&) = delete;

    bool valida() const { return !m_caminho.isEmpty(); }
    QString caminho() const;

private:
    QByteArray m_caminho;
};

} // namespace ensino
