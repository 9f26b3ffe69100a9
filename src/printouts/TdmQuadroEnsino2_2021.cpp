/*
 * Builds the Quadro 2 module on two tables. cdsQ2 drives the main body, grouped by QUADRO, SEQ,
 * FONGRUPO, VINGRUPO and VINCODIGO. cdsFundeb feeds the complement sub-report placed in the
 * summary. gera fills cdsQ2 with the Quadro 2 option carried in p, then fills cdsFundeb. The
 * layout gives each section a heading chosen by its QUADRO value and a subtotal. Source and
 * application headers carry their sums over the detail rows, and the summary holds the grand
 * total, the complement and the signatures.
 */
#include "printouts/TdmQuadroEnsino2_2021.h"

#include "generators/TEnsinoQ2.h"
#include "report/Contexto.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"
#include "report/ItemSoma.h"
#include "report/ItemSubRelatorio.h"
#include "run/ParametrosExecucao.h"

#include <array>

namespace ensino {

namespace {
// The right margin is 270.2, giving 251.4 between the margins.
const Margens kMargens{18.8, 18.8 + 251.4};
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
// Field names, by the same index as kFimValores: 0 initial forecast, 1 updated forecast, 2
// collected.
const std::array<const char *, 3> kColunas = {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"};
// Right edges of the amount columns.
const std::array<double, 3> kFimValores = {210.9, 241.3, 269.1};
constexpr double kLarguraValor = 30.0;

// A box kLarguraValor wide ending at the column's right edge. Column 0 at top 0.3 spans 180.9 to
// 210.9.
QRectF caixaValor(int coluna, double topo, double altura)
{
    return QRectF(kFimValores[coluna] - kLarguraValor, topo, kLarguraValor, altura);
}

// The three amount sums of a band over its group (or the whole table outside the groups); returns
// the initial-forecast sum.
ItemSoma *somas(Banda &banda, double topo, double altura)
{
    // All three sums use the same font, alignment and format. The first is returned so a caller
    // can change the initial-forecast sum alone.
    std::array<ItemSoma *, 3> itens{};
    for (int i = 0; i < 3; ++i)
        itens[i] = banda.soma(caixaValor(i, topo, altura), QString::fromLatin1(kColunas[i]), kNegrito,
                              Alinhamento::Direita, kValor);
    return itens[0];
}
} // namespace

TdmQuadroEnsino2_2021::TdmQuadroEnsino2_2021()
{
    montaLayout();
}

void TdmQuadroEnsino2_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    // The two tables are filled in this order, within the same Leitura.
    TEnsinoQ2::GeraQuadro(leitura, p, cdsQ2, p.TIPOQ2);
    TEnsinoQ2::GeraQuadro2(leitura, p, cdsFundeb);
}

void TdmQuadroEnsino2_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ2);

    montaCabecalho(kMargens, QStringLiteral("Anexo II"), QStringLiteral("Relatório das Receitas Vinculadas de Educação"));

    // Section: column headings and the section title.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    quadro.defineRepeteCabecalho(true); // headings and section title on every page of the section
    Banda &colunas = quadro.cabecalho();
    colunas.defineAltura(14.6);
    colunas.rotulo(QRectF(19.6, 0.8, 13, 3.6), QStringLiteral("Fonte"), kNegrito);
    colunas.rotulo(QRectF(19.6, 4.3, 13, 3.6), QStringLiteral("Recurso"), kNegrito);
    colunas.rotulo(QRectF(33.1, 0.8, 11, 3.6), QStringLiteral("Cód."), kNegrito);
    colunas.rotulo(QRectF(33.1, 4.3, 11, 3.6), QStringLiteral("Aplic."), kNegrito);
    colunas.rotulo(QRectF(44.5, 2.5, 90, 3.6), QStringLiteral("Classificação Econômica da Receita"), kNegrito);
    // Each heading line is 30 wide and ends at the given right edge.
    const std::array<std::pair<double, std::pair<const char *, const char *>>, 3> cabecalhos = {
        {{208.8, {"Previsão Inicial", "do Exercício"}},
         {239.2, {"Previsão Atualizada", "do Exercício"}},
         {269.1, {"Arrecadação", "até o Período"}}}};
    for (const auto &[fim, textos] : cabecalhos) {
        colunas.rotulo(QRectF(fim - 30, 0.8, 30, 3.6), QString::fromUtf8(textos.first), kNegrito, Alinhamento::Direita);
        colunas.rotulo(QRectF(fim - 30, 4.3, 30, 3.6), QString::fromUtf8(textos.second), kNegrito, Alinhamento::Direita);
    }
    layout::regra(colunas, 8.4, kMargens);
    // The title spans the full width between the margins, 18.8 to 270.2. Its text is set per
    // section just below.
    m_titulo = colunas.rotulo(QRectF(kMargens.esquerda, 9.3, kMargens.direita - kMargens.esquerda, 4.0), QString(),
                              kTexto.comPontos(9).comNegrito(), Alinhamento::Centro);
    layout::regra(colunas, 13.9, kMargens);
    ItemRotulo *titulo = m_titulo;
    // The callback captures the item pointer, not this. A QUADRO value of "1" gives "RECEITAS
    // VINCULADAS (EXCETO FUNDEB)" and any other gives "FUNDEB". Repeated headings on later pages
    // add " (continuação)".
    colunas.antesDeImprimir([titulo](const Contexto &c) {
        titulo->defineTexto((c.valor(QStringLiteral("QUADRO")).toString() == QLatin1String("1")
                                 ? QStringLiteral("RECEITAS VINCULADAS (EXCETO FUNDEB)")
                                 : QStringLiteral("FUNDEB"))
                            + (c.continuacao() ? QStringLiteral(" (continuação)") : QString()));
    });
    Banda &subtotal = quadro.rodape();
    subtotal.defineAltura(4.0);
    subtotal.rotulo(QRectF(19.6, 0.2, 80, 3.6), QStringLiteral("SUBTOTAL DAS RECEITAS"), kNegrito);
    // The sums cover the rows of the current QUADRO section.
    somas(subtotal, 0.2, 3.6);

    // The lines of a section (transfers, financial investments) print nothing of their own, but a source
    // group present on both lines gets a header and sums on each.
    Grupo &linha = r.adicionaGrupo(QStringLiteral("SEQ"));
    linha.cabecalho().defineAltura(0);
    linha.rodape().defineAltura(0);

    // Source group, with its sums; the initial-forecast sum is left blank when it repeats the last one printed.
    Grupo &fonte = r.adicionaGrupo(QStringLiteral("FONGRUPO"));
    Banda &cabFonte = fonte.cabecalho();
    cabFonte.defineAltura(4.5);
    cabFonte.campo(QRectF(19.6, 0.4, 8.5, 3.6), QStringLiteral("FONGRUPO"), kNegrito);
    cabFonte.campo(QRectF(28.3, 0.4, 150.0, 3.6), QStringLiteral("FONGRUPODESC"), kNegrito);
    // Only the initial-forecast sum suppresses repeats; the updated and collected sums always
    // print.
    somas(cabFonte, 0.4, 3.6)->defineSuprimeRepetidos(true);
    fonte.rodape().defineAltura(0);

    // Prints nothing of its own; VINCODIGO groups nest inside each VINGRUPO value.
    Grupo &vinculo = r.adicionaGrupo(QStringLiteral("VINGRUPO"));
    vinculo.cabecalho().defineAltura(0);
    vinculo.rodape().defineAltura(0);

    Grupo &aplicacao = r.adicionaGrupo(QStringLiteral("VINCODIGO"));
    Banda &cabAplicacao = aplicacao.cabecalho();
    cabAplicacao.defineAltura(4.0);
    // Shows VINGRUPO beside VINCODIGO in the application header.
    cabAplicacao.campo(QRectF(28.3, 0.2, 8.0, 3.6), QStringLiteral("VINGRUPO"), kNegrito);
    cabAplicacao.campo(QRectF(36.8, 0.2, 8.5, 3.6), QStringLiteral("VINCODIGO"), kNegrito);
    cabAplicacao.campo(QRectF(46.0, 0.2, 132.0, 3.6), QStringLiteral("VINCODIGONOME"), kNegrito);
    somas(cabAplicacao, 0.2, 3.6);
    aplicacao.rodape().defineAltura(0);

    Banda &det = r.detalhe();
    det.defineAltura(4.2);
    // The detail codes start at the same lefts as the header codes: 28.3 for VINGRUPO and 36.8 for
    // VINCODIGO.
    det.campo(QRectF(21.2, 0.3, 7.0, 3.6), QStringLiteral("FONGRUPO"), kTexto);
    det.campo(QRectF(28.3, 0.3, 8.0, 3.6), QStringLiteral("VINGRUPO"), kTexto);
    det.campo(QRectF(36.8, 0.3, 8.5, 3.6), QStringLiteral("VINCODIGO"), kTexto);
    det.campo(QRectF(46.0, 0.3, 15.5, 3.6), QStringLiteral("CODRE"), kTexto);
    // A fixed hyphen between the revenue code CODRE and its name NOMRE.
    det.rotulo(QRectF(61.9, 0.3, 1.6, 3.6), QStringLiteral("-"), kTexto);
    det.campo(QRectF(63.5, 0.3, 116.7, 3.6), QStringLiteral("NOMRE"), kTexto);
    for (int i = 0; i < 3; ++i)
        det.campo(caixaValor(i, 0.3, 3.6), QString::fromLatin1(kColunas[i]), kTexto, Alinhamento::Direita, kValor);

    r.rodapePagina().defineAltura(17.7);
    montaRodape(kMargens, QStringLiteral("Receitas Vinculadas de Educação  -  (Layout de acordo com Quadro 2 - CORVEX"), 6.9);

    Banda &sumario = r.sumario();
    sumario.defineAltura(77.3);
    // The summary is set to grow because it holds the complement sub-report, whose rows depend on
    // cdsFundeb.
    sumario.defineCresce(true);
    layout::regra(sumario, 0.8, kMargens);
    // The summary stacks a rule at 0.8, the TOTAL row at 1.6 and the complement from 12.2 to 47.2.
    // The signatures start at 48.7.
    sumario.rotulo(QRectF(19.6, 1.6, 40, 3.6), QStringLiteral("TOTAL:"), kNegrito);
    somas(sumario, 1.6, 3.6);
    montaComplementacao(sumario);
    montaAssinaturas(48.7, 42.1, 109.0, 176.5);
}

