#pragma once
// The core of the demo journal: the entries that give every line of every statement its figures
// (openings, budget, collections, deductions, budget execution, bank movement, transfers to
// education, closings). Their number does not depend on the seed, only their amounts and days.
#include "db/demo/Escriturador.h"
#include "db/demo/Sorteio.h"

namespace ensino::db::demo {

struct ContextoNucleo {
    Escriturador &e;
    Sorteio &sorteio;
    int ano;
    double fator; // share of the yearly amounts the core carries (the filler books the rest)
};

void lancaNucleo(const DestinoLancamento &destino, int ano, quint64 semente, double fator);
qint64 linhasDoNucleo();

// Parts of the core, in the order they are booked.
void lancaAbertura(ContextoNucleo &c);
void lancaOrcamento(ContextoNucleo &c);
void lancaArrecadacao(ContextoNucleo &c);
void lancaExecucaoDespesa(ContextoNucleo &c);
void lancaTesouraria(ContextoNucleo &c);
void lancaEncerramento(ContextoNucleo &c);

} // namespace ensino::db::demo
