/*
 * Lays out a landscape report of education expenditure over the single table cdsQ3, which gera
 * fills through TEnsinoQ3::GeraQuadro. The constructor builds the whole layout once. It creates a
 * page header with two-line column headings and five nested groups: QUADRO, SUBFUNCAO, FONGRUPO,
 * VINGRUPO and VINCODIGO. Four of these groups print sums of the five amount columns above their
 * rows. A grey-striped detail line, a page footer and a summary with grand totals and signatures
 * complete it. The table kColunas places every amount, so headings, sums and detail amounts always
 * share the same boxes.
 */
#include "printouts/TdmQuadroEnsino3_2021.h"

#include "generators/TEnsinoQ3.h"
#include "report/Contexto.h"
#include "report/ItemRetangulo.h"
#include "report/ItemRotulo.h"

#include <QColor>
#include <array>

namespace ensino {

namespace {
// The right edge is written as left edge plus usable width, 5.3 + 273.3 = 278.6, the same width
// the detail's grey rectangle spans.
const Margens kMargens{5.3, 5.3 + 273.3};
// Every amount uses this pattern: thousands separator, two decimals and a leading minus for
// negatives.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
// Every amount box has this width and ends at its column's fim, so columns are placed by their
// right edge.
constexpr double kLarguraValor = 20.3;

// Describes one amount column: the table field it reads, the box's right edge, and the two heading
// lines printed over it.
struct ColunaValor {
    const char *campo;
    double fim;
    const char *cima;
    const char *baixo;
};
// Order here is left-to-right on the page, and each fim exceeds the previous one by more than
// kLarguraValor, so boxes never overlap. For example, the ATUALIZADO box starts at 212.1 - 20.3 =
// 191.8, past INICIAL's end at 190.7.
const std::array<ColunaValor, 5> kColunas = {{{"INICIAL", 190.7, "Dotação", "Inicial"},
                                              {"ATUALIZADO", 212.1, "Dotação", "Atualizada"},
                                              {"EMPENHADO", 233.6, "Despesa", "Empenhada"},
                                              {"LIQUIDADO", 255.8, "Despesa", "Liquidada"},
                                              {"PAGO", 277.5, "Despesa", "Paga"}}};

// Returns a right-edge-anchored box one text line (3.6) high; for INICIAL it spans 170.4 to 190.7.
QRectF caixaValor(const ColunaValor &c, double topo)
{
    return QRectF(c.fim - kLarguraValor, topo, kLarguraValor, 3.6);
}

// The five amounts of a group header, summed over the group ahead of its rows.
void somas(Banda &banda, double topo)
{
    // Field names are plain ASCII and decoded as Latin-1, while headings with accents go through
    // fromUtf8.
    for (const ColunaValor &c : kColunas)
        banda.soma(caixaValor(c, topo), QString::fromLatin1(c.campo), kNegrito, Alinhamento::Direita, kValor);
}
} // namespace

TdmQuadroEnsino3_2021::TdmQuadroEnsino3_2021()
{
    // The layout is built once per instance, so gera only has to fill cdsQ3 before printing.
    montaLayout();
}

void TdmQuadroEnsino3_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    // Fills cdsQ3, passing "3" as the generator's last argument; the bands below read its fields
    // by name.
    TEnsinoQ3::GeraQuadro(leitura, p, cdsQ3, QStringLiteral("3"));
}

