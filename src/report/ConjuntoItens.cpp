/*
 * Creates a band's or region's items through one factory call per item kind, each handing the new
 * item to adiciona so the set owns it and the caller gets a raw pointer for further setup. monta
 * lays out the visible items top to bottom for one row, shifts each one by the growth of the items
 * above it, and records the blank room that the resulting Bloco may later give up. guardaItens and
 * restauraItens walk the items in insertion order, so a restore must get the states saved by this
 * same set with the same item list.
 */
#include "report/ConjuntoItens.h"

#include "report/ItemCampo.h"
#include "report/ItemImagem.h"
#include "report/ItemLinha.h"
#include "report/ItemRegiao.h"
#include "report/ItemRetangulo.h"
#include "report/ItemRotulo.h"
#include "report/ItemSistema.h"
#include "report/ItemSoma.h"
#include "report/ItemSubRelatorio.h"

#include <algorithm>
#include <limits>

namespace ensino {

ConjuntoItens::ConjuntoItens() = default;
ConjuntoItens::~ConjuntoItens() = default;

ItemRotulo *ConjuntoItens::rotulo(const QRectF &caixa, const QString &texto, const Fonte &fonte,
                                  Alinhamento alinhamento)
{
    return adiciona(std::make_unique<ItemRotulo>(caixa, texto, fonte, alinhamento));
}

ItemCampo *ConjuntoItens::campo(const QRectF &caixa, const QString &campo, const Fonte &fonte,
                                Alinhamento alinhamento, const QString &formato)
{
    return adiciona(std::make_unique<ItemCampo>(caixa, campo, fonte, alinhamento, formato));
}

ItemSoma *ConjuntoItens::soma(const QRectF &caixa, const QString &campo, const Fonte &fonte,
                              Alinhamento alinhamento, const QString &formato, const QString &campoGrupo)
{
    return adiciona(std::make_unique<ItemSoma>(caixa, campo, fonte, alinhamento, formato, campoGrupo));
}

ItemSistema *ConjuntoItens::paginaDeTotal(const QRectF &caixa, const Fonte &fonte, Alinhamento alinhamento)
{
    return adiciona(std::make_unique<ItemSistema>(caixa, fonte, alinhamento));
}

ItemLinha *ConjuntoItens::linha(double esquerda, double topo, double comprimento, double espessura)
{
    // A horizontal line is a box of zero height spanning `comprimento`; linhaVertical uses a box
    // of zero width instead.
    return adiciona(std::make_unique<ItemLinha>(QRectF(esquerda, topo, comprimento, 0), espessura));
}

ItemLinha *ConjuntoItens::linhaVertical(double esquerda, double topo, double comprimento, double espessura)
{
    return adiciona(std::make_unique<ItemLinha>(QRectF(esquerda, topo, 0, comprimento), espessura));
}

ItemRetangulo *ConjuntoItens::retangulo(const QRectF &caixa, const QColor &cor, double borda)
{
    return adiciona(std::make_unique<ItemRetangulo>(caixa, cor, borda));
}

ItemImagem *ConjuntoItens::imagem(const QRectF &caixa)
{
    return adiciona(std::make_unique<ItemImagem>(caixa));
}

ItemRegiao *ConjuntoItens::regiao(const QRectF &caixa)
{
    return adiciona(std::make_unique<ItemRegiao>(caixa));
}

ItemSubRelatorio *ConjuntoItens::subRelatorio(const QRectF &caixa)
{
    return adiciona(std::make_unique<ItemSubRelatorio>(caixa));
}

Bloco ConjuntoItens::monta(const Contexto &contexto, double altura, bool cresce, double recolheAte, double folga)
{
    // Tolerance in mm: an item whose top lies within 0.01 of a pushing item's declared bottom
    // still counts as below it, so boxes that touch move together.
    constexpr double kFolga = 0.01;
    std::vector<Item *> visiveis;
    for (const auto &item : m_itens)
        if (item->visivel())
            visiveis.push_back(item.get());
    // Items are placed in order of declared top, and equal tops keep their insertion order, so a
    // growing item is met before the items that start below its box.
    std::stable_sort(visiveis.begin(), visiveis.end(),
                     [](const Item *a, const Item *b) { return a->caixa().top() < b->caixa().top(); });

    // A push: every later item whose top is at or below `fundoDeclarado` moves down by
    // `deslocamento`.
    struct Empurrao {
        double fundoDeclarado;
        double deslocamento;
    };
    std::vector<Empurrao> empurroes;
    Bloco bloco;
    double fundoDeclarado = 0;
    double fundoReal = 0;
    double fundoPrimitivas = 0;
    double fundoAcima = 0;                                       // of what prints above recolheAte
    double topoAbaixo = std::numeric_limits<double>::infinity(); // of what prints from it on
    for (Item *item : visiveis) {
        const QRectF &caixa = item->caixa();
        double deslocamento = 0;
        // An item takes the largest push among those whose declared bottom is at or above its top.
        // Pushes are not added, because each one already includes the shift its own item received.
        for (const Empurrao &e : empurroes)
            if (e.fundoDeclarado <= caixa.top() + kFolga)
                deslocamento = std::max(deslocamento, e.deslocamento);
        const Bloco gerado = item->gera(contexto);
        bloco.acrescenta(gerado, 0, deslocamento);
        for (const Primitiva &p : gerado.primitivas) {
            fundoPrimitivas = std::max(fundoPrimitivas, p.retangulo.bottom() + deslocamento);
            // The split against recolheAte only matters when it is >= 0; with -1, no declared top
            // is below it, so every primitive counts as printing below.
            if (caixa.top() < recolheAte)
                fundoAcima = std::max(fundoAcima, p.retangulo.bottom() + deslocamento);
            else
                topoAbaixo = std::min(topoAbaixo, p.retangulo.top() + deslocamento);
        }
        // An item takes at least its box height, even when it generates less.
        const double alturaItem = std::max(gerado.altura, caixa.height());
        fundoDeclarado = std::max(fundoDeclarado, caixa.bottom());
        fundoReal = std::max(fundoReal, caixa.top() + deslocamento + alturaItem);
        // A growing item pushes by its own shift plus its overflow: shifted 3 and grown from a 5
        // mm box to 9 mm, it pushes later items by 3 + 9 - 5 = 7. An item that was shifted but did
        // not grow passes its shift on, so the items under it keep their spacing.
        if (item->cresce() && alturaItem > caixa.height())
            empurroes.push_back({caixa.bottom(), deslocamento + alturaItem - caixa.height()});
        else if (deslocamento > 0)
            empurroes.push_back({caixa.bottom(), deslocamento});
    }
    // Only the amount by which the real bottom passes the declared bottom is added: a 20 mm band
    // whose items declare bottom 15 but reach 18 becomes 23 mm. Items that end above their boxes
    // never shrink it.
    bloco.altura = altura + (cresce ? std::max(0.0, fundoReal - fundoDeclarado) : 0.0);
    if (recolheAte >= 0) {
        // The lower part starts at the top of its first primitive, or at the band's bottom when
        // nothing prints there. The gap above it, less folga, is collapsible: lower part at 40,
        // upper part reaching 30 and folga 4 give 6 mm.
        bloco.fimRecolhivel = std::min(topoAbaixo, bloco.altura);
        bloco.recolhivel = std::max(0.0, bloco.fimRecolhivel - fundoAcima - folga);
        bloco.sobra = std::max(0.0, bloco.altura - fundoPrimitivas);
    }
    return bloco;
}

void ConjuntoItens::guardaItens(QVector<EstadoItem> &estados) const
{
    // States are appended in item order; restauraItens reads them back in the same order,
    // advancing `i`.
    for (const auto &item : m_itens)
        item->guardaEstado(estados);
}

void ConjuntoItens::restauraItens(const QVector<EstadoItem> &estados, qsizetype &i)
{
    for (const auto &item : m_itens)
        item->restauraEstado(estados, i);
}

} // namespace ensino