// The Union complements to FUNDEB, detailing the FUNDEB section above.
void TdmQuadroEnsino2_2021::montaComplementacao(Banda &sumario)
{
    // The sub-report box runs from x 0 across kMargens.direita (270.2) and 35.0 high. Its body
    // reads cdsFundeb, not cdsQ2.
    CorpoRelatorio &sub = sumario.subRelatorio(QRectF(0, 12.2, kMargens.direita, 35.0))->corpo();
    sub.defineTabela(&cdsFundeb);

    Banda &titulo = sub.titulo();
    titulo.defineAltura(9.0);
    layout::regra(titulo, 0.5, kMargens);
    // Centred between the margins at 12 points bold, between rules at 0.5 and 8.2.
    titulo.rotulo(QRectF(kMargens.esquerda, 2.3, kMargens.direita - kMargens.esquerda, 5.4),
                  QStringLiteral("Receitas da Complementação do Fundeb (*)"), kTexto.comPontos(12).comNegrito(),
                  Alinhamento::Centro);
    layout::regra(titulo, 8.2, kMargens);

    Banda &det = sub.detalhe();
    det.defineAltura(5.0);
    det.campo(QRectF(22.5, 0.6, 150.0, 4.0), QStringLiteral("TITULO"), kTexto.comPontos(9).comNegrito());
    // Only the collected amount prints, in the third amount column, 239.1 to 269.1.
    det.campo(caixaValor(2, 0.8, 3.6), QStringLiteral("ACUMULADO"), kTexto, Alinhamento::Direita, kValor);

    Banda &nota = sub.sumario();
    nota.defineAltura(7.0);
    // The note sits in the sub-report's own summary, so it follows the complement rows.
    nota.rotulo(QRectF(22.5, 2.0, 200.0, 4.5),
                QStringLiteral("(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima."),
                kTexto.comPontos(10));
}

} // namespace ensino
