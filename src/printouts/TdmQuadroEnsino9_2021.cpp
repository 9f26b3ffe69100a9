/*
 * Lays out the education summary report on landscape pages. gera computes the revenue table once
 * and splits it by SEQ into two tables. Each table is printed by its own sub-report in the QUADRO
 * header, so the two halves sit side by side. The main body runs over cdsQ9B, grouped by QUADRO,
 * GRUPO and TITULO. Its group headings repeat on each new page and are marked as continuations.
 */
#include "printouts/TdmQuadroEnsino9_2021.h"

#include "generators/TEnsinoQ9.h"
#include "report/Contexto.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"
#include "report/ItemSubRelatorio.h"
#include "run/ParametrosExecucao.h"

namespace ensino {

namespace {
const Margens kMargens{18.8, 274.4};
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kPercentual = QStringLiteral("0.00 %");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kCaption = kTexto.comNegrito().comPontos(9);
} // namespace

TdmQuadroEnsino9_2021::TdmQuadroEnsino9_2021()
{
    montaLayout();
}

void TdmQuadroEnsino9_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    // A temporary table: only its two filtered copies are kept, the rows up to SEQ 21 for the left
    // half and the rest for the right.
    TabelaLinhas a;
    TEnsinoQ9::GeraQuadroA(leitura, p, a);
    TEnsinoQ9::GeraQuadroB(leitura, p, cdsQ9B);
    cdsQ9A1.recebe(a.copia(QStringLiteral(" (SEQ  <= 21) ")));
    cdsQ9A2.recebe(a.copia(QStringLiteral(" (SEQ  > 21) ")));
}

void TdmQuadroEnsino9_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ9B);

    montaCabecalho(kMargens, QStringLiteral("Anexo IX"), QStringLiteral("Quadro Resumo da Aplicação Em Educação"));

    // The revenues and minimums, in two halves of one table side by side.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    Banda &metades = quadro.cabecalho();
    metades.defineAltura(5.0);
    // Growth lets the band take the height of both sub-reports, which are placed only 1.0 high.
    metades.defineCresce(true);
    // Only the left half carries the report title.
    montaMetade(metades, 18.8, 125.7, cdsQ9A1, true);
    montaMetade(metades, 152.1, 132.6, cdsQ9A2, false);
    quadro.rodape().defineAltura(0);

    // The applications: a heading row per group and one line per row.
    Grupo &grupo = r.adicionaGrupo(QStringLiteral("GRUPO"));
    // The header reprints at the top of each new page, and the handler below then appends "
    // (continuação)" to the group name.
    grupo.defineRepeteCabecalho(true);
    Banda &cabGrupo = grupo.cabecalho();
    cabGrupo.defineAltura(5.3);
    // An empty label whose text is set at print time.
    ItemRotulo *nomeGrupo = cabGrupo.rotulo(QRectF(18.8, 0.8, 100.0, 4.0), {}, kCaption);
    cabGrupo.antesDeImprimir([nomeGrupo](const Contexto &c) {
        nomeGrupo->defineTexto(c.texto(QStringLiteral("GRUPO"))
                               + (c.continuacao() ? QStringLiteral(" (continuação)") : QString()));
    });
    const struct {
        const char *titulo;
        double fim;
    } colunas[] = {{"Empenhado", 150.0}, {"%", 170.7}, {"Liquidado", 201.6}, {"%", 222.3}, {"Pago", 253.5}, {"%", 274.4}};
    // Each heading is a 30-wide box, right-aligned to end at c.fim, which matches the end of its
    // detail column; for example, Empenhado ends at 150.0, like EMPENHADO at 119.6 + 30.4.
    for (const auto &c : colunas)
        cabGrupo.rotulo(QRectF(c.fim - 30.0, 0.8, 30.0, 4.0), QString::fromLatin1(c.titulo), kCaption, Alinhamento::Direita);
    // A thin rule across the margins, 274.4 − 18.8 = 255.6, closes each group.
    grupo.rodape().defineAltura(0.8);
    grupo.rodape().linha(kMargens.esquerda, 0.4, kMargens.direita - kMargens.esquerda);

    // Both bands are zero height: the TITULO group exists only so that rows sharing a TITULO are
    // kept together.
    Grupo &titulo = r.adicionaGrupo(QStringLiteral("TITULO"));
    titulo.defineManterJunto(true);
    titulo.cabecalho().defineAltura(0);
    titulo.rodape().defineAltura(0);

    Banda &det = r.detalhe();
    det.defineAltura(5.0);
    det.campo(QRectF(18.8, 0.7, 83.6, 3.6), QStringLiteral("TITULO"), kTexto);
    const struct {
        const char *campo;
        double esquerda, largura;
        bool percentual;
    } valores[] = {{"EMPENHADO", 119.6, 30.4, false}, {"EMPENHADO_PER", 150.5, 20.1, true},
                   {"LIQUIDADO", 171.2, 30.4, false}, {"LIQUIDADO_PER", 202.1, 20.1, true},
                   {"PAGO", 223.0, 30.4, false},      {"PAGO_PER", 254.3, 20.1, true}};
    for (const auto &v : valores)
        det.campo(QRectF(v.esquerda, 0.7, v.largura, 3.6), QString::fromLatin1(v.campo), kTexto, Alinhamento::Direita,
                  v.percentual ? kPercentual : kValor);

    r.rodapePagina().defineAltura(18.5);
    montaRodape(kMargens,
                QStringLiteral("Quadro Resumo da Aplicação Em Educação Receitas e Aplicações Mínimas  -  (Layout de acordo "
                               "com Quadro 9 - CORVEX"),
                6.9);
    r.sumario().defineAltura(73.6);
    montaAssinaturas(48.7, 42.1, 109.0, 176.5);
}

