#pragma once
// Quadro 2: revenue earmarked for education per source group, earmarking and revenue code, in two
// sections (other earmarked revenue, FUNDEB), each with transfers and financial investments; and
// the two Union complements to FUNDEB (VAAF and VAAT).
#include "run/ParametrosExecucao.h"

#include <QString>

namespace ensino {

namespace fb {
class Conexao;
}
class TabelaLinhas;

class TEnsinoQ2 {
public:
    inline static ParametrosExecucao parametros;

    // The four lines of the statement. `tipo` is the forecast option of the run; no row depends on it.
    static void GeraQuadro(fb::Conexao &Conexao, TabelaLinhas &CDS, const QString &tipo);
    // Always two rows, QUADRO 3: SEQ 22 (VAAF) and SEQ 23 (VAAT).
    static void GeraQuadro2(fb::Conexao &Conexao, TabelaLinhas &CDS);

private:
    struct Fragmentos {
        QString prevInicial, prevAtual, acumulado, deducoes;
    };
    // Sections 1 and 2 build code rows from the four column queries; section 3 builds one total row
    // from the collection fragment.
    static void InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             fb::Conexao &conexao);
    static void insereTotal(int seq, const QString &titulo, const QString &where, TabelaLinhas &cds,
                            fb::Conexao &conexao);
    static Fragmentos fragmentos(int seq);
};

} // namespace ensino
