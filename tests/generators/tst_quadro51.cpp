// Quadro 5.1 generator on a small journal built here: the FUNDEF balance carried over, the year's
// income on it, the applications with their deductions and net lines, and the pending balance.
#include "generators/TEnsinoQ51.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/ConteudoTabela.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>
#include <map>

using namespace ensino;

namespace {

// An expense of education, subfunction 361: source group, earmarking group, class.
struct Despesa {
    const char *fonte, *vinculo, *classe;
};

void lancaDespesa(teste::DiarioTeste &d, const char *data, int ie, const char *balco, const char *debito,
                  const char *credito, const Despesa &x)
{
    d.lanca(data, ie, balco, debito, credito,
            {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", x.classe}, {"FONGRUPO", x.fonte},
             {"VINGRUPO", x.vinculo}, {"VINCODIGO", "000"}});
}

const QStringList kValoresB = {QStringLiteral("DOTACAO"),   QStringLiteral("DOTACAO_PER"),
                               QStringLiteral("EMPENHADO"), QStringLiteral("EMPENHADO_PER"),
                               QStringLiteral("LIQUIDADO"), QStringLiteral("LIQUIDADO_PER"),
                               QStringLiteral("PAGO"),      QStringLiteral("PAGO_PER")};

// The amounts and percentages of a table B row; NULL stays an invalid QVariant.
QVariantList valoresB(const TabelaLinhas &t, int r)
{
    QVariantList v;
    for (const QString &c : kValoresB)
        v << t.valor(r, c);
    return v;
}

QList<double> valores(const TabelaLinhas &t)
{
    QList<double> v;
    for (int r : t.ordem())
        v << t.real(r, QStringLiteral("VALOR"));
    return v;
}

ParametrosExecucao parametros(const QString &fim, int divisor = 1)
{
    return {QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QLatin1Char('\'') + fim + QLatin1Char('\''), divisor};
}

struct Quadro51 {
    TabelaLinhas a, b, c;
};

} // namespace

