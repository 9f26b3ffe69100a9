// Row table: NULL handling, value coercion, locate, print order, sums and copies.
#include "base/Erro.h"
#include "table/TabelaLinhas.h"

#include <QTest>

#include <functional>

using namespace ensino;

namespace {

// TITULO holds only 5 characters, which the truncation case relies on.
TabelaLinhas tabelaModelo()
{
    TabelaLinhas t(QStringLiteral("cdsQ1"));
    t.defineCampo(QStringLiteral("QUADRO"), TipoCampo::Inteiro);
    t.defineCampo(QStringLiteral("SEQ"), TipoCampo::Inteiro);
    t.defineCampo(QStringLiteral("TITULO"), TipoCampo::Texto, 5);
    t.defineCampo(QStringLiteral("ACUMULADO"), TipoCampo::Real);
    t.criaTabela();
    return t;
}

// Appends a row, sets all four fields, and returns its index. ACUMULADO is NULL unless given.
int acrescenta(TabelaLinhas &t, const QVariant &quadro, const QVariant &seq, const QVariant &titulo,
               const QVariant &acumulado = {})
{
    const int l = t.acrescenta();
    t.define(l, QStringLiteral("QUADRO"), quadro);
    t.define(l, QStringLiteral("SEQ"), seq);
    t.define(l, QStringLiteral("TITULO"), titulo);
    t.define(l, QStringLiteral("ACUMULADO"), acumulado);
    return l;
}

} // namespace

class TstTabelaLinhas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nuloDistintoDeZeroEVazio();
    void coercao_data();
    void coercao();
    void valorInvalidoRecusado_data();
    void valorInvalidoRecusado();
    void campoDesconhecidoNomeiaCampoETabela();
    void localizaPrimeiraNaOrdemDeInclusao();
    void ordemDoIndice_data();
    void ordemDoIndice();
    void somaEPrimeiro();
    void copiaIndependente();
    void tabelaFechadaNaoAceitaLinhas();
};

void TstTabelaLinhas::nuloDistintoDeZeroEVazio()
{
    TabelaLinhas t = tabelaModelo();
    // Row `nulo` has NULL SEQ and TITULO; row `zero` has 0 and an empty text.
    const int nulo = acrescenta(t, 1, QVariant(), QVariant());
    const int zero = acrescenta(t, 1, 0, QString());

    QVERIFY(!t.valor(nulo, QStringLiteral("SEQ")).isValid());
    QCOMPARE(t.valor(zero, QStringLiteral("SEQ")), QVariant(0));
    QVERIFY(!t.valor(nulo, QStringLiteral("TITULO")).isValid());
    QCOMPARE(t.valor(zero, QStringLiteral("TITULO")), QVariant(QString()));
    // The typed readers real and texto turn NULL into 0.0 and an empty string, but valor keeps the
    // NULL.
    QCOMPARE(t.real(nulo, QStringLiteral("SEQ")), 0.0);
    QCOMPARE(t.texto(nulo, QStringLiteral("TITULO")), QString());

    // Filters tell them apart: only the `zero` row matches 0 or ''.
    QCOMPARE(t.filtra(QStringLiteral("SEQ = 0")), QVector<int>{zero});
    QCOMPARE(t.filtra(QStringLiteral("TITULO = ''")), QVector<int>{zero});
}

void TstTabelaLinhas::coercao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("entrada");
    QTest::addColumn<QVariant>("guardado");

    QTest::newRow("texto cortado no tamanho") << "TITULO" << QVariant("RECEITAS") << QVariant("RECEI");
    QTest::newRow("número em campo de texto") << "TITULO" << QVariant(12) << QVariant("12");
    // The leading blank is accepted, and " 0003" is stored as the integer 3.
    QTest::newRow("texto numérico em inteiro") << "SEQ" << QVariant(" 0003") << QVariant(3);
    QTest::newRow("real inteiro em inteiro") << "SEQ" << QVariant(7.0) << QVariant(7);
    QTest::newRow("inteiro em real") << "ACUMULADO" << QVariant(5) << QVariant(5.0);
    QTest::newRow("texto numérico em real") << "ACUMULADO" << QVariant("1234.5") << QVariant(1234.5);
    // A text that is empty or only blanks becomes NULL in a numeric field.
    QTest::newRow("texto vazio em real é NULL") << "ACUMULADO" << QVariant("") << QVariant();
    QTest::newRow("texto vazio em inteiro é NULL") << "SEQ" << QVariant(" ") << QVariant();
}

void TstTabelaLinhas::coercao()
{
    QFETCH(QString, campo);
    QFETCH(QVariant, entrada);
    QFETCH(QVariant, guardado);

    TabelaLinhas t = tabelaModelo();
    const int l = t.acrescenta();
    t.define(l, campo, entrada);
    const QVariant lido = t.valor(l, campo);
    QCOMPARE(lido.isValid(), guardado.isValid());
    if (guardado.isValid()) {
        // The stored type must match as well: the integer 7, not the double 7.0.
        QCOMPARE(lido.typeId(), guardado.typeId());
        QCOMPARE(lido, guardado);
    }
}

