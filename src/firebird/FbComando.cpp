/*
 * Runs a statement prepared by Conexao::prepara with new parameters on each call. It uses the
 * connection's open transaction, or one made for this call alone.
 */
#include "firebird/FbComando.h"

#include "firebird/FbInterno.h"
#include "firebird/FbVigia.h"

using namespace Firebird;

namespace ensino::fb {

EstadoComando::~EstadoComando()
{
    // The prepared statement is released when its state goes with the Comando.
    liberaComando(comando);
}

Comando::Comando(std::unique_ptr<EstadoComando> estado) : m_estado(std::move(estado)) {}
Comando::Comando(Comando &&) noexcept = default;
Comando::~Comando() = default;

qint64 Comando::executa(const QVariantList &parametros)
{
    EstadoComando &e = *m_estado;
    EstadoConexao &c = *e.conexao;
    const ChamadaVigiada chamada(c);
    // propria is non-null only when no transaction is open. It is committed after a successful
    // execute and rolled back on any exception.
    ITransaction *propria = c.transacao ? nullptr : c.novaTransacao();
    ITransaction *t = c.transacao ? c.transacao : propria;
    try {
        e.entrada.preenche(c, t, parametros, e.sql);
        Status st;
        qint64 afetadas = 0;
        try {
            e.comando->execute(&st, t, e.entrada.meta, e.entrada.buffer.data(), nullptr, nullptr);
            afetadas = qint64(e.comando->getAffectedRecords(&st));
        } catch (const FbException &ex) {
            // lancaErro raises the program's error naming the SQL, and the outer catch then rolls
            // back the call's own transaction.
            lancaErro(ex, e.sql);
        }
        confirmaTransacao(propria);
        return afetadas;
    } catch (...) {
        desfazTransacao(propria);
        throw;
    }
}

} // namespace ensino::fb