class TesteQuadro51 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    fb::Conexao semSaldo; // applications without any balance or income
    QStringList comandos;

    static Quadro51 gera(fb::Conexao &c, const ParametrosExecucao &p)
    {
        Quadro51 q;
        Leitura leitura(c);
        TEnsinoQ51::GeraQuadroA(leitura, p, q.a);
        TEnsinoQ51::GeraQuadroB(leitura, p, q.b);
        TEnsinoQ51::GeraQuadroC(leitura, p, q.c);
        return q;
    }
    // The first quarter in the unit given, computed once.
    std::map<int, Quadro51> trimestre;
    const Quadro51 &primeiroTrimestre(int divisor)
    {
        if (auto q = trimestre.find(divisor); q != trimestre.end())
            return q->second;
        return trimestre.emplace(divisor, gera(conexao, parametros(QStringLiteral("31.03.2022"), divisor))).first->second;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q51.fdb"))));
        teste::DiarioTeste d(conexao);
        // The balance: control accounts 89211 of education, opening kinds, groups 250 to 253, up
        // to 31 January. Left out: after January, a movement kind, another group, another function.
        auto saldo = [&](const char *data, int ie, const char *vinculo, const char *debito, const char *credito,
                         const char *funcao = "12") {
            d.lanca(data, ie, "892110100", debito, credito,
                    {{"CDFUNCAO", funcao}, {"FONGRUPO", "92"}, {"VINGRUPO", vinculo}, {"VINCODIGO", "000"}});
        };
        saldo("2022-01-01", 1, "251", "1000.00", "0");
        saldo("2022-01-31", 3, "253", "250.70", "0");
        saldo("2022-01-15", 1, "252", "0", "50.00");
        saldo("2022-02-01", 1, "251", "999.00", "0");
        saldo("2022-01-10", 10, "251", "777.00", "0");
        saldo("2022-01-10", 1, "220", "555.00", "0");
        saldo("2022-01-10", 1, "250", "333.00", "0", "10");
        // Financial income of group 253 in February and March; that of group 220 is not FUNDEF's.
        auto rendimento = [&](const char *data, const char *vinculo, const char *valor) {
            d.lanca(data, 10, "621200000", "0", valor,
                    {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", vinculo}, {"VINCODIGO", "000"}});
        };
        rendimento("2022-02-10", "253", "99.75");
        rendimento("2022-03-20", "253", "0.25");
        rendimento("2022-03-20", "220", "40.00");
        // Updated appropriations: FUNDEF teaching staff and other, FUNDEB teaching staff, a transfer to
        // a consortium (modality 71) and own resources.
        lancaDespesa(d, "2022-01-02", 1, "522110100", "5000.00", "0", {"02", "251", "3.1.90.11.00"});
        lancaDespesa(d, "2022-01-02", 1, "522110100", "2000.00", "0", {"02", "252", "3.3.90.39.00"});
        lancaDespesa(d, "2022-01-02", 1, "522110100", "3000.00", "0", {"02", "261", "3.1.90.11.00"});
        lancaDespesa(d, "2022-01-02", 1, "522110100", "400.00", "0", {"02", "251", "3.3.71.70.00"});
        lancaDespesa(d, "2022-01-02", 1, "522110100", "700.00", "0", {"01", "220", "3.1.90.11.00"});
        // Execution (622130400: committed, liquidated and paid; 622130100: committed only).
        lancaDespesa(d, "2022-02-15", 10, "622130400", "0", "612.34", {"02", "251", "3.1.90.11.00"});
        lancaDespesa(d, "2022-03-02", 10, "622130400", "0", "104.56", {"02", "251", "3.1.90.01.00"});
        lancaDespesa(d, "2022-03-02", 10, "622130400", "0", "51.23", {"02", "251", "3.1.90.03.00"});
        lancaDespesa(d, "2022-03-02", 10, "622130400", "0", "25.67", {"02", "251", "3.1.90.05.21"});
        lancaDespesa(d, "2022-03-03", 10, "622130100", "0", "300.12", {"02", "252", "3.3.90.39.00"});
        lancaDespesa(d, "2022-03-25", 10, "622130400", "0", "1000.90", {"02", "252", "3.3.90.39.00"});
        lancaDespesa(d, "2022-03-04", 10, "622130400", "0", "40.44", {"02", "252", "3.1.90.01.00"});
        // pensions of the other groups count whatever the source group
        lancaDespesa(d, "2022-03-04", 10, "622130400", "0", "30.61", {"01", "253", "3.1.90.03.00"});
        lancaDespesa(d, "2022-03-04", 10, "622130400", "0", "20.18", {"02", "250", "3.1.90.91.10"});
        // FUNDEB's execution is not FUNDEF's
        lancaDespesa(d, "2022-03-05", 10, "622130400", "0", "1000.00", {"02", "261", "3.1.90.11.00"});

        semSaldo.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("semsaldo.fdb"))));
        teste::DiarioTeste s(semSaldo);
        lancaDespesa(s, "2022-01-02", 1, "522110100", "5000.00", "0", {"02", "251", "3.1.90.11.00"});
        lancaDespesa(s, "2022-03-02", 10, "622130400", "0", "612.34", {"02", "251", "3.1.90.11.00"});
    }

    void init()
    {
        comandos.clear();
        conexao.defineObservador([this](const fb::RegistroSql &r) { comandos << r.sql; });
    }

    // Table A: the balance does not depend on the period, the income does; in thousands the
    // balance is divided before it is rounded.
    void recursos_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QList<double>>("esperado"); // balance, income, total
        QTest::newRow("março") << "31.03.2022" << 1 << QList<double>{1200.70, 100.00, 1300.70};
        QTest::newRow("fevereiro") << "28.02.2022" << 1 << QList<double>{1200.70, 99.75, 1300.45};
        QTest::newRow("janeiro") << "31.01.2022" << 1 << QList<double>{1200.70, 0, 1200.70};
        QTest::newRow("milhar") << "31.03.2022" << 1000 << QList<double>{1.20, 0.10, 1.30};
    }
    void recursos()
    {
        QFETCH(QString, fim);
        QFETCH(int, divisor);
        QFETCH(QList<double>, esperado);
        const Quadro51 q = gera(conexao, parametros(fim, divisor));
        QCOMPARE(valores(q.a), esperado);
        QCOMPARE(q.a.indice(), QStringLiteral("ORDEM"));
        QCOMPARE(q.a.texto(0, QStringLiteral("TITULO")), QStringLiteral("SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES"));
        Leitura leitura(conexao);
        QCOMPARE(TEnsinoQ51::TotalAplicar(leitura, parametros(fim, divisor)).numero(), esperado[0] + esperado[1]);
    }

    // Table B line by line, in reais and in thousands: appropriation and execution filters,
    // deductions (the two rows of ORDEM 11 and of ORDEM 21 both subtracted), net lines from the
    // stored amounts, percentages of the total to apply.
    void aplicacoes_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QVariantList>("esperado");
        const QVariant n;
        auto execucao = [&](double v, double per) { return QVariantList{n, n, v, per, v, per, v, per}; };
        const struct {
            int ordem;
            QVariantList reais, milhar;
        } linhas[] = {
            {1, {10400.00, 799.57, 2186.05, 168.07, 1885.93, 144.99, 1885.93, 144.99},
             {10.40, 800.00, 2.18, 167.69, 1.88, 144.62, 1.88, 144.62}},
            {2, {8000.00, 615.05, 793.80, 61.03, 793.80, 61.03, 793.80, 61.03},
             {8.00, 615.38, 0.79, 60.77, 0.79, 60.77, 0.79, 60.77}},
            {3, {2000.00, 153.76, 1392.25, 107.04, 1092.13, 83.96, 1092.13, 83.96},
             {2.00, 153.85, 1.39, 106.92, 1.09, 83.85, 1.09, 83.85}},
            {10, execucao(104.56, 8.04), execucao(0.10, 7.69)},
            {11, execucao(51.23, 3.94), execucao(0.05, 3.85)},
            {11, execucao(25.67, 1.97), execucao(0.03, 2.31)},
            {20, execucao(40.44, 3.11), execucao(0.04, 3.08)},
            {21, execucao(30.61, 2.35), execucao(0.03, 2.31)},
            {21, execucao(20.18, 1.55), execucao(0.02, 1.54)},
            {30, {n, n, 1913.36, 147.10, 1613.24, 124.03, 1613.24, 124.03},
             {n, n, 1.91, 146.92, 1.61, 123.85, 1.61, 123.85}},
            {31, execucao(612.34, 47.08), execucao(0.61, 46.92)},
            {32, {n, n, 1301.02, 100.02, 1000.90, 76.95, 1000.90, 76.95}, {n, n, 1.30, 100.00, 1.00, 76.92, 1.00, 76.92}},
        };
        for (int i = 0; i < int(std::size(linhas)); ++i) {
            const auto &l = linhas[i];
            QTest::addRow("linha %d, ordem %d", i + 1, l.ordem) << 1 << i << l.ordem << l.reais;
            QTest::addRow("linha %d, ordem %d, milhar", i + 1, l.ordem) << 1000 << i << l.ordem << l.milhar;
        }
    }
    void aplicacoes()
    {
        QFETCH(int, divisor);
        QFETCH(int, linha);
        QFETCH(int, ordem);
        QFETCH(QVariantList, esperado);
        const Quadro51 &q = primeiroTrimestre(divisor);
        QCOMPARE(q.b.linhas(), 12);
        QCOMPARE(q.b.valor(linha, QStringLiteral("ORDEM")).toInt(), ordem);
        QCOMPARE(q.b.valor(linha, QStringLiteral("QUADRO")).toInt(), 5);
        QCOMPARE(valoresB(q.b, linha), esperado);
    }

    // Captions and sections in the order the table keeps (no index: insertion order).
    void textosDasLinhas()
    {
        const Quadro51 &q = primeiroTrimestre(1);
        QVERIFY(q.b.indice().isEmpty());
        QStringList linhas;
        for (int r : q.b.ordem())
            linhas << q.b.texto(r, QStringLiteral("GRUPO")) + QLatin1Char('/') + q.b.texto(r, QStringLiteral("SUBGRUPO"))
                    + QLatin1Char('/') + q.b.texto(r, QStringLiteral("TITULO"));
        QCOMPARE(linhas, (QStringList{
                             QStringLiteral("APLICAÇÃO NO EXERCÍCIO//TOTAL"),
                             QStringLiteral("APLICAÇÃO NO EXERCÍCIO//MAGISTÉRIO"),
                             QStringLiteral("APLICAÇÃO NO EXERCÍCIO//OUTRAS"),
                             QStringLiteral("DEDUÇÕES/MAGISTÉRIO/(-) Desp.c/ Aposent. (3.1.90.01.00)"),
                             QStringLiteral("DEDUÇÕES/MAGISTÉRIO/(-) Desp.c/ Pensões (3.1.90.03.00)"),
                             QStringLiteral("DEDUÇÕES/MAGISTÉRIO/(-) Outras Despesas com Inativos"),
                             QStringLiteral("DEDUÇÕES/OUTRAS/(-) Desp.c/ Aposent. (3.1.90.01.00)"),
                             QStringLiteral("DEDUÇÕES/OUTRAS/(-) Desp.c/ Pensões (3.1.90.03.00)"),
                             QStringLiteral("DEDUÇÕES/OUTRAS/(-) Outras Despesas com Inativos"),
                             QStringLiteral("DESPESAS LÍQUIDAS//TOTAL"),
                             QStringLiteral("DESPESAS LÍQUIDAS//MAGISTÉRIO"),
                             QStringLiteral("DESPESAS LÍQUIDAS//OUTRAS"),
                         }));
        QCOMPARE(q.c.texto(0, QStringLiteral("TITULO")), QStringLiteral("SALDO PENDENTE DE APLICAÇÃO"));
    }

    // Table C: the total to apply minus the net committed amount, negative when more was committed
    // than there was.
    void saldoPendente_data()
    {
        QTest::addColumn<bool>("comSaldo");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("esperado");
        QTest::newRow("março: mais empenhado que disponível") << true << "31.03.2022" << 1 << -612.66;
        QTest::newRow("fevereiro") << true << "28.02.2022" << 1 << 688.11;
        QTest::newRow("milhar") << true << "31.03.2022" << 1000 << -0.61;
        QTest::newRow("sem saldo nem rendimento") << false << "31.03.2022" << 1 << -612.34;
    }
    void saldoPendente()
    {
        QFETCH(bool, comSaldo);
        QFETCH(QString, fim);
        QFETCH(int, divisor);
        QFETCH(double, esperado);
        const Quadro51 q = gera(comSaldo ? conexao : semSaldo, parametros(fim, divisor));
        QCOMPARE(valores(q.c), QList<double>{esperado});
    }

    // Without a balance or income there is nothing to divide by: the amounts are there, every
    // percentage is NULL.
    void semTotalAAplicar()
    {
        const Quadro51 q = gera(semSaldo, parametros(QStringLiteral("31.03.2022")));
        QCOMPARE(valores(q.a), (QList<double>{0, 0, 0}));
        QCOMPARE(q.b.real(0, QStringLiteral("DOTACAO")), 5000.00);
        QCOMPARE(q.b.real(0, QStringLiteral("EMPENHADO")), 612.34);
        QCOMPARE(q.b.real(9, QStringLiteral("PAGO")), 612.34);
        for (int r = 0; r < q.b.linhas(); ++r)
            for (const QString &c : kValoresB)
                if (c.endsWith(QLatin1String("_PER")))
                    QVERIFY2(q.b.valor(r, c).isNull() && !q.b.valor(r, c).isValid(), qPrintable(c));
    }

    // B or C asked alone in a run computes what it needs of A (and B) in that run, with the same
    // result as the statement's order; what a run computed for other parameters does not leak in.
    void operacoesIsoladas()
    {
        const ParametrosExecucao reais = parametros(QStringLiteral("31.03.2022"));
        const ParametrosExecucao milhar = parametros(QStringLiteral("31.03.2022"), 1000);
        const Quadro51 &ordem = primeiroTrimestre(1);
        const Quadro51 &ordemMilhar = primeiroTrimestre(1000);

        {
            Leitura leitura(conexao);
            TabelaLinhas b;
            TEnsinoQ51::GeraQuadroB(leitura, reais, b);
            QCOMPARE(teste::conteudo(b), teste::conteudo(ordem.b));
        }
        {
            Leitura leitura(conexao);
            TabelaLinhas a, b, c, bMilhar;
            TEnsinoQ51::GeraQuadroC(leitura, reais, c);
            QCOMPARE(teste::conteudo(c), teste::conteudo(ordem.c));
            // A and B were computed for C: asked now, they come from the run without a query
            comandos.clear();
            TEnsinoQ51::GeraQuadroA(leitura, reais, a);
            TEnsinoQ51::GeraQuadroB(leitura, reais, b);
            QCOMPARE(comandos, QStringList());
            QCOMPARE(teste::conteudo(a), teste::conteudo(ordem.a));
            QCOMPARE(teste::conteudo(b), teste::conteudo(ordem.b));
            // in thousands after the run in reais: percentages over the total in thousands
            TEnsinoQ51::GeraQuadroB(leitura, milhar, bMilhar);
            QCOMPARE(teste::conteudo(bMilhar), teste::conteudo(ordemMilhar.b));
        }
    }
};

QTEST_GUILESS_MAIN(TesteQuadro51)
#include "tst_quadro51.moc"
