/*
 * The cancel flag is atomic, so pedida and exigeContinuar read it without the lock. The mutex
 * guards only the connection pointer, which a Vigia sets and clears, so interrompe never reaches a
 * connection whose Vigia has ended.
 */
#include "run/Interrupcao.h"

#include "firebird/FbConexao.h"
#include "run/ExecucaoInterrompida.h"

namespace ensino {

void Interrupcao::interrompe()
{
    // The flag is set even when no connection is watched, so the next exigeContinuar still stops
    // the computation.
    m_pedida.store(true);
    const std::lock_guard<std::mutex> trava(m_mutex);
    if (m_conexao)
        m_conexao->interrompe();
}

void Interrupcao::exigeContinuar() const
{
    if (pedida())
        throw ExecucaoInterrompida();
}

Interrupcao::Vigia::Vigia(Interrupcao &interrupcao, fb::Conexao &conexao) : m_interrupcao(interrupcao)
{
    const std::lock_guard<std::mutex> trava(m_interrupcao.m_mutex);
    m_interrupcao.m_conexao = &conexao;
}

Interrupcao::Vigia::~Vigia()
{
    const std::lock_guard<std::mutex> trava(m_interrupcao.m_mutex);
    m_interrupcao.m_conexao = nullptr;
}

} // namespace ensino