void TstTabelaLinhas::valorInvalidoRecusado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("entrada");

    QTest::newRow("texto em inteiro") << "SEQ" << QVariant("abc");
    QTest::newRow("fração em inteiro") << "SEQ" << QVariant(2.5);
    // 2^40 is outside the integer field's range, so it is refused rather than cut.
    QTest::newRow("fora da faixa do inteiro") << "SEQ" << QVariant(qlonglong(1) << 40);
    QTest::newRow("texto em real") << "ACUMULADO" << QVariant("1,5x");
}

void TstTabelaLinhas::valorInvalidoRecusado()
{
    QFETCH(QString, campo);
    QFETCH(QVariant, entrada);

    TabelaLinhas t = tabelaModelo();
    const int l = t.acrescenta();
    // A known value is set first, so the failed define can be shown to leave it unchanged.
    t.define(l, campo, 1);
    try {
        t.define(l, campo, entrada);
        QFAIL("o valor foi aceito");
    } catch (const Erro &e) {
        QVERIFY2(e.mensagem().contains(campo) && e.mensagem().contains(QStringLiteral("cdsQ1")),
                 qPrintable(e.mensagem()));
    }
    QCOMPARE(t.valor(l, campo).toInt(), 1); // the previous value is kept
}

void TstTabelaLinhas::campoDesconhecidoNomeiaCampoETabela()
{
    TabelaLinhas t = tabelaModelo();
    const int l = t.acrescenta();
    // Field lookup ignores case: "seq" is index 1. An unknown name gives -1 here, while each
    // action below throws.
    QCOMPARE(t.indiceCampo(QStringLiteral("seq")), 1);
    QCOMPARE(t.indiceCampo(QStringLiteral("PREV_ATUAL")), -1);
    for (const auto &acao : std::initializer_list<std::function<void()>>{
             [&] { t.define(l, QStringLiteral("PREV_ATUAL"), 1); },
             [&] { t.valor(l, QStringLiteral("PREV_ATUAL")); },
             [&] { t.soma(QStringLiteral("PREV_ATUAL"), QString()); },
             [&] { t.defineIndice(QStringLiteral("QUADRO;PREV_ATUAL")); }}) {
        try {
            acao();
            QFAIL("campo desconhecido aceito");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O campo PREV_ATUAL não existe na tabela cdsQ1."));
        }
    }
}

void TstTabelaLinhas::localizaPrimeiraNaOrdemDeInclusao()
{
    TabelaLinhas t = tabelaModelo();
    acrescenta(t, 2, 5, "B");
    const int primeira = acrescenta(t, 1, 5, "A");
    acrescenta(t, 1, 5, "A");
    const int tituloNulo = acrescenta(t, 3, QVariant(), QVariant());

    const QStringList chave{QStringLiteral("QUADRO"), QStringLiteral("seq"), QStringLiteral("TITULO")};
    // Rows 1 and 2 are identical; localiza returns the earlier one.
    QCOMPARE(t.localiza(chave, {1, 5, "A"}), primeira);
    QCOMPARE(t.localiza(chave, {1, "5", "A"}), primeira); // values coerced to the field type
    QCOMPARE(t.localiza(chave, {1, 5, "a"}), -1);          // texts are case-sensitive
    // Here an empty text finds the row with QUADRO 3, whose TITULO is NULL. The filter "TITULO =
    // ''" does not match NULL.
    QCOMPARE(t.localiza({QStringLiteral("QUADRO"), QStringLiteral("TITULO")}, {3, ""}), tituloNulo);
    QCOMPARE(t.localiza({QStringLiteral("SEQ")}, {0}), -1); // NULL is not 0
    QCOMPARE(t.localiza({QStringLiteral("SEQ")}, {QVariant()}), tituloNulo);
    // Fewer values than key fields is an error.
    QVERIFY_THROWS_EXCEPTION(Erro, t.localiza(chave, {1, 5}));
}

void TstTabelaLinhas::ordemDoIndice_data()
{
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QVector<int>>("esperada");

    // Rows: 0 (2, 10, "b"), 1 (1, 9, "B"), 2 (2, NULL, "a"), 3 (1, 9, "A"), 4 (2, 10, NULL), 5 (1, 10, "b")
    QTest::newRow("sem índice") << "" << QVector<int>{0, 1, 2, 3, 4, 5};
    // The sort is stable: rows with the same QUADRO keep their insertion order.
    QTest::newRow("empates mantêm inclusão") << "QUADRO" << QVector<int>{1, 3, 5, 0, 2, 4};
    // Within QUADRO 2, row 2 (NULL SEQ) comes first. Within QUADRO 1, SEQ 9 (rows 1, 3) comes
    // before 10 (row 5).
    QTest::newRow("NULL primeiro, números numéricos") << "QUADRO;SEQ" << QVector<int>{1, 3, 5, 2, 0, 4};
    // The NULL TITULO (row 4) comes first. Capitals come before lower case, and the tied "b" rows
    // 0 and 5 keep their order.
    QTest::newRow("texto binário") << "TITULO" << QVector<int>{4, 3, 1, 2, 0, 5};
    // Blanks and case in the index text are ignored. QUADRO 1 gives SEQ 9 "A" (3), 9 "B" (1), then
    // 10 (5). QUADRO 2 gives NULL SEQ (2), then SEQ 10 with NULL TITULO (4) before "b" (0).
    QTest::newRow("três campos") << " quadro ; SEQ ; TITULO " << QVector<int>{3, 1, 5, 2, 4, 0};
}

