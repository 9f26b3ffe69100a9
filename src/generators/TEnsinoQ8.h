#pragma once
// Quadro 7 (listed so): the estimated ten-day transfer to education against 25 % of the tax
// revenue collected up to the period end, in four text lines: the revenue, the transfers, their
// percentage and the verdict.
namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ8 {
public:
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
};

} // namespace ensino
