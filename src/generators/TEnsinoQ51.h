#pragma once
// Quadro 5.1: what remains of the FUNDEF resources of earlier years. Table A: the balance carried
// over, the year's financial income on it and their total to apply; table B: the year's budget
// execution with those resources (total, teaching staff, other), the deductions for retired staff
// and pensions and the net expenditure, each with its share of the total to apply; table C: the
// balance still pending.
//
// The total to apply (A) and the net committed amount (B) belong to the run: B and C take them
// from the run's reading, computing A (or B) first when the run has not done so yet.
#include "table/Valor.h"

#include <QString>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ51 {
public:
    // Rows 1 (balance carried over, booked up to 31 January), 2 (financial income) and 3 (total),
    // in ORDEM order.
    static void GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    // Expense lines 1 to 3, deductions 10 to 21 (11 and 21 twice) and net lines 30 to 32, in this
    // order.
    static void GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    // One row: the total to apply minus the net committed amount.
    static void GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

    // The run's total to apply: balance + income, unrounded (the denominator of table B's percentages).
    static Valor TotalAplicar(Leitura &Conexao, const ParametrosExecucao &p);

private:
    // The run's net committed amount: row 30 of table B, unrounded.
    static Valor LiquidoEmpenhado(Leitura &Conexao, const ParametrosExecucao &p);
    static void geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
};

} // namespace ensino
