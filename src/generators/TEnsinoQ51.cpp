#include "generators/TEnsinoQ51.h"

#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/LinhasAplicacao.h"
#include "run/MesclaColuna.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

#include <QStringList>
#include <optional>

namespace ensino {

namespace {

// Connection keys: geraA writes the first and geraB the second; TotalAplicar and LiquidoEmpenhado
// read them.
const QString kTotalAplicar = QStringLiteral("TEnsinoQ51.TotalAplicar");
const QString kLiquidoEmpenhado = QStringLiteral("TEnsinoQ51.LiquidoEmpenhado");

// The FUNDEF balance of earlier years: control accounts 89211 of education, opening kinds,
// earmarking groups 250 to 253, booked up to 31 January of the year whatever the period.
QString consultaSaldo(const ParametrosExecucao &p)
{
    // Debit minus credit, cast to two decimals; COALESCE turns an empty match into 0.
    // p.ExercicioSQL is pasted inside the quoted date literal, so it must be the bare year text.
    return QStringLiteral(
               "SELECT CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS \"SALDO\" FROM CONDIA_TCE P "
               "WHERE (P.BALCO LIKE '89211%')   AND (P.CDFUNCAO = 12)   AND (P.DATAE <= '31.01.")
        + p.ExercicioSQL + QStringLiteral("') ") + QStringLiteral("  AND (P.IE <= 3) ")
        + QStringLiteral("  AND (P.VINGRUPO LIKE '250%' OR P.VINGRUPO LIKE '251%' OR P.VINGRUPO LIKE '252%' OR "
                         "P.VINGRUPO LIKE '253%') ");
}

// The balance's journal sum; the query is closed before the other statements run.
Valor saldoAnterior(Leitura &conexao, const ParametrosExecucao &p)
{
    return somaConsulta(conexao, consultaSaldo(p), QStringLiteral("SALDO"));
}

// Quadro 2's financial income of the earmarking groups beginning with 253.
const QString kRendimentos = QStringLiteral("QUADRO = 1 AND SEQ = 0002 AND VINGRUPO = '253*'");

// Pieces of the filters on Quadro 3's table.
const QString kFontes = QStringLiteral("(FONGRUPO = '02' OR FONGRUPO = '05')");
// The trailing '*' in these filter strings matches on a prefix, as the VINGRUPO comment on
// kRendimentos describes for group 253.
const QString kOutrosVinculos = QStringLiteral("(VINGRUPO = '252*' OR VINGRUPO = '250*' OR VINGRUPO = '253*')");
// Transfers to other bodies (modalities 71, 73, 74 and 91, except 3.1.91.13) are not the entity's own spending.
const QString kSemTransferencias = QStringLiteral(
    "((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE "
    "'_._.91%') OR (CATEC LIKE '3.1.91.13%')))");
// Teaching staff pay, by class prefix.
const QStringList kClassesMagisterio = {QStringLiteral("3.1.90.11"), QStringLiteral("3.1.90.13"),
                                        QStringLiteral("3.1.90.96"), QStringLiteral("3.1.90.92"),
                                        QStringLiteral("3.1.91.13"), QStringLiteral("3.1.90.04"),
                                        QStringLiteral("3.1.90.16")};
// Other spending on retired staff, by exact class.
const QStringList kClassesInativos = {
    QStringLiteral("3.1.90.05.21"), QStringLiteral("3.1.90.05.22"), QStringLiteral("3.1.90.05.23"),
    QStringLiteral("3.1.90.05.25"), QStringLiteral("3.1.90.05.27"), QStringLiteral("3.1.90.91.10"),
    QStringLiteral("3.1.90.91.16"), QStringLiteral("3.1.90.91.30"), QStringLiteral("3.1.90.91.36"),
    QStringLiteral("3.1.90.91.47"), QStringLiteral("3.1.90.91.54"), QStringLiteral("3.1.90.91.57"),
    QStringLiteral("3.1.90.91.59"), QStringLiteral("3.1.90.94.13"), QStringLiteral("3.1.91.13.10"),
    QStringLiteral("3.1.91.13.12"), QStringLiteral("3.1.91.13.21"), QStringLiteral("3.1.91.13.23"),
    QStringLiteral("3.1.91.92.06"), QStringLiteral("3.1.91.92.10"), QStringLiteral("3.1.91.92.18"),
    QStringLiteral("3.1.91.92.22")};

// "(CATEC = 'a*' OR CATEC = 'b*' ...)" and "(NOT CATEC = 'a*') AND (NOT CATEC = 'b*') ...".
QString algumaClasse(const QStringList &classes)
{
    QStringList c;
    for (const QString &x : classes)
        c << QStringLiteral("CATEC = '") + x + QStringLiteral("*'");
    return QLatin1Char('(') + c.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}
QString nenhumaClasse(const QStringList &classes)
{
    // An empty list yields an empty string, so the caller's following " AND " would then stand
    // alone.
    QStringList c;
    for (const QString &x : classes)
        c << QStringLiteral("(NOT CATEC = '") + x + QStringLiteral("*')");
    return c.join(QStringLiteral(" AND "));
}
// "((CATEC = 'a') OR (CATEC = 'b') ...)", exact classes; a double blank after every fourth.
QString classesExatas(const QStringList &classes)
{
    // With five classes a to e the output is "((CATEC = 'a') OR (CATEC = 'b') OR (CATEC = 'c') OR
    // (CATEC = 'd')  OR (CATEC = 'e'))". There is no '*' here, so each class must match in full.
    QString t = QStringLiteral("(");
    for (qsizetype i = 0; i < classes.size(); ++i) {
        if (i > 0)
            t += i % 4 == 0 ? QStringLiteral("  OR ") : QStringLiteral(" OR ");
        t += QStringLiteral("(CATEC = '") + classes[i] + QStringLiteral("')");
    }
    return t + QLatin1Char(')');
}

// A line of table B computed from Quadro 3's table: deductions have no appropriation filter.
struct LinhaB {
    int ordem;
    QString grupo;
    QString subgrupo;
    QString titulo;
    // Empty for deductions. value_or turns that into an empty string before it reaches
    // somaAplicacao.
    std::optional<QString> dotacao;
    // Filter on Quadro 3's rows for the execution columns; every entry has one.
    QString execucao;
};

const QVector<LinhaB> &linhasB()
{
    // Built once, on the first call, and shared afterwards. The order of the vector is the order
    // in which geraB appends rows.
    static const QVector<LinhaB> linhas = [] {
        const QString aplicacao = QStringLiteral("APLICAÇÃO NO EXERCÍCIO");
        const QString deducoes = QStringLiteral("DEDUÇÕES");
        const QString magisterio = QStringLiteral("MAGISTÉRIO");
        const QString outras = QStringLiteral("OUTRAS");
        const QString aposentadorias = QStringLiteral("(-) Desp.c/ Aposent. (3.1.90.01.00)");
        const QString pensoes = QStringLiteral("(-) Desp.c/ Pensões (3.1.90.03.00)");
        const QString inativos = QStringLiteral("(-) Outras Despesas com Inativos");
        const QString fontes = QLatin1Char(' ') + kFontes;
        const QString fundef251 = fontes + QStringLiteral("  AND (VINGRUPO = '251*')  AND ");
        const QString outrosFundef = fontes + QStringLiteral("  AND ") + kOutrosVinculos + QStringLiteral("  AND ");
        // ORDEM 11 and 21 each appear on two rows (pensions and other retired staff). The net-line
        // filters select by ORDEM, so both rows under each number are subtracted. Row 1's
        // execution filter has no source-group condition, while rows 2 and 3 and the deductions
        // do.
        return QVector<LinhaB>{
            {1, aplicacao, QString(), QStringLiteral("TOTAL"), fontes + QStringLiteral(" AND (SUBFUNCAO = '361')"),
             QStringLiteral(" (VINGRUPO = '251*' OR VINGRUPO = '252*' OR VINGRUPO = '250*' OR VINGRUPO = '253*') ")},
            {2, aplicacao, QString(), magisterio,
             fontes + QStringLiteral(" AND (SUBFUNCAO = '361') AND ") + algumaClasse(kClassesMagisterio)
                 + QStringLiteral(" AND ") + kSemTransferencias + QLatin1Char(' '),
             fontes
                 + QStringLiteral("  AND (SUBFUNCAO = '361')  AND (VINGRUPO = '251*')  AND (CATEC LIKE '_.1.%')  AND "
                                  "(NOT CATEC LIKE '_._.__.91%')  AND ")
                 + kSemTransferencias + QLatin1Char(' ')},
            {3, aplicacao, QString(), outras,
             fontes + QStringLiteral(" AND (SUBFUNCAO = '361*') AND ") + nenhumaClasse(kClassesMagisterio)
                 + QStringLiteral("  AND ") + kSemTransferencias + QLatin1Char(' '),
             QLatin1Char(' ') + kOutrosVinculos + QLatin1Char(' ')},
            {10, deducoes, magisterio, aposentadorias, std::nullopt,
             fundef251 + QStringLiteral("((CATEC = '3.1.90.01*') OR (CATEC = '3.1.90.92.31*'))")},
            {11, deducoes, magisterio, pensoes, std::nullopt, fundef251 + QStringLiteral("(CATEC = '3.1.90.03*')")},
            {11, deducoes, magisterio, inativos, std::nullopt, fundef251 + classesExatas(kClassesInativos)},
            {20, deducoes, outras, aposentadorias, std::nullopt, outrosFundef + QStringLiteral("(CATEC = '3.1.90.01*')")},
            // pensions of the other groups whatever the source group
            {21, deducoes, outras, pensoes, std::nullopt,
             QLatin1Char(' ') + kOutrosVinculos + QStringLiteral("  AND (CATEC = '3.1.90.03*')")},
            {21, deducoes, outras, inativos, std::nullopt, outrosFundef + classesExatas(kClassesInativos)},
        };
    }();
    return linhas;
}

struct LinhaLiquida {
    int ordem;
    QString titulo;
    QString soma, subtrai; // filters on the rows already in table B
};

// For example, row 30 takes row 1 against rows 10, 11, 20 and 21, which covers six deduction rows.
// Rows 31 and 32 split the same thing by teaching staff and other.
const QVector<LinhaLiquida> kLinhasLiquidas = {
    {30, QStringLiteral("TOTAL"), QStringLiteral("(ORDEM = 1)"),
     QStringLiteral(" (ORDEM = 10 OR ORDEM = 11 OR ORDEM = 20 OR ORDEM = 21)")},
    {31, QStringLiteral("MAGISTÉRIO"), QStringLiteral(" (ORDEM = 2)"), QStringLiteral("(ORDEM = 10 OR ORDEM = 11)")},
    {32, QStringLiteral("OUTRAS"), QStringLiteral("(ORDEM = 3)"), QStringLiteral("(ORDEM = 20 OR ORDEM = 21)")},
};

// Layout shared by tables A and C: an order number, a title of up to 80 characters and one amount.
const QVector<DefCampo> kCamposValor = {
    {QStringLiteral("ORDEM"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 80},
    {QStringLiteral("VALOR"), TipoCampo::Real},
};

void acrescentaValor(TabelaLinhas &cds, int ordem, const QString &titulo, const Valor &valor)
{
    const int r = cds.acrescenta();
    cds.define(r, QStringLiteral("ORDEM"), ordem);
    cds.define(r, QStringLiteral("TITULO"), titulo);
    // Rounds only the shown amount. geraA stores the unrounded total separately, so with s =
    // 100.004 and f = 0.004, row 3 shows 100.01 while 100.008 is stored.
    cds.guarda(r, QStringLiteral("VALOR"), Arredonda(2, valor));
}

// A table B row; every percentage relates to the total to apply.
void acrescentaB(TabelaLinhas &cds, int ordem, const QString &grupo, const QString &subgrupo, const QString &titulo,
                 const SomasAplicacao &s, const Valor &totalAplicar)
{
    // Both percentage bases are the same total to apply, unlike tables that divide by different
    // figures.
    acrescentaAplicacao(cds, LinhaAgrupada{5, ordem, grupo, subgrupo, titulo}, s, {totalAplicar, totalAplicar});
}

} // namespace

void TEnsinoQ51::GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    // The three tables go through reutiliza under their own keys, with the private builder as the
    // function that fills the table.
    Conexao.reutiliza(QStringLiteral("TEnsinoQ51.GeraQuadroA"), p, CDS, [&] { geraA(Conexao, p, CDS); });
}

void TEnsinoQ51::GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ51.GeraQuadroB"), p, CDS, [&] { geraB(Conexao, p, CDS); });
}