// A half of the revenues: its lines by section, with their amounts.
void TdmQuadroEnsino9_2021::montaMetade(Banda &banda, double esquerda, double largura, TabelaLinhas &tabela,
                                        bool comTitulo)
{
    // The sub-report sits at esquerda with a nominal height of 1.0, and its body runs over tabela.
    CorpoRelatorio &sub = banda.subRelatorio(QRectF(esquerda, 0, largura, 1.0))->corpo();
    sub.defineTabela(&tabela);
    Banda &titulo = sub.titulo();
    // Both halves get a 6.9 title band, left empty in the right half, so their first group headers
    // start at the same height.
    titulo.defineAltura(6.9);
    if (comTitulo) {
        // The title is 255.6 wide from the left half's edge, and 18.8 + 255.6 = 274.4 is the right
        // margin, so it is centred over both halves.
        titulo.rotulo(QRectF(0, 0.8, 255.6, 4.8), QStringLiteral("Receitas e Aplicações Mínimas"),
                      kTexto.comNegrito().comPontos(11), Alinhamento::Centro);
        titulo.linha(0, 6.2, 255.6);
    }
    Grupo &grupo = sub.adicionaGrupo(QStringLiteral("GRUPO"));
    Banda &cab = grupo.cabecalho();
    cab.defineAltura(5.0);
    // The left half's group captions are bold 9 pt; the right half's are bold 8 pt.
    cab.campo(QRectF(0, 0.6, 90.5, 4.0), QStringLiteral("GRUPO"), comTitulo ? kCaption : kTexto.comNegrito());
    cab.rotulo(QRectF(91.3, 0.6, 30.4, 4.0), QStringLiteral("Valor"), kCaption, Alinhamento::Direita);
    grupo.rodape().defineAltura(1.6);
    // The rule's length, 121.7, ends where the Valor column ends: 90.8 + 30.9.
    grupo.rodape().linha(0, 0.6, 121.7);

    Banda &det = sub.detalhe();
    det.defineAltura(3.4);
    det.campo(QRectF(0, 0, 90.2, 3.4), QStringLiteral("TITULO"), kTexto);
    det.campo(QRectF(90.8, 0, 30.9, 3.4), QStringLiteral("VALOR"), kTexto, Alinhamento::Direita, kValor);
}

} // namespace ensino
