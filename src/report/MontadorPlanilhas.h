#pragma once
// The sheets of a report: what its pages show, read band by band instead of page by page. One sheet
// per table the report prints, the report's own first, then each sub-report's in the order they
// first print; every sheet starts with the page header (entity, period, title) and a blank row. The
// texts are those the bands print (handlers run, hidden bands and items left out, repeated values
// suppressed as on the page); fields and sums hold their numbers, rounded as they print, amounts
// and percentages printed as texts hold theirs too. Lines, pictures, the page footer and "Página n de m" stay out.
//
// It runs the bands' handlers: the caller saves the report's state before and restores it after,
// as a preparation does (Relatorio::prepara).
#include "report/FolhaPlanilha.h"
#include "report/MedidorTexto.h"
#include "report/PecaPlanilha.h"

#include <QHash>
#include <vector>

namespace ensino {

class ArvoreGrupos;
class Banda;
class ConjuntoItens;
class Contexto;
class CorpoRelatorio;
class ItemSubRelatorio;
class Relatorio;

class MontadorPlanilhas {
public:
    explicit MontadorPlanilhas(Relatorio &relatorio);

    QVector<FolhaPlanilha> monta();

private:
    using Linhas = QVector<QVector<PecaPlanilha>>;
    struct Rascunho {
        QString tabela;
        Linhas linhas;
    };

    void percorre(CorpoRelatorio &corpo, double esquerda, int folha);
    void acrescentaBanda(Banda &banda, const Contexto &contexto, double esquerda, bool detalhe, int folha);
    void colhe(const ConjuntoItens &itens, const Contexto &contexto, double esquerda, double topo, bool detalhe,
               QVector<PecaPlanilha> &pecas);
    int folhaDe(ItemSubRelatorio *sub, const CorpoRelatorio &corpo);
    static Linhas emLinhas(QVector<PecaPlanilha> pecas);
    FolhaPlanilha fecha(const Rascunho &rascunho) const;

    Relatorio &m_relatorio;
    MedidorTexto m_medidor;
    Linhas m_cabecalho;
    std::vector<Rascunho> m_folhas;
    QHash<const ItemSubRelatorio *, int> m_folhaDoSub;
};

} // namespace ensino
