// SEQ formula totals over PREV_INICIAL, PREV_ATUAL and ACUMULADO.
#include "table/TabelaLinhas.h"
#include "run/TotalizaFormula.h"

#include <QTest>

#include <array>

using namespace ensino;

namespace {

using Valores = std::array<QVariant, 3>; // PREV_INICIAL, PREV_ATUAL, ACUMULADO
// The order of these names matches the indices of Valores.
const QStringList colunas{QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};

TabelaLinhas tabelaVazia()
{
    TabelaLinhas t(QStringLiteral("cdsQ1"));
    t.defineCampo(QStringLiteral("QUADRO"), TipoCampo::Inteiro);
    t.defineCampo(QStringLiteral("SEQ"), TipoCampo::Inteiro);
    for (const QString &c : colunas)
        t.defineCampo(c, TipoCampo::Real);
    t.criaTabela();
    return t;
}

// The default Valores holds three invalid QVariants, so rows added without amounts have NULL in
// all three columns.
void acrescenta(TabelaLinhas &t, int quadro, int seq, const Valores &v = {})
{
    const int l = t.acrescenta();
    t.define(l, QStringLiteral("QUADRO"), quadro);
    t.define(l, QStringLiteral("SEQ"), seq);
    for (int i = 0; i < 3; ++i)
        t.define(l, colunas[i], v[i]);
}

// Two target rows of SEQ 1 (only the first is written), operands in several QUADROs,
// headings with NULL amounts.
TabelaLinhas tabelaModelo()
{
    // The rows are at indices 0 to 6. The first SEQ 1 row (QUADRO 1) is index 0 and receives the
    // total; the second (QUADRO 3) is index 6.
    TabelaLinhas t = tabelaVazia();
    acrescenta(t, 1, 1);
    acrescenta(t, 1, 3, {100.10, 200.20, 50.05});
    acrescenta(t, 2, 3, {1.0, QVariant(), 2.0});
    acrescenta(t, 2, 10, {10.0, 20.0, 4.0});
    acrescenta(t, 2, 40, {QVariant(), 5.0, 5.0});
    acrescenta(t, 3, 50, {0.004, 0.005, -0.005});
    acrescenta(t, 3, 1);
    return t;
}

} // namespace

class TstTotalizaFormula : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totaliza_data();
    void totaliza();
    void alvoSemLinhaNaoMudaTabela();
    void alvoComoOperandoDeFormulaPosterior();
};

void TstTotalizaFormula::totaliza_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVector<double>>("esperado");

    // SEQ 3 is summed over both QUADROs, with NULL counting as 0: 100.10+1.0=101.10,
    // 200.20+0=200.20, 50.05+2.0=52.05.
    QTest::newRow("uma SEQ em dois QUADROs, NULL vale 0") << "3+" << QVector<double>{101.10, 200.20, 52.05};
    QTest::newRow("zeros à esquerda") << "0003+10+" << QVector<double>{111.10, 220.20, 56.05};
    QTest::newRow("subtração") << "3+10-" << QVector<double>{91.10, 180.20, 48.05};
    QTest::newRow("SEQ sem linhas soma 0") << "3+99+" << QVector<double>{101.10, 200.20, 52.05};
    // Each operator applies its SEQ to the running total: 0+SEQ 3 gives 101.10, and *SEQ 10 gives
    // 1011.0, 4004.0 and 208.20.
    QTest::newRow("multiplicação") << "3+10*" << QVector<double>{1011.0, 4004.0, 208.20};
    // The quotients are rounded to two places: 52.05/4=13.0125 gives 13.01.
    QTest::newRow("divisão") << "3+10/" << QVector<double>{10.11, 10.01, 13.01};
    // SEQ 40 has NULL PREV_INICIAL. All three columns come out 0, even PREV_ATUAL, whose divisor 5
    // is not zero.
    QTest::newRow("divisão por PREV_INICIAL zero") << "3+40/" << QVector<double>{0.0, 0.0, 0.0};
    // Trailing digits with no operator after them are ignored.
    QTest::newRow("dígitos após o último operador") << "3+10" << QVector<double>{101.10, 200.20, 52.05};
    // The total is rounded to two places: 0.004 gives 0, 0.005 gives 0.01, and -0.005 gives -0.01.
    QTest::newRow("total arredondado") << "50+" << QVector<double>{0.0, 0.01, -0.01};
}

