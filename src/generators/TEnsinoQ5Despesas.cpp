// Quadro 5, tables C, D and E: the fund's expenses from the Quadro 3 table of the same run.
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ5.h"
#include "run/Leitura.h"
#include "run/LinhasAplicacao.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

namespace ensino {

namespace {

// Conditions on the rows of the Quadro 3 table.
const QString F = QStringLiteral("(FONGRUPO IN ('02','05'))");
// S lists the subfunction codes that both the appropriation and the execution filters require;
// table E uses its own list, with 122 in place of 361.
const QString S = QStringLiteral("(SUBFUNCAO IN ('361','365','366','367','368'))");
const QString X = QStringLiteral(
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND "
    "((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%')))");
// P picks the classes whose appropriation is reported under MAGISTÉRIO and NaoP the rest, so the
// two appropriation filters in geraC split the rows between the two lines.
const QString P = QStringLiteral(
    "(CATEC = '3.1.90.11*' OR CATEC = '3.1.90.13*' OR CATEC = '3.1.90.92*' OR CATEC = '3.1.90.96*' OR "
    "CATEC = '3.1.91.13*' OR CATEC = '3.1.90.04*' OR CATEC = '3.1.90.16*')");
const QString NaoP = QStringLiteral("(NOT ") + P + QLatin1Char(')');
// C1 keeps classes whose second segment is 1; together with N91 it narrows only the MAGISTÉRIO
// execution filter.
const QString C1 = QStringLiteral("(CATEC LIKE '_.1.%')");
const QString N91 = QStringLiteral("(NOT CATEC LIKE '_._.__.91%')");
// VM and VO share no code, so no row passes both execution filters; VD, used only for the OUTRAS
// deductions, is VO without '263'.
const QString VM = QStringLiteral("(VINGRUPO IN ('261','271','272'))");
const QString VO = QStringLiteral("(VINGRUPO IN ('260','262','263','273','274'))");
const QString VD = QStringLiteral("(VINGRUPO IN ('260','262','273','274'))");
// A1 and A3 each match one CATEC, and L matches a fixed list; they feed deduction rows 10–12 and
// 20–22.
const QString A1 = QStringLiteral("(CATEC = '3.1.90.01*')");
const QString A3 = QStringLiteral("(CATEC = '3.1.90.03*')");
const QString L = QStringLiteral(
    "(CATEC IN ('3.1.90.05.22','3.1.90.05.25','3.1.90.05.27','3.1.90.91.09','3.1.90.91.10','3.1.90.91.15',"
    "'3.1.90.91.16','3.1.90.91.23','3.1.90.91.28','3.1.90.91.30','3.1.90.91.36','3.1.90.91.45','3.1.90.91.47',"
    "'3.1.90.91.53','3.1.90.91.54','3.1.90.91.56','3.1.90.91.57','3.1.90.91.58','3.1.90.91.59','3.1.90.92.03',"
    "'3.1.90.92.31','3.1.90.92.59','3.1.90.94.03','3.1.90.94.13','3.1.91.13.10','3.1.91.13.12','3.1.91.13.21',"
    "'3.1.91.13.23','3.1.91.92.06','3.1.91.92.10','3.1.91.92.18','3.1.91.92.22'))");

// All of the conditions; a list joined with OR between lists.
QString e(const QStringList &condicoes)
{
    // e({a, b}) gives "(a AND b)"; the outer parentheses let the result nest inside ou or another
    // e without changing precedence.
    return QLatin1Char('(') + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}
QString ou(const QString &a, const QString &b)
{
    return QLatin1Char('(') + a + QStringLiteral(" OR ") + b + QLatin1Char(')');
}

// The VAAT complement's source and earmarking pairs.
const QString kVaat = QStringLiteral(
    "(FONGRUPO = '05') AND ((VINGRUPO = '260' AND VINCODIGO = '702') OR "
    "(VINGRUPO IN ('261','262','263','271','272','273','274') AND VINCODIGO = '002'))");

} // namespace

void TEnsinoQ5::GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    // Table C is built through Leitura::reutiliza under a key named after this method, together
    // with the run parameters; geraC does the work.
    Conexao.reutiliza(QStringLiteral("TEnsinoQ5.GeraQuadroC"), p, CDS, [&] { geraC(Conexao, p, CDS); });
}

