#pragma once
// Quadro 4: financial movement of the education resources. Block 1 lists the cash, bank and
// investment accounts (sections 1 to 5), block 2 the resource-destination control accounts by
// source group, of the current year (section 6) and of earlier years (section 7). Every figure
// runs from the first entry of the year up to the period end.
#include <QString>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ4 {
public:
    // Appends the rows of the seven sections (the caller empties the table first) and leaves the
    // table open in print order.
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void InsereLinhas(int quadro, int seq, const QString &grupo, const QString &titulo,
                             const QString &filtroAbertura, const QString &filtroMovimento, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p);
};

} // namespace ensino