void TstTabelaLinhas::ordemDoIndice()
{
    QFETCH(QString, indice);
    QFETCH(QVector<int>, esperada);

    TabelaLinhas t = tabelaModelo();
    acrescenta(t, 2, 10, "b");
    acrescenta(t, 1, 9, "B");
    acrescenta(t, 2, QVariant(), "a");
    acrescenta(t, 1, 9, "A");
    acrescenta(t, 2, 10, QVariant());
    acrescenta(t, 1, 10, "b");
    t.defineIndice(indice);
    QCOMPARE(t.ordem(), esperada);
}

void TstTabelaLinhas::somaEPrimeiro()
{
    TabelaLinhas t = tabelaModelo();
    acrescenta(t, 2, 3, "T", 10.25);
    acrescenta(t, 1, 3, "T", QVariant()); // heading: NULL counts 0
    acrescenta(t, 1, 3, "T", 1.5);
    acrescenta(t, 1, 4, "T", 100.0);

    // Rows 0, 1 and 2 have SEQ 3: 10.25 + 0 (NULL) + 1.5 = 11.75.
    QCOMPARE(t.soma(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 0003")), 11.75);
    // When no row matches, both soma and primeiro give 0.0.
    QCOMPARE(t.soma(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 9")), 0.0);
    QCOMPARE(t.primeiro(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 9")), 0.0);
    // Without an index, "first" means insertion order, so row 0 gives 10.25.
    QCOMPARE(t.primeiro(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 3")), 10.25);
    t.defineIndice(QStringLiteral("QUADRO;SEQ"));
    // With QUADRO;SEQ, row 1 (QUADRO 1, NULL ACUMULADO) comes first, so the result is 0.0.
    QCOMPARE(t.primeiro(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 3")), 0.0); // first in print order: NULL
    // Print order is rows 1, 2, 3, 0. Rows 0 and 3 match, and row 3 (100.0) comes first.
    QCOMPARE(t.primeiro(QStringLiteral("ACUMULADO"), QStringLiteral("QUADRO = 2 OR SEQ = 4")), 100.0);
}

void TstTabelaLinhas::copiaIndependente()
{
    TabelaLinhas t = tabelaModelo();
    acrescenta(t, 1, 1, "A", 1.0);
    t.defineIndice(QStringLiteral("SEQ"));

    // The copy keeps the rows and the index. Afterwards, changes to either table do not show in
    // the other.
    TabelaLinhas copia = t.copia();
    t.define(0, QStringLiteral("ACUMULADO"), 2.0);
    acrescenta(t, 1, 2, "B");
    copia.define(0, QStringLiteral("TITULO"), "C");

    QCOMPARE(copia.linhas(), 1);
    QCOMPARE(copia.real(0, QStringLiteral("ACUMULADO")), 1.0);
    QCOMPARE(copia.indice(), QStringLiteral("SEQ"));
    QCOMPARE(t.texto(0, QStringLiteral("TITULO")), QStringLiteral("A"));
    QCOMPARE(t.linhas(), 2);

    // esvazia removes the rows but keeps the field definitions, and it leaves the copy untouched.
    t.esvazia();
    QCOMPARE(t.linhas(), 0);
    QCOMPARE(copia.linhas(), 1);
    QVERIFY(t.temDefinicoes());
}

void TstTabelaLinhas::tabelaFechadaNaoAceitaLinhas()
{
    TabelaLinhas t(QStringLiteral("cdsQ2"));
    // criaTabela needs at least one field, and rows can be added only after it.
    QVERIFY_THROWS_EXCEPTION(Erro, t.criaTabela()); // no field definitions yet
    t.defineCampo(QStringLiteral("SEQ"), TipoCampo::Inteiro);
    // Field names ignore case, so "seq" counts as a duplicate of "SEQ".
    QVERIFY_THROWS_EXCEPTION(Erro, t.defineCampo(QStringLiteral("seq"), TipoCampo::Real));
    QVERIFY_THROWS_EXCEPTION(Erro, t.acrescenta());
    t.criaTabela();
    QVERIFY(t.aberta());
    t.acrescenta();
    t.fecha();
    // A closed table refuses new rows, and reopening it keeps the rows it already had.
    QVERIFY_THROWS_EXCEPTION(Erro, t.acrescenta());
    t.abre();
    QCOMPARE(t.linhas(), 1); // reopening keeps the rows
}

QTEST_GUILESS_MAIN(TstTabelaLinhas)
#include "tst_tabelalinhas.moc"
