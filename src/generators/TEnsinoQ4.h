#pragma once
// Quadro 4: financial movement of the education resources. Block 1 lists the cash, bank and
// investment accounts (sections 1 to 5), block 2 the resource-destination control accounts by
// source group, of the current year (section 6) and of earlier years (section 7). Every figure
// runs from the first entry of the year up to the period end.
#include "run/ParametrosExecucao.h"

#include <QString>

namespace ensino {

namespace fb {
class Conexao;
}
class TabelaLinhas;

class TEnsinoQ4 {
public:
    inline static ParametrosExecucao parametros;

    // Appends the rows of the seven sections (the caller empties the table first) and leaves the
    // table open in print order.
    static void GeraQuadro(fb::Conexao &Conexao, TabelaLinhas &CDS);

private:
    static void InsereLinhas(int quadro, int seq, const QString &grupo, const QString &titulo,
                             const QString &filtroAbertura, const QString &filtroMovimento, TabelaLinhas &cds,
                             fb::Conexao &conexao);
};

} // namespace ensino
