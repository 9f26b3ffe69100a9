/*
 * Lays out the own-resources education report on landscape pages and fills its three tables. The
 * main body runs over table C, grouped by QUADRO, GRUPO and SUBGRUPO. The QUADRO header holds
 * table A's revenues and table B's 25 % minimum as blocks above the expense columns. Print-time
 * handlers on the group, subgroup, detail and subtotal bands read the current row's trimmed GRUPO
 * and SUBGRUPO texts to hide bands or appropriation columns. The layout is built once in the
 * constructor; gera only refills the tables.
 */
#include "printouts/TdmQuadroEnsino6_2021.h"

#include "generators/TEnsinoQ6.h"
#include "printouts/BlocosAplicacao.h"
#include "printouts/ColunasAplicacao.h"
#include "report/Contexto.h"
#include "report/ItemSoma.h"
#include "run/ParametrosExecucao.h"

#include <QList>

namespace ensino {

namespace {
const Margens kMargens{5.3, 278.6};
// Patterns in positive;negative form: kSemSinal repeats the positive pattern for negatives, so a
// negative amount prints without a minus sign.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kSemSinal = QStringLiteral("#,0.00;#,0.00");
const QString kPercentual = QStringLiteral("0.00 %");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
const Fonte kGrupo = kNegrito.comPontos(9);

// True for the two captions whose section shows no appropriation; the text is trimmed first so
// padded values still match.
bool grupoSemDotacao(const Contexto &c)
{
    const QString grupo = c.texto(QStringLiteral("GRUPO")).trimmed();
    return grupo == QStringLiteral("DEDUÇÕES") || grupo == QStringLiteral("DESPESAS LÍQUIDAS");
}

// The eight sums of a group's header, ahead of its rows; returns the two of the appropriation.
QList<Item *> somas(Banda &banda, double topo)
{
    const struct {
        const char *campo;
        double esquerda, largura;
        bool percentual;
    } colunas[] = {{"DOTACAO", 93.4, 30.4, false},   {"DOTACAO_PER", 125.4, 13.5, true},
                   {"EMPENHADO", 139.4, 30.4, false}, {"EMPENHADO_PER", 171.5, 13.5, true},
                   {"LIQUIDADO", 185.5, 30.4, false}, {"LIQUIDADO_PER", 217.5, 13.5, true},
                   {"PAGO", 232.0, 30.4, false},      {"PAGO_PER", 263.8, 13.5, true}};
    QList<Item *> dotacao;
    for (const auto &c : colunas) {
        // Each sum is 3.6 high at topo; the _PER columns are 13.5 wide and use the percentage
        // pattern, the others are 30.4 wide and use the signed amount pattern.
        Item *soma = banda.soma(QRectF(c.esquerda, topo, c.largura, 3.6), QString::fromLatin1(c.campo), kNegrito,
                                Alinhamento::Direita, c.percentual ? kPercentual : kValor);
        // Only DOTACAO and DOTACAO_PER match this prefix, so the returned list holds exactly two
        // items: the amount and its percentage.
        if (QByteArray(c.campo).startsWith("DOTACAO"))
            dotacao << soma;
    }
    return dotacao;
}
} // namespace

TdmQuadroEnsino6_2021::TdmQuadroEnsino6_2021()
{
    montaLayout();
}

void TdmQuadroEnsino6_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    // Each generator fills its own table; C drives the main body, while A and B are read by the
    // blocks built in the QUADRO header.
    TEnsinoQ6::GeraQuadroA(leitura, p, cdsQ6A);
    TEnsinoQ6::GeraQuadroB(leitura, p, cdsQ6B);
    TEnsinoQ6::GeraQuadroC(leitura, p, cdsQ6C);
}