void TstTotalizaFormula::totaliza()
{
    QFETCH(QString, formula);
    QFETCH(QVector<double>, esperado);

    TabelaLinhas t = tabelaModelo();
    // Constructing the object does the work: it totals the formula into the first row whose SEQ is
    // 1.
    TotalizaFormula(QStringLiteral("SEQ"), 1, t, formula);
    for (int i = 0; i < 3; ++i) {
        const QVariant v = t.valor(0, colunas[i]);
        // An invalid value or any difference fails the test, and the message shows the column with
        // the value to 20 digits.
        QVERIFY2(v.isValid() && v.toDouble() == esperado[i],
                 qPrintable(colunas[i] + QStringLiteral(": ") + QString::number(v.toDouble(), 'g', 20)));
        QVERIFY(!t.valor(6, colunas[i]).isValid()); // the second SEQ 1 row is left alone
    }
}

void TstTotalizaFormula::alvoSemLinhaNaoMudaTabela()
{
    TabelaLinhas t = tabelaModelo();
    const TabelaLinhas antes = t.copia();
    // No row has SEQ 77, so the call must neither write a cell nor append a row.
    TotalizaFormula(QStringLiteral("SEQ"), 77, t, QStringLiteral("3+10+"));
    QCOMPARE(t.linhas(), antes.linhas());
    for (int l = 0; l < t.linhas(); ++l)
        for (int c = 0; c < t.campos().size(); ++c)
            QCOMPARE(t.valor(l, c), antes.valor(l, c));
}

void TstTotalizaFormula::alvoComoOperandoDeFormulaPosterior()
{
    TabelaLinhas t = tabelaVazia();
    acrescenta(t, 1, 1);                         // heading
    acrescenta(t, 1, 2);                         // PROPRIOS = 3 + 10 + 20
    acrescenta(t, 1, 3);                         // = 4 + 5
    acrescenta(t, 1, 4, {10.0, 11.0, 12.5});
    acrescenta(t, 1, 5, {1.0, 1.0, 0.25});
    acrescenta(t, 1, 10);                        // = 11
    acrescenta(t, 1, 11, {100.0, 100.0, 99.99});
    acrescenta(t, 1, 20);                        // = 21 + 22
    acrescenta(t, 1, 21, {0.5, 0.5, 0.5});
    acrescenta(t, 1, 22, {QVariant(), 0.25, QVariant()});

    // The targets SEQ 3, 10 and 20 are totalled before SEQ 2, which reads them. SEQ 3 = 4+5 gives
    // 11, 12 and 12.75; SEQ 10 gives 100, 100 and 99.99; SEQ 20 gives 0.5, 0.75 and 0.5.
    TotalizaFormula(QStringLiteral("SEQ"), 3, t, QStringLiteral("4+5+"));
    TotalizaFormula(QStringLiteral("SEQ"), 10, t, QStringLiteral("11+"));
    TotalizaFormula(QStringLiteral("SEQ"), 20, t, QStringLiteral("21+22+"));
    TotalizaFormula(QStringLiteral("SEQ"), 2, t, QStringLiteral("3+10+20+"));

    const int linha = t.localiza({QStringLiteral("SEQ")}, {2});
    // 11+100+0.5=111.5, 12+100+0.75=112.75, 12.75+99.99+0.5=113.24.
    QCOMPARE(t.real(linha, QStringLiteral("PREV_INICIAL")), 111.5);
    QCOMPARE(t.real(linha, QStringLiteral("PREV_ATUAL")), 112.75);
    QCOMPARE(t.real(linha, QStringLiteral("ACUMULADO")), 113.24);
}

QTEST_GUILESS_MAIN(TstTotalizaFormula)
#include "tst_totalizaformula.moc"