void TEnsinoQ5::geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposAplicacao());
    TabelaLinhas q3;
    // Every amount below is summed from this Quadro 3 table of the same run.
    TEnsinoQ3::GeraQuadro(conexao, p, q3, QString());
    // Each line's percentages are taken against the FUNDEB forecast and collection totals, in that
    // order.
    const BasesAplicacao bases{PrevTotalFundeb(conexao, p), ArrecTotalFundeb(conexao, p)};
    auto acrescenta = [&](int ordem, const QString &grupo, const QString &subgrupo, const QString &titulo,
                          const SomasAplicacao &somas) {
        acrescentaAplicacao(cds, LinhaAgrupada{5, ordem, grupo, subgrupo, titulo}, somas, bases);
    };

    const QString totais = QStringLiteral("DESPESAS TOTAIS");
    const QString magisterio = QStringLiteral("MAGISTÉRIO");
    const QString outras = QStringLiteral("OUTRAS");
    // Appropriation filters ask only for source group, subfunction and class; execution filters
    // also ask for the earmarking group, so a row can count in one and not in the other.
    const QString dotacaoMagisterio = e({F, S, P, X});
    const QString dotacaoOutras = e({F, S, NaoP, X});
    const QString execucaoMagisterio = e({F, VM, S, C1, X, N91});
    const QString execucaoOutras = e({F, VO, S, X});
    // TOTAL applies the OR of the two filters of each kind instead of adding rows 2 and 3, so a
    // row that matched both filters would be counted once.
    acrescenta(1, totais, QString(), QStringLiteral("TOTAL"),
               somaAplicacao(q3, ou(dotacaoMagisterio, dotacaoOutras), ou(execucaoMagisterio, execucaoOutras)));
    acrescenta(2, totais, QString(), magisterio, somaAplicacao(q3, dotacaoMagisterio, execucaoMagisterio));
    acrescenta(3, totais, QString(), outras, somaAplicacao(q3, dotacaoOutras, execucaoOutras));

    const QString deducoes = QStringLiteral("DEDUÇÕES");
    const QString aposentadorias = QStringLiteral("(-) Desp.c/ Aposent. (3.1.90.01.00)");
    const QString pensoes = QStringLiteral("(-) Desp.c/ Pensões (3.1.90.03.00)");
    const QString inativos = QStringLiteral("(-) Outras Despesas com Inativos");
    // The members refer to the strings declared just above, which stay alive through the loop;
    // each entry pairs an earmarking filter with a class filter.
    const struct {
        int ordem;
        const QString &subgrupo, &titulo, &vinculo, &classe;
    } linhasDeducao[] = {
        {10, magisterio, aposentadorias, VM, A1}, {11, magisterio, pensoes, VM, A3}, {12, magisterio, inativos, VM, L},
        {20, outras, aposentadorias, VD, A1},     {21, outras, pensoes, VD, A3},     {22, outras, inativos, VD, L},
    };
    // Deductions pass no appropriation filter; their execution filter joins F, the entry's
    // earmarking, S and its class with AND.
    for (const auto &d : linhasDeducao)
        acrescenta(d.ordem, deducoes, d.subgrupo, d.titulo, somaAplicacao(q3, QString(), e({F, d.vinculo, S, d.classe})));

    // Net lines from the amounts stored so far; rows 12 and 22 are shown but never subtracted.
    const TabelaLinhas copia = cds.copia();
    const QString liquidas = QStringLiteral("DESPESAS LÍQUIDAS");
    // copia is a snapshot of rows 1–22; e.g. 1,000.00 in ORDEM 1 less 100.00, 20.00, 50.00 and
    // 5.00 in ORDEM 10, 11, 20 and 21 gives a TOTAL of 825.00.
    acrescenta(30, liquidas, QString(), QStringLiteral("TOTAL"),
               diferencaAplicacao(copia, QStringLiteral("ORDEM = 1"),
                                  QStringLiteral("ORDEM = 10 OR ORDEM = 11 OR ORDEM = 20 OR ORDEM = 21")));
    acrescenta(31, liquidas, QString(), magisterio,
               diferencaAplicacao(copia, QStringLiteral("ORDEM = 2"), QStringLiteral("ORDEM = 10 OR ORDEM = 11")));
    acrescenta(32, liquidas, QString(), outras,
               diferencaAplicacao(copia, QStringLiteral("ORDEM = 3"), QStringLiteral("ORDEM = 20 OR ORDEM = 21")));
}

void TEnsinoQ5::GeraQuadroD(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ5.GeraQuadroD"), p, CDS, [&] {
        // D keeps the kVaat pairs restricted to capital classes 4.4 and 4.5, with the 71, 73, 74
        // and 91 exclusions; kVaat's parts are joined by AND, so appending another AND keeps their
        // meaning.
        geraVaat(Conexao, p, CDS, QStringLiteral("Complementação da União VAAT - Despesas de Capital"),
                 kVaat
                     + QStringLiteral(" AND (CATEC LIKE '4.4.%' OR CATEC LIKE '4.5.%') AND (NOT CATEC LIKE '_._.71%') AND "
                                      "(NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND "
                                      "(NOT CATEC LIKE '_._.91%')"));
    });
}

void TEnsinoQ5::GeraQuadroE(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ5.GeraQuadroE"), p, CDS, [&] {
        // E takes the same pairs over subfunctions 122 and 365 to 368 with the X class exclusions.
        geraVaat(Conexao, p, CDS, QStringLiteral("Complementação da União VAAT"),
                 kVaat + QStringLiteral(" AND (SUBFUNCAO IN ('122','365','366','367','368')) AND ") + X);
    });
}

void TEnsinoQ5::geraVaat(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds, const QString &titulo,
                         const QString &filtro)
{
    // The VAAT collection is the collected base of the row's percentages, while the forecast base
    // is 0.
    const Valor arrecadado = ARRECADADO_VAAT(conexao, p);
    cds.prepara(camposAplicacaoSemDotacao());
    TabelaLinhas q3;
    TEnsinoQ3::GeraQuadro(conexao, p, q3, QString());
    // The row is given by field–value pairs (QUADRO 5, ORDEM 1 and the caption passed in) instead
    // of a LinhaAgrupada, and no appropriation filter is passed.
    acrescentaAplicacao(cds, {{QStringLiteral("QUADRO"), 5}, {QStringLiteral("ORDEM"), 1}, {QStringLiteral("TITULO"), titulo}},
                        somaAplicacao(q3, QString(), filtro), {0, arrecadado});
}

} // namespace ensino
