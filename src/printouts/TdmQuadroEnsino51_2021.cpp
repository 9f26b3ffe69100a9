/*
 * Lays out a landscape report of earlier-year FUNDEF balances from three tables that gera fills in
 * turn, A, then B, then C. The QUADRO group header nests the table A sub-report and, below it, the
 * expense title and column headings. The summary nests the table C sub-report ahead of the
 * signatures. kColunas places each table B amount with its percentage, so the headings in
 * montaGrupos and the fields in montaDetalhe line up. GRUPO keeps each section together, and
 * SUBGRUPO prints a caption over a rule.
 */
#include "printouts/TdmQuadroEnsino51_2021.h"

#include "generators/TEnsinoQ51.h"
#include "printouts/BlocosAplicacao.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"
#include "report/ItemSubRelatorio.h"

namespace ensino {

namespace {
// These margins serve the page header, the footer and the full-width rule of the summary.
const Margens kMargens{5.3, 278.6};
const Margens kTabela{5.6, 278.9};            // rules of the expense heading block
const Margens kRecursos{5.6, 128.6};          // heavy rule under the resources' title
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kPercentual = QStringLiteral("0.00 %");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
const Fonte kTitulo = kTexto.comPontos(9).comNegrito();
// Line weight passed to layout::regra for emphasized rules; other calls omit it.
constexpr double kRegraGrossa = 1.5;
// Height of every text line in this report's tables.
constexpr double kLinha = 3.4;
constexpr double kLarguraCabecalho = 45.5;

// An amount column of table B with its percentage, under a two-line heading.
struct Coluna {
    const char *campo;
    double cabecalho, valor, percentual; // left edges
    const char *titulo, *subtitulo;
};
// Each percentage box ends where its heading ends. For example, 124.6 + 14.3 = 138.9 = 93.4 +
// 45.5, and likewise 263.0 + 14.3 = 231.8 + 45.5 for PAGO, whose value box starts 0.2 right of its
// heading.
const Coluna kColunas[] = {
    {"DOTACAO", 93.4, 93.4, 124.6, "Dotação Atualizada", "(para o Exercício)"},
    {"EMPENHADO", 139.4, 139.4, 170.7, "Despesa Empenhada", "(até o Período)"},
    {"LIQUIDADO", 185.5, 185.5, 216.7, "Despesa Liquidada", "(até o Período)"},
    {"PAGO", 231.8, 232.0, 263.0, "Despesa Paga", "(até o Período)"},
};
constexpr double kLarguraValor = 30.4;
constexpr double kLarguraPercentual = 14.3;

// The lines of tables A and C: caption and amount, bold.
void detalheValor(Banda &det)
{
    // Both sub-reports, A above and C in the summary, use this same line.
    det.defineAltura(kLinha);
    det.campo(QRectF(8.7, 0, 89.2, kLinha), QStringLiteral("TITULO"), kNegrito);
    det.campo(QRectF(100.3, 0, 24.3, kLinha), QStringLiteral("VALOR"), kNegrito, Alinhamento::Direita, kValor);
}
} // namespace

TdmQuadroEnsino51_2021::TdmQuadroEnsino51_2021()
{
    montaLayout();
}

void TdmQuadroEnsino51_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    TEnsinoQ51::GeraQuadroA(leitura, p, cdsQ51A);
    TEnsinoQ51::GeraQuadroB(leitura, p, cdsQ51B);
    TEnsinoQ51::GeraQuadroC(leitura, p, cdsQ51C);
}

void TdmQuadroEnsino51_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ51B);

    montaCabecalho(kMargens, QStringLiteral("Anexo V.1"), QStringLiteral("Aplicações com Recursos do FUNDEF"),
                   QStringLiteral("Saldo de Exercícios Anteriores"));

    montaGrupos();
    montaDetalhe();

    r.rodapePagina().defineAltura(17.7);
    montaRodape(kMargens,
                QStringLiteral("Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores  -  (Layout de acordo "
                               "com Quadro 5.1 - CORVEX"),
                6.9);
    montaSumario();
}

