#pragma once
// Quadro 8 (listed so): the summary. Table A sets the revenue bases beside the minimum
// applications the law requires (25 % of the tax revenue; 70 % and 90 % of FUNDEB; 60 % and 100 %
// of the FUNDEF balance; all of the earmarked resources), as formatted texts; table B the committed,
// liquidated and paid applications with their percentages, from Quadros 6, 5 and 5.1. Every figure
// is taken from the tables of those statements run with the same parameters.
namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ9 {
public:
    static void GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    static void geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
};

} // namespace ensino
