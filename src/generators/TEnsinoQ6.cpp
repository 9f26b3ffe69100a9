/*
 * Builds the three tables of Quadro 6 from the tables of Quadros 1, 2, 3 and 5 of the same run.
 * Table A sums own-tax and transfer revenue from Quadro 1. It also records the unrounded totals of
 * its first three lines with Leitura::guarda under two keys. PrevTotalProprios and
 * ArrecTotalProprios fetch those keys with Leitura::valor, passing a lambda that generates table
 * A. Table B takes 25 % of those totals. Table C sums expenditure from Quadro 3 and adds the
 * retention from Quadro 1. It then deducts the financial gains from Quadro 2 and the FUNDEB not
 * applied, worked out from Quadro 5 tables B and C. It ends with net lines taken from a copy of
 * its own rows.
 */
#include "generators/TEnsinoQ6.h"

#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ5.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/LinhasAplicacao.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"


namespace ensino {

namespace {

// Keys shared by geraA, which stores the totals under them, and the two getters, which read them;
// renaming one side alone would separate them.
const QString kPrevTotal = QStringLiteral("TEnsinoQ6.PrevTotalProprios");
const QString kArrecTotal = QStringLiteral("TEnsinoQ6.ArrecTotalProprios");
// Same filter text as the last entry of geraA's list; both select the retention row of Quadro 1.
const QString kRetencoes = QStringLiteral("SEQ = 0061");

// Filters on the Quadro 3 table: appropriation and execution of early-childhood (G1, G2) and of
// primary education (G3, G4).
const QString G1 = QStringLiteral(
    "    ((FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04') AND ((SUBFUNCAO = '365') OR (SUBFUNCAO "
    "= '367') OR (SUBFUNCAO = '122')) AND (CATEC <> '3.1.90.01*') AND (CATEC <> '3.1.90.03*') AND ((NOT "
    "CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC "
    "LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))) ");
const QString G2 = QStringLiteral(
    "   (FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04') AND (     (VINGRUPO  IN ('200','312') "
    "AND ((SUBFUNCAO = '122') OR (SUBFUNCAO = '365')))   OR ((VINGRUPO  IN "
    "('210','211','212','213','240', '241','312') AND ((SUBFUNCAO = '122') OR (SUBFUNCAO = '365')   OR "
    "(SUBFUNCAO = '366') OR (SUBFUNCAO = '367') OR (SUBFUNCAO = '368')))) AND (CATEC <> '3.1.90.01*') "
    "AND (CATEC <> '3.1.90.03*') AND (CATEC <> '3.1.90.05.02*') AND (CATEC <> '3.1.90.05.22') AND (CATEC "
    "<> '3.1.90.05.25') AND (CATEC <> '3.1.90.05.27') AND (CATEC <> '3.1.90.91.09') AND (CATEC <> "
    "'3.1.90.91.10') AND (CATEC <> '3.1.90.91.15') AND (CATEC <> '3.1.90.91.16') AND (CATEC <> "
    "'3.1.90.91.23') AND (CATEC <> '3.1.90.91.28') AND (CATEC <> '3.1.90.91.30') AND (CATEC <> "
    "'3.1.90.91.36') AND (CATEC <> '3.1.90.91.45') AND (CATEC <> '3.1.90.91.47') AND (CATEC <> "
    "'3.1.90.91.53') AND (CATEC <> '3.1.90.91.54') AND (CATEC <> '3.1.90.91.56') AND (CATEC <> "
    "'3.1.90.91.57') AND (CATEC <> '3.1.90.91.58') AND (CATEC <> '3.1.90.91.59') AND (CATEC <> "
    "'3.1.90.92.03') AND (CATEC <> '3.1.90.92.31') AND (CATEC <> '3.1.90.92.59') AND (CATEC <> "
    "'3.1.90.94.03') AND (CATEC <> '3.1.90.94.13') AND (CATEC <> '3.1.91.13.10')  AND (CATEC <> "
    "'3.3.90.47.12') AND (CATEC <> '3.3.90.30.07')  AND ((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE "
    "'_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE "
    "'3.1.91.13%')))) ");
const QString G3 = QStringLiteral(
    "    ((FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04') AND ((SUBFUNCAO = '361') OR (SUBFUNCAO "
    "= '366') OR (SUBFUNCAO = '368')) AND (CATEC <> '3.1.90.01*') AND (CATEC <> '3.1.90.03*') AND ((NOT "
    "CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC "
    "LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))) ");
const QString G4 = QStringLiteral(
    "   ((FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04') AND (     ((VINGRUPO  = '200') AND "
    "((SUBFUNCAO = '361') OR (SUBFUNCAO = '366') OR (SUBFUNCAO = '367')))   OR (((VINGRUPO  = '220') OR "
    "(VINGRUPO  = '221')) AND ((SUBFUNCAO = '122') OR (SUBFUNCAO = '361')   OR (SUBFUNCAO = '366') OR "
    "(SUBFUNCAO = '367') OR (SUBFUNCAO = '368')))   OR ((VINGRUPO  = '312') AND (SUBFUNCAO = '361')) ) "
    "AND (CATEC <> '3.1.90.01*') AND (CATEC <> '3.1.90.03*') AND (CATEC <> '3.1.90.05.02*') AND (CATEC "
    "<> '3.1.90.05.22') AND (CATEC <> '3.1.90.05.25') AND (CATEC <> '3.1.90.05.27') AND (CATEC <> "
    "'3.1.90.91.09') AND (CATEC <> '3.1.90.91.10') AND (CATEC <> '3.1.90.91.15') AND (CATEC <> "
    "'3.1.90.91.16') AND (CATEC <> '3.1.90.91.23') AND (CATEC <> '3.1.90.91.28') AND (CATEC <> "
    "'3.1.90.91.30') AND (CATEC <> '3.1.90.91.36') AND (CATEC <> '3.1.90.91.45') AND (CATEC <> "
    "'3.1.90.91.47') AND (CATEC <> '3.1.90.91.53') AND (CATEC <> '3.1.90.91.54') AND (CATEC <> "
    "'3.1.90.91.56') AND (CATEC <> '3.1.90.91.57') AND (CATEC <> '3.1.90.91.58') AND (CATEC <> "
    "'3.1.90.91.59') AND (CATEC <> '3.1.90.92.03') AND (CATEC <> '3.1.90.92.31') AND (CATEC <> "
    "'3.1.90.92.59') AND (CATEC <> '3.1.90.94.03') AND (CATEC <> '3.1.90.94.13') AND (CATEC <> "
    "'3.1.91.13.10')  AND (CATEC <> '3.3.90.47.12') AND (CATEC <> '3.3.90.30.07')  AND (CATEC <> "
    "'3.3.90.39.41') AND ((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE "
    "'_._.74%') AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%') OR (CATEC LIKE "
    "'3.3.91.39.44%')))) ");

} // namespace

void TEnsinoQ6::GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    // Each public entry goes through Leitura::reutiliza with a key naming the table and passes a
    // lambda that runs the private builder.
    Conexao.reutiliza(QStringLiteral("TEnsinoQ6.GeraQuadroA"), p, CDS, [&] { geraA(Conexao, p, CDS); });
}

