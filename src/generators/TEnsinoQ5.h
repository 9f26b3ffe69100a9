#pragma once
// Quadro 5: applications of the FUNDEB resources. Table A holds the fund's revenues and the
// minimum applications, B the retentions to the fund and the result received minus retained, C
// the expenses paid with the fund's resources (teaching staff and other), their deductions and
// the net expenses with their shares of the revenue, D and E the application of the Union's VAAT
// complement in capital expenses and in infant education. Every figure comes from the tables of
// Quadros 1, 2 and 3 run with the same parameters.
#include "table/Valor.h"

#include <QString>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ5 {
public:
    static void GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroD(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    static void GeraQuadroE(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);
    // The VAAT complement collected up to the period end, in the run's unit.
    static Valor ARRECADADO_VAAT(Leitura &Conexao, const ParametrosExecucao &p);

private:
    static void geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    // Tables D and E: one line of the Quadro 3 rows `filtro` admits, against the VAAT collected.
    static void geraVaat(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds, const QString &titulo,
                         const QString &filtro);
    // Table A's row 4 as stored (rounded): the updated forecast and the collection of the fund,
    // the bases of table C's percentages, taken from table A of the same run.
    static Valor PrevTotalFundeb(Leitura &conexao, const ParametrosExecucao &p);
    static Valor ArrecTotalFundeb(Leitura &conexao, const ParametrosExecucao &p);
};

} // namespace ensino
