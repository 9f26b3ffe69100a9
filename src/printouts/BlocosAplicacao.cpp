/*
 * Builds the header blocks of the statements of applications on report bands. receitas and colunas
 * each place a sub-report bound to a line table and grouped on GRUPO, with a group header and a
 * detail band. despesas and continuacaoDespesas draw the expenses caption and hand the amount
 * headings to colunasAplicacao::cabecalho.
 */
#include "printouts/BlocosAplicacao.h"

#include "printouts/ColunasAplicacao.h"
#include "printouts/LayoutComum.h"
#include "report/CorpoRelatorio.h"
#include "report/ItemSubRelatorio.h"
#include "table/TabelaLinhas.h"

namespace ensino::blocosAplicacao {

namespace {
// Edges of the expenses block's rules, from 5.3 to 278.6 mm.
const Margens kMargens{5.3, 278.6};
// Table B always uses this fixed amount format, while table A takes its format from the caller.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
const Fonte kCaption = kNegrito.comPontos(9);
} // namespace

const double kGrossa = 1.5;

// The caption box runs from 0.5 to 4.5, and the heavy rule sits just below it at 4.9.
void tituloDeGrupo(Banda &banda, double esquerda, double direita, const Fonte &fonte)
{
    banda.campo(QRectF(esquerda, 0.5, direita - esquerda, 4.0), QStringLiteral("GRUPO"), fonte, Alinhamento::Centro);
    banda.linha(esquerda, 4.9, direita - esquerda, kGrossa);
}

BlocoReceitas receitas(Banda &banda, const TabelaLinhas &tabela, const QString &formato)
{
    // The sub-report sits 1.6 below the band's top, at the band's left edge, and is 139.7 wide.
    CorpoRelatorio &sub = banda.subRelatorio(QRectF(0, 1.6, 139.7, 1.0))->corpo();
    sub.defineTabela(&tabela);
    Grupo &grupo = sub.adicionaGrupo(QStringLiteral("GRUPO"));
    Banda &cab = grupo.cabecalho();
    cab.defineAltura(12.4);
    tituloDeGrupo(cab, 8.7, 125.4, kCaption);
    // The initializers follow BlocoReceitas's member order: body, group, the three captions, then
    // the rule. The rule runs from 69.1 to 125.7, which makes it 56.6 long.
    BlocoReceitas b{sub,
                    grupo,
                    cab.rotulo(QRectF(57.1, 5.6, 40.0, 3.4), QStringLiteral("Previsão Atualizada"), kNegrito,
                               Alinhamento::Direita),
                    cab.rotulo(QRectF(99.6, 5.6, 25.0, 3.4), QStringLiteral("Arrecadação"), kNegrito,
                               Alinhamento::Direita),
                    cab.rotulo(QRectF(99.6, 8.6, 25.0, 3.4), QStringLiteral("até o Período"), kNegrito,
                               Alinhamento::Direita),
                    cab.linha(69.1, 12.1, 125.7 - 69.1)};

    Banda &det = sub.detalhe();
    det.defineAltura(3.4);
    det.campo(QRectF(8.5, 0, 61.1, 3.4), QStringLiteral("TITULO"), kTexto);
    // Both amounts use the caller's formato, unlike table B's fixed kValor.
    det.campo(QRectF(70.4, 0, 26.7, 3.4), QStringLiteral("VALOR1"), kTexto, Alinhamento::Direita, formato);
    det.campo(QRectF(97.9, 0, 26.7, 3.4), QStringLiteral("VALOR2"), kTexto, Alinhamento::Direita, formato);
    return b;
}

CorpoRelatorio &colunas(Banda &banda, const TabelaLinhas &tabela)
{
    // It starts at 151.9 and is 126.7 wide, so it ends at 278.6, the same right edge as kMargens.
    CorpoRelatorio &sub = banda.subRelatorio(QRectF(151.9, 1.6, 126.7, 1.0))->corpo();
    sub.defineTabela(&tabela);
    // This is the body's only group. Only its header is set here, so no footer is built for it.
    Banda &cab = sub.adicionaGrupo(QStringLiteral("GRUPO")).cabecalho();
    cab.defineAltura(5.6);
    tituloDeGrupo(cab, 8.7, 109.3, kCaption);

    Banda &det = sub.detalhe();
    det.defineAltura(8.5);
    det.campo(QRectF(7.9, 0.4, 47.4, 3.6), QStringLiteral("COLUNA1"), kNegrito, Alinhamento::Direita);
    det.campo(QRectF(61.1, 0.4, 47.4, 3.6), QStringLiteral("COLUNA2"), kNegrito, Alinhamento::Direita);
    det.campo(QRectF(7.9, 4.2, 47.4, 3.6), QStringLiteral("VALOR1"), kTexto, Alinhamento::Direita, kValor);
    det.campo(QRectF(61.1, 4.2, 47.4, 3.6), QStringLiteral("VALOR2"), kTexto, Alinhamento::Direita, kValor);
    return sub;
}

double despesas(Banda &banda, double topo, const QString &titulo)
{
    layout::regra(banda, topo, kMargens);
    banda.rotulo(QRectF(5.6, topo + 0.8, 278.9 - 5.6, 4.0), titulo, kCaption, Alinhamento::Centro);
    banda.linha(kMargens.esquerda, topo + 5.2, kMargens.direita - kMargens.esquerda, kGrossa);
    // The end is topo + 6.0 plus the heading height. colunasAplicacao::cabecalho returns 12.6, so
    // a topo of 0.5 ends at 19.1.
    return topo + 6.0 + colunasAplicacao::cabecalho(banda, topo + 6.0, true, kNegrito);
}

void continuacaoDespesas(Banda &banda, const QString &titulo)
{
    // The band height is the block's end plus 0.5: 19.1 + 0.5 = 19.6 mm.
    banda.defineAltura(despesas(banda, 0.5, titulo + QStringLiteral(" (continuação)")) + 0.5);
}

} // namespace ensino::blocosAplicacao
