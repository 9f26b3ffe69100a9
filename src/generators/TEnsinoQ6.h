#pragma once
#include "table/Valor.h"
// Quadro 6: application of the own resources (taxes and constitutional transfers) in basic
// education against the constitutional 25 %. Table A holds the revenue base, B the minimum, C the
// expenditure on early-childhood and primary education and the retention to FUNDEB, the
// deductions and the net application, each with its share of the base.
namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ6 {
public:
    static void GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    static void geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    // The unrounded updated forecast and collection of the own taxes and the federal and state
    // transfers, from table A of the same run: the bases of B and of C's percentages.
    static Valor PrevTotalProprios(Leitura &conexao, const ParametrosExecucao &p);
    static Valor ArrecTotalProprios(Leitura &conexao, const ParametrosExecucao &p);
};

} // namespace ensino
