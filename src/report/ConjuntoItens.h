#pragma once
// The items of a band or of a region, with the calls a layout uses to place them.
// Positions and sizes are in millimetres, line weights in points.
#include "report/Alinhamento.h"
#include "report/Bloco.h"
#include "report/EstadoItem.h"
#include "report/Fonte.h"

#include <QColor>
#include <QRectF>
#include <memory>
#include <vector>

namespace ensino {

class Contexto;
class Item;
class ItemCampo;
class ItemImagem;
class ItemLinha;
class ItemRegiao;
class ItemRetangulo;
class ItemRotulo;
class ItemSistema;
class ItemSoma;
class ItemSubRelatorio;

class ConjuntoItens {
public:
    ConjuntoItens();
    virtual ~ConjuntoItens();
    ConjuntoItens(const ConjuntoItens &) = delete;
    ConjuntoItens &operator=(const ConjuntoItens &) = delete;

    template <class T>
    T *adiciona(std::unique_ptr<T> item)
    {
        T *p = item.get();
        m_itens.push_back(std::move(item));
        return p;
    }

    ItemRotulo *rotulo(const QRectF &caixa, const QString &texto, const Fonte &fonte,
                       Alinhamento alinhamento = Alinhamento::Esquerda);
    ItemCampo *campo(const QRectF &caixa, const QString &campo, const Fonte &fonte,
                     Alinhamento alinhamento = Alinhamento::Esquerda, const QString &formato = {});
    // Sum over the group that breaks on `campoGrupo` (empty: the band's own group, or the whole
    // table outside the groups), computed ahead of the rows.
    ItemSoma *soma(const QRectF &caixa, const QString &campo, const Fonte &fonte,
                   Alinhamento alinhamento, const QString &formato, const QString &campoGrupo = {});
    // "Página n de m".
    ItemSistema *paginaDeTotal(const QRectF &caixa, const Fonte &fonte,
                               Alinhamento alinhamento = Alinhamento::Direita);
    ItemLinha *linha(double esquerda, double topo, double comprimento, double espessura = 0.75);
    ItemLinha *linhaVertical(double esquerda, double topo, double comprimento, double espessura = 0.75);
    ItemRetangulo *retangulo(const QRectF &caixa, const QColor &cor, double borda = 0);
    ItemImagem *imagem(const QRectF &caixa);
    ItemRegiao *regiao(const QRectF &caixa);
    // A sub-report over another table; the box gives its left edge, top and width.
    ItemSubRelatorio *subRelatorio(const QRectF &caixa);

    const std::vector<std::unique_ptr<Item>> &itens() const { return m_itens; }

    // Places the visible items for the current row. Items that take more height than their box
    // push down the items that start below that box; when `cresce`, the height grows by as
    // much as the lowest item moved past its box. With `recolheAte` (>= 0), the blank between what
    // prints above that position and what prints from it on, less `folga`, is the block's
    // collapsible room (Bloco::recolhivel), and so is the blank under the last primitive.
    Bloco monta(const Contexto &contexto, double altura, bool cresce, double recolheAte = -1, double folga = 0);

    void guardaItens(QVector<EstadoItem> &estados) const;
    void restauraItens(const QVector<EstadoItem> &estados, qsizetype &i);

private:
    std::vector<std::unique_ptr<Item>> m_itens;
};

} // namespace ensino
