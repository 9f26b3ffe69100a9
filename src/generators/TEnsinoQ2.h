#pragma once
// Quadro 2: revenue earmarked for education per source group, earmarking and revenue code, in two
// sections (other earmarked revenue, FUNDEB), each with transfers and financial investments; and
// the two Union complements to FUNDEB (VAAF and VAAT).
#include <QString>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ2 {
public:
    // The four lines of the statement. `tipo` is the forecast option of the run; no row depends on it.
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS, const QString &tipo);
    // Always two rows, QUADRO 3: SEQ 22 (VAAF) and SEQ 23 (VAAT).
    static void GeraQuadro2(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    struct Fragmentos {
        QString prevInicial, prevAtual, acumulado, deducoes;
    };
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void gera2(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    // Sections 1 and 2 build code rows from the four column queries.
    static void InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             Leitura &conexao, const ParametrosExecucao &p);
    // Section 3 builds one total row from the collection condition.
    static void insereTotal(int seq, const QString &titulo, const QString &where, TabelaLinhas &cds,
                            Leitura &conexao, const ParametrosExecucao &p);
    static Fragmentos fragmentos(int seq, const ParametrosExecucao &p);
};

} // namespace ensino
