#pragma once
// Quadro 1: tax revenue and constitutional transfers (section A) and the deductions that form
// FUNDEB (section B), per revenue code, with group totals.
#include "run/ParametrosExecucao.h"

#include <QString>
#include <QStringList>

namespace ensino {

namespace fb {
class Conexao;
}
class TabelaLinhas;

class TEnsinoQ1 {
public:
    inline static ParametrosExecucao parametros;

    static void GeraQuadro(fb::Conexao &Conexao, TabelaLinhas &CDS);

private:
    struct Fragmentos {
        QString prevInicial, prevAtual, acumulado, deducoes; // empty: no such query
    };
    static void InsereLinhas(int quadro, int seq, const Fragmentos &f, TabelaLinhas &cds, fb::Conexao &conexao);
    static void cabecalho(int quadro, int seq, const QString &titulo, TabelaLinhas &cds);
    static Fragmentos fragmentos(int quadro, int seq, const QStringList &codigos);
};

} // namespace ensino
