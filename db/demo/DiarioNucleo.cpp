/*
 * Books the core journal by running its six parts in a fixed order on one shared writer and random
 * stream. It also counts the core's rows with a dry run for a fixed year and seed.
 */
#include "db/demo/DiarioNucleo.h"

namespace ensino::db::demo {

void lancaNucleo(const DestinoLancamento &destino, int ano, quint64 semente, double fator)
{
    Escriturador e(destino);
    Sorteio sorteio(semente);
    ContextoNucleo c{e, sorteio, ano, fator};
    lancaAbertura(c);
    lancaOrcamento(c);
    lancaArrecadacao(c);
    lancaExecucaoDespesa(c);
    lancaTesouraria(c);
    lancaEncerramento(c);
}

qint64 linhasDoNucleo()
{
    qint64 n = 0;
    lancaNucleo([&n](const Lancamento &) { ++n; }, 2022, 1, 1.0);
    return n;
}

} // namespace ensino::db::demo
