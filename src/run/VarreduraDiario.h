#pragma once
// The yardstick of the benchmarks: one full scan of the journal, timed in the calling process, so
// that a statement's or a search's time can be told as a multiple of it on any machine.
namespace ensino {

namespace fb {
class Conexao;
}

struct Varredura {
    long long lancamentos = 0;
    double segundos = 0;
};

// Reads every journal row once (count and the two amount sums) and times it.
Varredura varreDiario(fb::Conexao &conexao);

} // namespace ensino
