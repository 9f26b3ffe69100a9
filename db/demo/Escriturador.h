#pragma once
// Books single debit or credit rows into the journal; each row takes the date, kind and
// classification of the entry it is given and the account and amount of the call.
#include "db/demo/Lancamento.h"

namespace ensino::db::demo {

class Escriturador {
public:
    explicit Escriturador(DestinoLancamento destino) : m_destino(std::move(destino)) {}

    void debita(Lancamento lancamento, const QString &balco, qint64 valor);
    void credita(Lancamento lancamento, const QString &balco, qint64 valor);
    // Debit on one account and credit on the other, both with the classification of `lancamento`.
    void partida(const Lancamento &lancamento, const QString &debito, const QString &credito, qint64 valor);

private:
    DestinoLancamento m_destino;
};

} // namespace ensino::db::demo