void TEnsinoQ6::GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ6.GeraQuadroB"), p, CDS, [&] { geraB(Conexao, p, CDS); });
}

void TEnsinoQ6::GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ6.GeraQuadroC"), p, CDS, [&] { geraC(Conexao, p, CDS); });
}

Valor TEnsinoQ6::PrevTotalProprios(Leitura &conexao, const ParametrosExecucao &p)
{
    // The lambda builds table A into a throwaway table; what counts is that geraA stores this
    // total with conexao.guarda under kPrevTotal.
    return conexao.valor(kPrevTotal, p, [&] {
        TabelaLinhas a;
        GeraQuadroA(conexao, p, a);
    });
}

Valor TEnsinoQ6::ArrecTotalProprios(Leitura &conexao, const ParametrosExecucao &p)
{
    // Same as PrevTotalProprios, for the collected total under kArrecTotal.
    return conexao.valor(kArrecTotal, p, [&] {
        TabelaLinhas a;
        GeraQuadroA(conexao, p, a);
    });
}

void TEnsinoQ6::geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposReceitas());
    TabelaLinhas q1;
    TEnsinoQ1::GeraQuadro(conexao, p, q1);
    const QString impostos = QStringLiteral("RECEITAS DE IMPOSTOS");
    // Each entry gives a Quadro 1 filter, the ORDEM, the subgroup and the caption; the first three
    // form the base, and the fourth, the retention, is only shown.
    const struct {
        const char *filtro;
        int ordem;
        const char *subgrupo, *titulo;
    } linhas[] = {
        {" SEQ = 0002 ", 1, "RECEITAS", "Próprios"},
        {"SEQ = 0031", 2, "RECEITAS", "Transferências da União"},
        {"SEQ = 0040", 2, "RECEITAS", "Transferências do Estado"},
        {"SEQ = 0061", 2, "RETENÇÃO", "Retenções ao FUNDEB"},
    };
    Valor previsto, arrecadado;
    int n = 0;
    for (const auto &l : linhas) {
        // fromLatin1 is enough for the ASCII filters; the captions carry accents and go through
        // fromUtf8.
        const QString filtro = QString::fromLatin1(l.filtro);
        // PREV_ATUAL gives the updated forecast column, ACUMULADO the amount collected up to the
        // period.
        const Valor prev = q1.somaValor(QStringLiteral("PREV_ATUAL"), filtro);
        const Valor arrec = q1.somaValor(QStringLiteral("ACUMULADO"), filtro);
        const int r = cds.acrescenta();
        cds.define(r, QStringLiteral("ORDEM"), l.ordem);
        cds.define(r, QStringLiteral("GRUPO"), impostos);
        cds.define(r, QStringLiteral("SUBGRUPO"), QString::fromUtf8(l.subgrupo));
        cds.define(r, QStringLiteral("TITULO"), QString::fromUtf8(l.titulo));
        // Cells are rounded to 2 places while previsto and arrecadado add the unrounded values;
        // e.g. 10.004, 20.004 and 30.004 show as 10.00, 20.00 and 30.00 but the stored total is
        // 60.012.
        cds.guarda(r, QStringLiteral("VALOR1"), Arredonda(2, prev));
        cds.guarda(r, QStringLiteral("VALOR2"), Arredonda(2, arrec));
        if (++n <= 3) { // the base: own taxes and the two transfers, not the retention
            previsto += prev;
            arrecadado += arrec;
        }
        // Storing inside the loop happens once, when n reaches 3, after the three base lines and
        // before the retention.
        if (n == 3) {
            conexao.guarda(kPrevTotal, p, previsto);
            conexao.guarda(kArrecTotal, p, arrecadado);
        }
    }
}