void TdmQuadroEnsino51_2021::montaGrupos()
{
    Relatorio &r = m_relatorio;

    // QUADRO (a single section): the resources of table A, then the headings of the expense lines.
    Banda &quadro = r.adicionaGrupo(QStringLiteral("QUADRO")).cabecalho();
    quadro.defineAltura(32.3);
    quadro.defineCresce(true);
    // The box spans x from 0, so the sub-report's bands use page coordinates, such as its caption
    // at 8.7; the header is set to grow with it.
    CorpoRelatorio &recursos = quadro.subRelatorio(QRectF(0, 1.6, kTabela.direita, 12.0))->corpo();
    recursos.defineTabela(&cdsQ51A);
    Banda &tituloRecursos = recursos.titulo();
    tituloRecursos.defineAltura(5.8);
    tituloRecursos.rotulo(QRectF(8.7, 0.5, 120.0, 4.0), QStringLiteral("RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS"),
                          kTitulo);
    // The heavy rule covers only 5.6 to 128.6, under the caption and the amount column that ends
    // at 124.6.
    layout::regra(tituloRecursos, 5.0, kRecursos, kRegraGrossa);
    detalheValor(recursos.detalhe());

    // Everything below starts under the sub-report's box, so it moves down with the sub-report.
    layout::regra(quadro, 14.2, kTabela);
    quadro.rotulo(QRectF(kTabela.esquerda, 14.8, kTabela.direita - kTabela.esquerda, 4.0),
                  QStringLiteral("DESPESAS COM RECURSOS DO FUNDEF"), kTitulo, Alinhamento::Centro);
    layout::regra(quadro, 19.3, kTabela, kRegraGrossa);
    for (const Coluna &c : kColunas) {
        quadro.rotulo(QRectF(c.cabecalho, 20.0, kLarguraCabecalho, kLinha), QString::fromUtf8(c.titulo), kNegrito,
                      Alinhamento::Centro);
        quadro.rotulo(QRectF(c.cabecalho, 23.4, kLarguraCabecalho, kLinha), QString::fromUtf8(c.subtitulo), kNegrito,
                      Alinhamento::Centro);
        // Draws a short rule under each two-line heading, above the Valor and % sub-headings.
        quadro.linha(c.cabecalho, 27.0, kLarguraCabecalho);
        quadro.rotulo(QRectF(c.valor, 27.4, kLarguraValor, kLinha), QStringLiteral("Valor"), kNegrito,
                      Alinhamento::Direita);
        quadro.rotulo(QRectF(c.percentual, 27.4, kLarguraPercentual, kLinha), QStringLiteral("%"), kNegrito,
                      Alinhamento::Direita);
    }
    // Draws a rule from the first amount column to 277.3, where the PAGO heading ends (231.8 +
    // 45.5).
    quadro.linha(93.4, 31.2, 277.3 - 93.4);
    // r.grupo(0) is the QUADRO group, the first one added above, so the helper receives that
    // group's continuation band.
    blocosAplicacao::continuacaoDespesas(r.grupo(0).continuacao(), QStringLiteral("DESPESAS COM RECURSOS DO FUNDEF"));

    // GRUPO: the section caption; a section is not split across pages.
    Grupo &grupo = r.adicionaGrupo(QStringLiteral("GRUPO"));
    grupo.defineManterJunto(true);
    Banda &cabGrupo = grupo.cabecalho();
    cabGrupo.defineAltura(6.6);
    cabGrupo.campo(QRectF(5.6, 1.0, 273.0, 4.0), QStringLiteral("GRUPO"), kTitulo, Alinhamento::Centro);
    layout::regra(cabGrupo, 5.6, {5.6, 278.6}, kRegraGrossa);

    // SUBGRUPO: the deductions' sub-sections; an empty one prints the rule alone.
    Banda &subgrupo = r.adicionaGrupo(QStringLiteral("SUBGRUPO")).cabecalho();
    subgrupo.defineAltura(4.2);
    subgrupo.campo(QRectF(5.6, 0.1, 87.3, 3.6), QStringLiteral("SUBGRUPO"), kTitulo, Alinhamento::Centro);
    layout::regra(subgrupo, 3.9, {5.6, 278.6});
}

void TdmQuadroEnsino51_2021::montaDetalhe()
{
    Banda &det = m_relatorio.detalhe();
    det.defineAltura(4.2);
    // The caption is centred in the first 87.0, ending left of the first amount column at 93.4.
    det.campo(QRectF(5.6, 0.4, 87.0, kLinha), QStringLiteral("TITULO"), kTexto, Alinhamento::Centro);
    for (const Coluna &c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        det.campo(QRectF(c.valor, 0.4, kLarguraValor, kLinha), campo, kTexto, Alinhamento::Direita, kValor);
        // Each amount field has a companion with the _PER suffix for its percentage, for example
        // DOTACAO and DOTACAO_PER.
        det.campo(QRectF(c.percentual, 0.4, kLarguraPercentual, kLinha), campo + QStringLiteral("_PER"), kTexto,
                  Alinhamento::Direita, kPercentual);
    }
}

// The pending balance of table C under the last line, then the signatures.
void TdmQuadroEnsino51_2021::montaSumario()
{
    Banda &sumario = m_relatorio.sumario();
    sumario.defineAltura(67.5);
    sumario.defineCresce(true);
    // This sub-report reads cdsQ51C, and the summary is set to grow so its rows fit above the
    // signatures.
    CorpoRelatorio &pendente = sumario.subRelatorio(QRectF(0, 0.8, kTabela.direita, 6.0))->corpo();
    pendente.defineTabela(&cdsQ51C);
    Banda &titulo = pendente.titulo();
    titulo.defineAltura(2.2);
    // A heavy rule covers the left half, followed by a normal rule across the full margins.
    layout::regra(titulo, 0.2, {5.3, 128.3}, kRegraGrossa);
    layout::regra(titulo, 1.4, kMargens);
    detalheValor(pendente.detalhe());
    montaAssinaturas(40.2, 42.1, 109.0, 176.5);
}

} // namespace ensino