void TdmQuadroEnsino3_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ3);

    // Page header: entity, titles and the column headings, so that they repeat on every page.
    Banda &cab = r.cabecalhoPagina();
    // The column headings stack from the y that montaCabecalho returns, so taller titles push them
    // down instead of overlapping them.
    const double cima = montaCabecalho(kMargens, QStringLiteral("Anexo III"), QStringLiteral("Despesas com Educação"),
                                       QStringLiteral("Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e "
                                                      "FUNDEB do Exercício e de Exercícios Anteriores"));
    const double baixo = cima + 3.6;
    // Função has only a lower line, so it sits level with the second word of two-line headings
    // such as Sub/Função.
    cab.rotulo(QRectF(5.3, baixo, 11, 3.6), QStringLiteral("Função"), kNegrito);
    cab.rotulo(QRectF(16.9, cima, 11, 3.6), QStringLiteral("Sub"), kNegrito);
    cab.rotulo(QRectF(16.9, baixo, 11, 3.6), QStringLiteral("Função"), kNegrito);
    cab.rotulo(QRectF(28.3, cima, 13, 3.6), QStringLiteral("Fonte"), kNegrito);
    cab.rotulo(QRectF(28.3, baixo, 13, 3.6), QStringLiteral("Recurso"), kNegrito);
    cab.rotulo(QRectF(42.1, cima, 12, 3.6), QStringLiteral("Aplic."), kNegrito);
    cab.rotulo(QRectF(42.1, baixo, 12, 3.6), QStringLiteral("Cód."), kNegrito);
    cab.rotulo(QRectF(62.4, baixo, 60, 3.6), QStringLiteral("Classificação Econômica"), kNegrito);
    for (const ColunaValor &c : kColunas) {
        cab.rotulo(caixaValor(c, cima), QString::fromUtf8(c.cima), kNegrito, Alinhamento::Direita);
        cab.rotulo(caixaValor(c, baixo), QString::fromUtf8(c.baixo), kNegrito, Alinhamento::Direita);
    }
    // The rule falls 0.7 below the second heading line (3.6 tall), and the band ends 1.4 under the
    // rule.
    layout::regra(cab, baixo + 4.3, kMargens);
    cab.defineAltura(baixo + 5.7);

    // Groups: section (new page), subfunction, source group, earmarking; sums printed above the rows.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    quadro.defineNovaPagina(true);
    quadro.cabecalho().defineAltura(4.8);
    quadro.cabecalho().campo(QRectF(5.3, 0.6, 163.2, 3.6), QStringLiteral("TITULO"), kNegrito);
    // The sums share the title's top, so they print on the same line as the section title.
    somas(quadro.cabecalho(), 0.6);
    // On the section's following pages, its title again, without the sums printed on its first page.
    Banda &continuacao = quadro.continuacao();
    continuacao.defineAltura(4.8);
    // The label starts empty because its text changes with each section; the handler below fills
    // it on every print.
    ItemRotulo *tituloContinuacao = continuacao.rotulo(QRectF(5.3, 0.6, 163.2, 3.6), {}, kNegrito);
    continuacao.antesDeImprimir([tituloContinuacao](const Contexto &c) {
        tituloContinuacao->defineTexto(c.texto(QStringLiteral("TITULO")) + QStringLiteral(" (continuação)"));
    });

    Banda &subfuncao = r.adicionaGrupo(QStringLiteral("SUBFUNCAO")).cabecalho();
    subfuncao.defineAltura(3.7);
    subfuncao.campo(QRectF(12.4, 0.05, 8.5, 3.6), QStringLiteral("SUBFUNCAO"), kNegrito);
    subfuncao.campo(QRectF(21.2, 0.05, 147.0, 3.6), QStringLiteral("FUNCAONOME"), kNegrito);
    somas(subfuncao, 0.05);

    Banda &fonte = r.adicionaGrupo(QStringLiteral("FONGRUPO")).cabecalho();
    fonte.defineAltura(4.5);
    fonte.campo(QRectF(20.6, 0.45, 7.5, 3.6), QStringLiteral("FONGRUPO"), kNegrito);
    fonte.campo(QRectF(28.3, 0.45, 140.0, 3.6), QStringLiteral("FONGRUPODESC"), kNegrito);
    somas(fonte, 0.45);

    // This level gets no band set up here; its code prints beside VINCODIGO in the next header.
    r.adicionaGrupo(QStringLiteral("VINGRUPO"));

    Banda &vinculo = r.adicionaGrupo(QStringLiteral("VINCODIGO")).cabecalho();
    vinculo.defineAltura(3.7);
    vinculo.campo(QRectF(28.3, 0.05, 8.3, 3.6), QStringLiteral("VINGRUPO"), kNegrito);
    vinculo.campo(QRectF(36.8, 0.05, 8.5, 3.6), QStringLiteral("VINCODIGO"), kNegrito);
    vinculo.campo(QRectF(45.5, 0.05, 123.0, 3.6), QStringLiteral("VINCODIGONOME"), kNegrito);
    somas(vinculo, 0.05);

    // Detail: one line per category over a grey band that every line switches (zebra). The band's
    // visible flag is the whole state, so a preparation restored by the engine restarts it.
    Banda &det = r.detalhe();
    det.defineAltura(4.5);
    // The rectangle spans the full usable width, 5.3 to 278.6, behind the line's fields.
    ItemRetangulo *zebra = det.retangulo(QRectF(5.3, 0, 273.3, 4.5), QColor(0xE9, 0xE9, 0xE9));
    det.campo(QRectF(5.3, 0.45, 7.0, 3.6), QStringLiteral("FUNCAO"), kTexto);
    det.campo(QRectF(12.4, 0.45, 8.0, 3.6), QStringLiteral("SUBFUNCAO"), kTexto);
    det.campo(QRectF(20.6, 0.45, 7.5, 3.6), QStringLiteral("FONGRUPO"), kTexto);
    det.campo(QRectF(28.3, 0.45, 8.3, 3.6), QStringLiteral("VINGRUPO"), kTexto);
    det.campo(QRectF(36.8, 0.45, 8.5, 3.6), QStringLiteral("VINCODIGO"), kTexto);
    det.campo(QRectF(46.0, 0.45, 18.3, 3.6), QStringLiteral("CATEC"), kTexto);
    // Prints a fixed dash between the category code (CATEC) and its name.
    det.rotulo(QRectF(64.3, 0.45, 1.6, 3.6), QStringLiteral("-"), kTexto);
    det.campo(QRectF(65.9, 0.45, 103.5, 3.6), QStringLiteral("NOME"), kTexto);
    for (const ColunaValor &c : kColunas)
        det.campo(caixaValor(c, 0.45), QString::fromLatin1(c.campo), kTexto, Alinhamento::Direita, kValor);
    det.antesDeImprimir([zebra](const Contexto &) { zebra->defineVisivel(!zebra->visivel()); });

    r.rodapePagina().defineAltura(17.7);
    montaRodape(kMargens, QStringLiteral("Despesas com Educação  -  (Layout de acordo com Quadro 3 - CORVEX"), 6.9);

    Banda &sumario = r.sumario();
    sumario.defineAltura(80.2);
    layout::regra(sumario, 0.5, kMargens);
    sumario.rotulo(QRectF(5.3, 1.3, 30, 3.6), QStringLiteral("TOTAL:"), kNegrito);
    // Applies the same five sums at report level, giving the totals over all rows on the TOTAL
    // line.
    somas(sumario, 1.3);
    montaAssinaturas(48.7, 42.1, 109.0, 176.5);
}

} // namespace ensino