void TdmQuadroEnsino6_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ6C);

    montaCabecalho(kMargens, QStringLiteral("Anexo VI"), QStringLiteral("Aplicação dos Recursos Próprios em Ensino"));

    // The section's header: the revenue base (table A) beside the 25 % minimum (table B), then the
    // expense columns below the taller of the two.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    Banda &blocos = quadro.cabecalho();
    // Growth lets the header take the height of the revenue and minimum blocks, which depend on
    // their tables' rows.
    blocos.defineCresce(true);
    montaReceitas(blocos);
    CorpoRelatorio &minimo = blocosAplicacao::colunas(blocos, cdsQ6B);
    // The 25 % total is the footer of the first group of table B's block.
    Banda &total25 = minimo.grupo(0).rodape();
    total25.defineAltura(4.5);
    total25.rotulo(QRectF(7.9, 0.4, 60.0, 4.0), QStringLiteral("TOTAL (25%)"), kGrupo);
    // The header's height is the value blocosAplicacao::despesas returns for expense headings
    // placed from 3.0.
    blocos.defineAltura(blocosAplicacao::despesas(blocos, 3.0, QStringLiteral("DESPESAS PRÓPRIAS EM EDUCAÇÃO")));
    // A zero-height footer, so the QUADRO group closes without adding space.
    quadro.rodape().defineAltura(0);
    blocosAplicacao::continuacaoDespesas(quadro.continuacao(), QStringLiteral("DESPESAS PRÓPRIAS EM EDUCAÇÃO"));

    // Section: caption and its total line; no appropriation in the deductions and the net application.
    Grupo &grupo = r.adicionaGrupo(QStringLiteral("GRUPO"));
    grupo.defineManterJunto(true);
    Banda &cabGrupo = grupo.cabecalho();
    cabGrupo.defineAltura(9.3);
    // A thick rule across the full width between the margins: 278.6 − 5.3 = 273.3.
    cabGrupo.linha(kMargens.esquerda, 0.2, kMargens.direita - kMargens.esquerda, blocosAplicacao::kGrossa);
    cabGrupo.campo(QRectF(5.6, 0.9, 273.0, 4.0), QStringLiteral("GRUPO"), kGrupo, Alinhamento::Centro);
    cabGrupo.rotulo(QRectF(5.6, 5.2, 30.0, 3.6), QStringLiteral("TOTAL"), kNegrito);
    QList<Item *> dotacao = somas(cabGrupo, 5.2);
    // Group totals print in the header, so the footer is hidden.
    grupo.rodape().defineVisivel(false);

    // Sub-section line with its sums, for the deductions only.
    Banda &cabSubgrupo = r.adicionaGrupo(QStringLiteral("SUBGRUPO")).cabecalho();
    cabSubgrupo.defineAltura(4.0);
    cabSubgrupo.campo(QRectF(5.6, 0.2, 87.3, 3.6), QStringLiteral("SUBGRUPO"), kNegrito);
    // The subgroup's two appropriation sums join the same list, so the group-header handler below
    // also controls them.
    dotacao << somas(cabSubgrupo, 0.2);
    // A row with a blank SUBGRUPO, or in the DESPESAS LÍQUIDAS or DESPESAS TOTAIS groups, prints
    // no subgroup line.
    cabSubgrupo.antesDeImprimir([&cabSubgrupo](const Contexto &c) {
        const QString grupo = c.texto(QStringLiteral("GRUPO")).trimmed();
        cabSubgrupo.defineVisivel(grupo != QStringLiteral("DESPESAS LÍQUIDAS") && grupo != QStringLiteral("DESPESAS TOTAIS")
                                  && !c.texto(QStringLiteral("SUBGRUPO")).trimmed().isEmpty());
    });

    Banda &det = r.detalhe();
    det.defineAltura(4.2);
    // The detail's appropriation items join the list as well.
    dotacao << colunasAplicacao::detalhe(det, 0.2, true, kTexto, Alinhamento::Direita, 5.6, 87.0);
    // The separator sits at 4.1, just inside the band's 4.2 height.
    det.linha(kMargens.esquerda, 4.1, kMargens.direita - kMargens.esquerda);
    // The retained-and-not-returned deduction prints through its sub-section line.
    det.antesDeImprimir([&det](const Contexto &c) {
        det.defineVisivel(c.texto(QStringLiteral("SUBGRUPO")).trimmed() != QStringLiteral("FUNDEB RETIDO E NÃO APLICADO NO RETORNO"));
    });
    // The lambda copies the list after all three bands have added to it. It is the only code shown
    // that sets these items' visibility, so the choice made at each group header stands for the
    // subgroup lines and rows that follow it.
    cabGrupo.antesDeImprimir([dotacao](const Contexto &c) {
        for (Item *i : dotacao)
            i->defineVisivel(!grupoSemDotacao(c));
    });

    r.rodapePagina().defineAltura(10.1);
    montaRodape(kMargens, QStringLiteral("Aplicação dos Recursos Próprios em Ensino  -  (Layout de acordo com Quadro 6 - CORVEX"),
                2.1);
    r.sumario().defineAltura(69.1);
    montaAssinaturas(41.8, 42.1, 109.0, 176.5);
}

// Table A: the own revenues with a subtotal, the retention, and the net revenue; amounts without sign.
void TdmQuadroEnsino6_2021::montaReceitas(Banda &banda)
{
    // receitas builds table A's block inside the band and returns its group and body; the
    // net-revenue line is that group's footer.
    const blocosAplicacao::BlocoReceitas b = blocosAplicacao::receitas(banda, cdsQ6A, kSemSinal);
    Banda &liquidas = b.grupo.rodape();
    liquidas.defineAltura(5.3);
    // The rule runs from 69.1 to 125.7, 56.6 long, spanning both value columns (70.4–97.1 and
    // 97.9–124.6).
    liquidas.linha(69.1, 0.4, 125.7 - 69.1);
    liquidas.rotulo(QRectF(8.5, 1.2, 50.0, 3.4), QStringLiteral("Receitas Líquidas"), kNegrito);
    liquidas.soma(QRectF(70.4, 1.2, 26.7, 3.4), QStringLiteral("VALOR1"), kNegrito, Alinhamento::Direita, kSemSinal);
    liquidas.soma(QRectF(97.9, 1.2, 26.7, 3.4), QStringLiteral("VALOR2"), kNegrito, Alinhamento::Direita, kSemSinal);

    // A SUBGRUPO group inside A's body, whose footer carries the subtotal.
    Grupo &subgrupo = b.corpo.adicionaGrupo(QStringLiteral("SUBGRUPO"));
    Banda &subtotal = subgrupo.rodape();
    subtotal.defineAltura(4.8);
    subtotal.linha(69.1, 0.4, 125.7 - 69.1);
    subtotal.rotulo(QRectF(8.5, 1.0, 50.0, 3.4), QStringLiteral("Subtotal"), kNegrito);
    subtotal.soma(QRectF(70.4, 1.0, 26.7, 3.4), QStringLiteral("VALOR1"), kNegrito, Alinhamento::Direita, kSemSinal);
    subtotal.soma(QRectF(97.9, 1.0, 26.7, 3.4), QStringLiteral("VALOR2"), kNegrito, Alinhamento::Direita, kSemSinal);
    // Only the RECEITAS subgroup shows its subtotal; other subgroups print no footer.
    subtotal.antesDeImprimir([&subtotal](const Contexto &c) {
        subtotal.defineVisivel(c.texto(QStringLiteral("SUBGRUPO")).trimmed() == QStringLiteral("RECEITAS"));
    });
}

} // namespace ensino
