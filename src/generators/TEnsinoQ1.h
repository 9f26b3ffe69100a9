#pragma once
// Quadro 1: tax revenue and constitutional transfers (section A) and the deductions that form
// FUNDEB (section B), per revenue code, with group totals.
#include <QString>
#include <QStringList>

namespace ensino {

class Leitura;
struct ParametrosExecucao;
class TabelaLinhas;

class TEnsinoQ1 {
public:
    static void GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS);

private:
    struct Fragmentos {
        QString prevInicial, prevAtual, acumulado, deducoes; // empty: no such query
    };
    static void gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds);
    static void InsereLinhas(int quadro, int seq, const Fragmentos &f, TabelaLinhas &cds, Leitura &conexao,
                             const ParametrosExecucao &p);
    static void cabecalho(int quadro, int seq, const QString &titulo, TabelaLinhas &cds);
    static Fragmentos fragmentos(int quadro, int seq, const QStringList &codigos, const ParametrosExecucao &p);
};

} // namespace ensino
