#pragma once
// Quadro 3: budget expenditure on education (function 12) per subfunction, source group,
// earmarking and economic category: appropriations, commitment, liquidation and payment.
// Section 1 holds the typical subfunctions, section 2 the atypical ones.
#include <QString>
#include <array>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ3 {
public:
    // QUADRO "3" (the statement's own run) leaves category 3.3.90.47.12 and the budget lines of
    // modalities 71, 73 and 74 out of the execution columns; the other statements pass "".
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS, const QString &QUADRO);

private:
    // WHERE texts of the five column queries: INICIAL, ATUALIZADO, EMPENHADO, LIQUIDADO, PAGO.
    using Fragmentos = std::array<QString, 5>;
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds, const QString &exclusao);
    static void InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p);
    static Fragmentos fragmentos(const QString &subfuncao, const ParametrosExecucao &p, const QString &exclusao);
};

} // namespace ensino