void TEnsinoQ6::geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    // A single row holds both column captions and both minimums.
    cds.prepara(camposColunas());
    const int r = cds.acrescenta();
    cds.define(r, QStringLiteral("ORDEM"), 1);
    cds.define(r, QStringLiteral("GRUPO"), QStringLiteral("APLICAÇÃO MÍNIMA CONSTITUCIONAL"));
    cds.define(r, QStringLiteral("COLUNA1"), QStringLiteral("Prev. Atualizada (no Exer)"));
    cds.define(r, QStringLiteral("COLUNA2"), QStringLiteral("Até Período (Arrec.)"));
    // 25 % of the unrounded base, rounded afterwards: 1,234,567.89 × 25 / 100 = 308,641.9725,
    // stored as 308,641.97.
    cds.guarda(r, QStringLiteral("VALOR1"), Arredonda(2, PrevTotalProprios(conexao, p) * 25 / 100));
    cds.guarda(r, QStringLiteral("VALOR2"), Arredonda(2, ArrecTotalProprios(conexao, p) * 25 / 100));
}

void TEnsinoQ6::geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposAplicacao());
    // Every line of C takes its percentages against the own-resource base from table A, forecast
    // first and collected second.
    const BasesAplicacao bases{PrevTotalProprios(conexao, p), ArrecTotalProprios(conexao, p)};
    auto acrescenta = [&](int ordem, const QString &grupo, const QString &subgrupo, const QString &titulo,
                          const SomasAplicacao &somas) {
        acrescentaAplicacao(cds, LinhaAgrupada{6, ordem, grupo, subgrupo, titulo}, somas, bases);
    };
    const QString totais = QStringLiteral("DESPESAS TOTAIS");
    const QString total = QStringLiteral("TOTAL");
    const QString infantil = QStringLiteral("EDUCAÇÃO INFANTIL");
    const QString fundamental = QStringLiteral("ENSINO FUNDAMENTAL");
    const QString retencao = QStringLiteral("RETENÇÃO AO FUNDEB");

    TabelaLinhas q3;
    TEnsinoQ3::GeraQuadro(conexao, p, q3, QString());
    // Rows are added out of ORDEM order; the net lines below find each row by its ORDEM value, not
    // by its position.
    acrescenta(2, totais, total, infantil, somaAplicacao(q3, G1, G2));
    acrescenta(1, totais, total, fundamental, somaAplicacao(q3, G3, G4));

    // The retention to FUNDEB, positive whatever the sign Quadro 1 gives it.
    TabelaLinhas q1;
    TEnsinoQ1::GeraQuadro(conexao, p, q1);
    // The collected retention fills the committed, liquidated and paid slots alike, while the
    // absolute forecast goes into the appropriation slot.
    const Valor retido = absoluto(q1.somaValor(QStringLiteral("ACUMULADO"), kRetencoes));
    acrescenta(3, totais, total, retencao,
               {absoluto(q1.somaValor(QStringLiteral("PREV_ATUAL"), kRetencoes)), retido, retido, retido});

    // Financial gains on own resources earmarked for education.
    TabelaLinhas q2;
    // Quadro 2 is generated with the run's TIPOQ2 parameter.
    TEnsinoQ2::GeraQuadro(conexao, p, q2, p.TIPOQ2);
    const QString deducoes = QStringLiteral("DEDUÇÕES");
    const QString ganhos = QStringLiteral("(-) Ganhos de Aplicações Financeiras");
    // A gain has no appropriation; its accumulated amount counts as committed, liquidated and
    // paid.
    auto ganho = [&](const QString &filtro) {
        const Valor v = q2.somaValor(QStringLiteral("ACUMULADO"), filtro);
        return SomasAplicacao{std::nullopt, v, v, v};
    };
    // ORDEM 20 is subtracted from ORDEM 2 (early childhood) and ORDEM 10 from ORDEM 1 (primary) in
    // the net lines.
    acrescenta(20, deducoes, QStringLiteral("ENSINO INFANTIL"), ganhos,
               ganho(QStringLiteral(" (SEQ = 0002) AND (FONGRUPO = '01') AND ((VINGRUPO = '211') OR (VINGRUPO = '241')) "
                                    "AND (CODRE LIKE '1321%')")));
    acrescenta(10, deducoes, fundamental, ganhos,
               ganho(QStringLiteral(" (SEQ = 0002) AND (FONGRUPO = '01') AND ((VINGRUPO = '221') ) ")));

    // FUNDEB retained and not returned: the retentions (after a gain) or the transfers received
    // (after a loss or none) beyond the FUNDEB expenditure of each stage.
    TabelaLinhas q5b, q5c;
    TEnsinoQ5::GeraQuadroB(conexao, p, q5b);
    TEnsinoQ5::GeraQuadroC(conexao, p, q5c);
    const QString resultado = QStringLiteral(" (ORDEM = 2) ");
    // diferenca is the plain number in VALOR2 of Quadro 5 B row ORDEM 3; e.g. 150.00 picks VALOR2
    // of row ORDEM 2, while 0 or −80.00 picks its VALOR1.
    const double diferenca = q5b.primeiro(QStringLiteral("VALOR2"), QStringLiteral(" (ORDEM = 3) "));
    const Valor referencia = diferenca > 0 ? q5b.primeiroValor(QStringLiteral("VALOR2"), resultado)
                                           : q5b.primeiroValor(QStringLiteral("VALOR1"), resultado);
    // The row of Quadro 5 C with QUADRO 5 and ORDEM 1 is its TOTAL line, whose EMPENHADO,
    // LIQUIDADO and PAGO columns are read here.
    const QString totalFundeb = QStringLiteral(" (QUADRO = 5) AND (ORDEM = 1) ");
    // What the reference exceeds the expense by, or 0 when it does not.
    auto naoAplicado = [&](const char *estagio) {
        const Valor despesa = q5c.primeiroValor(QString::fromLatin1(estagio), totalFundeb);
        // Rounded before the floor at 0: a reference of 500.00 against 420.50 committed gives
        // 79.50; against 600.00 committed it gives 0.
        return maior(Arredonda(2, referencia - despesa), 0.0);
    };
    const QString naoRetornado = QStringLiteral("FUNDEB RETIDO E NÃO APLICADO NO RETORNO");
    acrescenta(25, deducoes, naoRetornado, naoRetornado,
               {std::nullopt, naoAplicado("EMPENHADO"), naoAplicado("LIQUIDADO"), naoAplicado("PAGO")});

    // Net application from the amounts stored above.
    const TabelaLinhas copia = cds.copia();
    const QString liquidas = QStringLiteral("DESPESAS LÍQUIDAS");
    // The copy holds rows ORDEM 1 to 3, 10, 20 and 25, so the appended net rows never feed each
    // other; e.g. the retention net is ORDEM 3 minus ORDEM 25, so 900.00 retained less 79.50 not
    // applied gives 820.50.
    acrescenta(31, liquidas, total, infantil,
               diferencaAplicacao(copia, QStringLiteral("(ORDEM = 2)"), QStringLiteral(" (ORDEM = 20)")));
    acrescenta(30, liquidas, total, fundamental,
               diferencaAplicacao(copia, QStringLiteral(" (ORDEM = 1)"), QStringLiteral(" (ORDEM = 10)")));
    acrescenta(32, liquidas, total, retencao,
               diferencaAplicacao(copia, QStringLiteral(" (ORDEM = 3)"), QStringLiteral(" (ORDEM = 25)")));
}

} // namespace ensino
