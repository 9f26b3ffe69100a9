/*
 * Places the shared printout parts on bands and returns the items that are filled later.
 * regiaoEntidade builds the header's entity items, which RegiaoEntidade::preenche fills from an
 * EntidadeImpressa. titulo, unidade, regra and rodape draw fixed parts. assinatura builds a hidden
 * region whose labels are filled later.
 */
#include "printouts/LayoutComum.h"

#include "printouts/EntidadeImpressa.h"
#include "report/Banda.h"
#include "report/ItemImagem.h"
#include "report/ItemRegiao.h"
#include "report/ItemRotulo.h"

namespace ensino {

namespace {
const Fonte kRoman8{QStringLiteral("Roman 20cpi"), 8};
const Fonte kDraft8{QStringLiteral("Draft 10cpi"), 8};
} // namespace

// The five items filled here must already exist, as regiaoEntidade makes them; ppPeriodo is left
// to the caller.
void RegiaoEntidade::preenche(const EntidadeImpressa &entidade) const
{
    nome->defineTexto(entidade.nome);
    endereco->defineTexto(entidade.endereco);
    cnpj->defineTexto(entidade.cnpj);
    exercicio->defineTexto(entidade.exercicio);
    logo->defineDados(entidade.logo);
}

namespace layout {

RegiaoEntidade regiaoEntidade(Banda &cab, const Margens &m, const QString &anexo, double topoAnexo)
{
    RegiaoEntidade r;
    // The texts start 20.5 right of the left edge, past the 18-wide logo.
    const double x = m.esquerda + 20.5;
    // A topoAnexo above 7.0 puts the annex label below the name line, so the name runs to the
    // right edge. With the default 3.7, the name stops 45 short to leave room for the 40-wide
    // annex label.
    const double fimNome = topoAnexo > 7.0 ? m.direita : m.direita - 45;
    r.logo = cab.imagem(QRectF(m.esquerda, 0.8, 18.0, 17.5));
    r.nome = cab.rotulo(QRectF(x, 1.5, fimNome - x, 5.5), {}, Fonte{QStringLiteral("Draft 10cpi"), 12, true});
    // The address always stops 45 short of the right edge, whatever topoAnexo is.
    r.endereco = cab.rotulo(QRectF(x, 8.7, m.direita - x - 45, 3.6), {}, kRoman8);
    r.cnpj = cab.rotulo(QRectF(x, 15.9, 36, 3.6), {}, kRoman8);
    // The tax number takes 36 from x. This caption starts at x + 37 and the year at x + 62.
    cab.rotulo(QRectF(x + 37, 15.9, 25, 3.6), QStringLiteral("Ensino Exercício:"), kRoman8);
    r.exercicio = cab.rotulo(QRectF(x + 62, 15.9, 12, 3.6), {}, kRoman8.comNegrito());
    r.ppPeriodo = cab.rotulo(QRectF(m.direita - 80, 15.9, 80, 4.2), {}, Fonte{QStringLiteral("Arial"), 9},
                             Alinhamento::Direita);
    cab.rotulo(QRectF(m.direita - 40, topoAnexo, 40, 3.6), anexo, Fonte{QStringLiteral("Courier New"), 8},
               Alinhamento::Direita);
    return r;
}

ItemRotulo *titulo(Banda &banda, double topo, const Margens &m, const QString &texto, double pontos, bool negrito,
                   bool italico)
{
    Fonte f{QStringLiteral("Arial"), pontos, negrito, italico};
    return banda.rotulo(QRectF(m.esquerda, topo, m.direita - m.esquerda, pontos * 0.45), texto, f, Alinhamento::Centro);
}

ItemRotulo *unidade(Banda &banda, double topo, double direita)
{
    return banda.rotulo(QRectF(direita - 25, topo, 25, 4.0), QStringLiteral("R$ 1"), Fonte{QStringLiteral("Arial"), 8},
                        Alinhamento::Direita);
}

void regra(Banda &banda, double topo, const Margens &m, double pontos)
{
    banda.linha(m.esquerda, topo, m.direita - m.esquerda, pontos);
}

ItemRotulo *rodape(Banda &rodape, const Margens &m, const QString &versao, double topoRegra)
{
    regra(rodape, topoRegra, m);
    // The version label stops 25 short of the right edge, while the page count takes the last 40.
    ItemRotulo *rotulo =
        rodape.rotulo(QRectF(m.esquerda, topoRegra + 1.0, m.direita - m.esquerda - 25, 3.6), versao, kRoman8);
    rodape.paginaDeTotal(QRectF(m.direita - 40, topoRegra + 1.0, 40, 3.6), kRoman8);
    return rotulo;
}

BlocoAssinatura assinatura(Banda &sumario, double esquerda, double topo, double largura)
{
    BlocoAssinatura b;
    b.regiao = sumario.regiao(QRectF(esquerda, topo, largura, 20.6));
    b.regiao->linha(3.4, 2.0, largura - 6.8, 1.5);
    b.nome = b.regiao->rotulo(QRectF(0, 3.2, largura, 3.6), {}, kDraft8, Alinhamento::Centro);
    b.cargo = b.regiao->rotulo(QRectF(0, 7.0, largura, 3.6), {}, kDraft8, Alinhamento::Centro);
    b.cpf = b.regiao->rotulo(QRectF(0, 10.8, largura, 3.6), {}, kDraft8, Alinhamento::Centro);
    // The block starts hidden, so it prints blank unless made visible later.
    b.regiao->defineVisivel(false);
    return b;
}

} // namespace layout
} // namespace ensino