void TEnsinoQ51::GeraQuadroC(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ51.GeraQuadroC"), p, CDS, [&] { geraC(Conexao, p, CDS); });
}

Valor TEnsinoQ51::TotalAplicar(Leitura &Conexao, const ParametrosExecucao &p)
{
    // If the key is not yet stored, table A is built into a scratch table. geraA then stores the
    // key, and the value is read from there.
    return Conexao.valor(kTotalAplicar, p, [&] {
        TabelaLinhas a;
        GeraQuadroA(Conexao, p, a);
    });
}

Valor TEnsinoQ51::LiquidoEmpenhado(Leitura &Conexao, const ParametrosExecucao &p)
{
    // Likewise builds table B into a scratch table, and geraB stores row 30's committed amount.
    return Conexao.valor(kLiquidoEmpenhado, p, [&] {
        TabelaLinhas b;
        GeraQuadroB(Conexao, p, b);
    });
}

void TEnsinoQ51::geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCamposValor);

    // The journal balance goes through p.valor, while the Quadro 2 income is taken as Quadro 2's
    // table holds it.
    const Valor s = p.valor(saldoAnterior(conexao, p));
    acrescentaValor(cds, 1, QStringLiteral("SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES"), s);

    TabelaLinhas q2;
    TEnsinoQ2::GeraQuadro(conexao, p, q2, p.TIPOQ2);
    const Valor f = q2.somaValor(QStringLiteral("ACUMULADO"), kRendimentos);
    acrescentaValor(cds, 2, QStringLiteral("RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO"), f);
    acrescentaValor(cds, 3, QStringLiteral("TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO"), f + s);
    // Stored before rounding. This unrounded value is what table B divides by, not row 3's shown
    // figure.
    conexao.guarda(kTotalAplicar, p, f + s);

    cds.defineIndice(QStringLiteral("ORDEM"));
}

