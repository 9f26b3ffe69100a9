#pragma once
// The education resources earmarked outside FUNDEB, per source group and earmarking: collected in
// the year up to the period end (from Quadro 2) and the balance of earlier years (from Quadro 4).
// No printout of its own: the summary (Quadro 8) adds up its two columns.
namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ7 {
public:
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
};

} // namespace ensino
