#pragma once
// Quadro 3: budget expenditure on education (function 12) per subfunction, source group,
// earmarking and economic category: appropriations, commitment, liquidation and payment.
// Section 1 holds the typical subfunctions, section 2 the atypical ones.
#include "run/ParametrosExecucao.h"

#include <QString>
#include <array>

namespace ensino {

namespace fb {
class Conexao;
}
class TabelaLinhas;

class TEnsinoQ3 {
public:
    inline static ParametrosExecucao parametros;

    // QUADRO "3" (the statement's own run) leaves category 3.3.90.47.12 and the budget lines of
    // modalities 71, 73 and 74 out of the execution columns; the other statements pass "".
    static void GeraQuadro(fb::Conexao &Conexao, TabelaLinhas &CDS, const QString &QUADRO);

private:
    // WHERE texts of the five column queries: INICIAL, ATUALIZADO, EMPENHADO, LIQUIDADO, PAGO.
    using Fragmentos = std::array<QString, 5>;
    static void InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             fb::Conexao &conexao);
    static Fragmentos fragmentos(const QString &subfuncao);
};

} // namespace ensino
