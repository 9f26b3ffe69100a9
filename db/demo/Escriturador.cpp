/*
 * Each call copies the given entry, sets its account and one side of the amount, zeroes the other
 * side and passes the row to m_destino; partida always emits the debit row before the credit row.
 */
#include "db/demo/Escriturador.h"

namespace ensino::db::demo {

void Escriturador::debita(Lancamento lancamento, const QString &balco, qint64 valor)
{
    lancamento.balco = balco;
    lancamento.debito = valor;
    lancamento.credito = 0;
    m_destino(lancamento);
}

void Escriturador::credita(Lancamento lancamento, const QString &balco, qint64 valor)
{
    lancamento.balco = balco;
    lancamento.debito = 0;
    lancamento.credito = valor;
    m_destino(lancamento);
}

void Escriturador::partida(const Lancamento &lancamento, const QString &debito, const QString &credito, qint64 valor)
{
    debita(lancamento, debito, valor);
    credita(lancamento, credito, valor);
}

} // namespace ensino::db::demo
