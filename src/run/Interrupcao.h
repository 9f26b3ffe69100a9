#pragma once
// A "Cancelar" for a computation running on another thread. `interrompe` may be called from any
// thread: it marks the computation as cancelled and stops the statement its connection is running
// at that moment, so the computation ends at once instead of after its current query.
#include <atomic>
#include <mutex>

namespace ensino {

namespace fb {
class Conexao;
}

class Interrupcao {
public:
    void interrompe();
    bool pedida() const { return m_pedida.load(); }
    // Raises ExecucaoInterrompida once the cancel was asked for.
    void exigeContinuar() const;

    // While it lives, `interrompe` also stops the statement `conexao` runs. The computing thread
    // keeps it for as long as it uses the connection.
    class Vigia {
    public:
        Vigia(Interrupcao &interrupcao, fb::Conexao &conexao);
        ~Vigia();
        Vigia(const Vigia &) = delete;
        Vigia &operator=(const Vigia &) = delete;

    private:
        Interrupcao &m_interrupcao;
    };

private:
    std::atomic_bool m_pedida{false};
    std::mutex m_mutex;
    fb::Conexao *m_conexao = nullptr; // under m_mutex
};

} // namespace ensino