void TEnsinoQ51::geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposAplicacao());
    // Fetched before Quadro 3 is built. This may run table A first if the run has not built it
    // yet.
    const Valor totalAplicar = TotalAplicar(conexao, p);

    TabelaLinhas q3;
    // Quadro 3 is built with an empty fourth argument. Every LinhaB filter then selects from this
    // one table.
    TEnsinoQ3::GeraQuadro(conexao, p, q3, QString());
    for (const LinhaB &l : linhasB())
        acrescentaB(cds, l.ordem, l.grupo, l.subgrupo, l.titulo,
                    somaAplicacao(q3, l.dotacao.value_or(QString()), l.execucao), totalAplicar);

    // Net lines from the rows above as stored (rounded), all taken before the first net line is added.
    const TabelaLinhas copia = cds.copia();
    const QString despesasLiquidas = QStringLiteral("DESPESAS LÍQUIDAS");
    Valor liquidoEmpenhado;
    for (const LinhaLiquida &l : kLinhasLiquidas) {
        const SomasAplicacao liquida = diferencaAplicacao(copia, l.soma, l.subtrai);
        // Only the TOTAL net line's committed amount is kept for table C; the other two lines are
        // just shown.
        if (l.ordem == 30)
            liquidoEmpenhado = liquida.empenhado;
        acrescentaB(cds, l.ordem, despesasLiquidas, QString(), l.titulo, liquida, totalAplicar);
    }
    // Stored after all three net lines are appended, so LiquidoEmpenhado sees it only once table B
    // is complete.
    conexao.guarda(kLiquidoEmpenhado, p, liquidoEmpenhado);
}

void TEnsinoQ51::geraC(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCamposValor);
    // For example, a total of 1000 and a net commitment of 750.50 leave 249.50. Either call may
    // build table A or B into a scratch table the first time it is made.
    acrescentaValor(cds, 1, QStringLiteral("SALDO PENDENTE DE APLICAÇÃO"),
                    TotalAplicar(conexao, p) - LiquidoEmpenhado(conexao, p));
}

} // namespace ensino
