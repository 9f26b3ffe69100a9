// Filter expressions of the row table: grammar, comparisons and malformed texts.
#include "base/Erro.h"
#include "table/Filtro.h"
#include "table/TabelaLinhas.h"

#include <QTest>

using namespace ensino;

namespace {

// A table shaped like the ones the generators filter (Quadro 1 to Quadro 3 fields).
TabelaLinhas tabelaModelo()
{
    TabelaLinhas t(QStringLiteral("cdsModelo"));
    t.defineCampo(QStringLiteral("QUADRO"), TipoCampo::Inteiro);
    t.defineCampo(QStringLiteral("SEQ"), TipoCampo::Inteiro);
    t.defineCampo(QStringLiteral("FONGRUPO"), TipoCampo::Texto, 2);
    t.defineCampo(QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3);
    t.defineCampo(QStringLiteral("SUBFUNCAO"), TipoCampo::Texto, 3);
    t.defineCampo(QStringLiteral("CATEC"), TipoCampo::Texto, 20);
    t.defineCampo(QStringLiteral("CODRE"), TipoCampo::Texto, 20);
    t.defineCampo(QStringLiteral("NOME"), TipoCampo::Texto, 10);
    // VALOR is the only real field. QUADRO and SEQ are the integer fields that the numeric cases
    // below rely on.
    t.defineCampo(QStringLiteral("VALOR"), TipoCampo::Real);
    t.criaTabela();
    return t;
}

// A generator's filter text, kept as it is, with its uneven blanks and nesting.
const QString G2 = QStringLiteral(
    "   (FONGRUPO = '01' OR FONGRUPO = '03' OR FONGRUPO = '04') AND (     (VINGRUPO  IN ('200','312') AND "
    "((SUBFUNCAO = '122') OR (SUBFUNCAO = '365')))   OR ((VINGRUPO  IN ('210','211','212','213','240', '241','312') "
    "AND ((SUBFUNCAO = '122') OR (SUBFUNCAO = '365')   OR (SUBFUNCAO = '366') OR (SUBFUNCAO = '367') OR "
    "(SUBFUNCAO = '368')))) AND (CATEC <> '3.1.90.01*') AND (CATEC <> '3.1.90.03*') AND (CATEC <> '3.1.90.05.02*') "
    "AND (CATEC <> '3.1.90.05.22') AND (CATEC <> '3.3.90.30.07')  AND ((NOT CATEC LIKE '_._.71%') AND "
    "(NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') OR "
    "(CATEC LIKE '3.1.91.13%')))) ");

// SUBFUNCAO = '361*' is a prefix test, so the row with SUBFUNCAO "3610" passes. Each NOT CATEC =
// '…*' excludes a whole family of codes.
const QString F5 = QStringLiteral(
    " (FONGRUPO = '02' OR FONGRUPO = '05') AND (SUBFUNCAO = '361*') AND (NOT CATEC = '3.1.90.11*') AND "
    "(NOT CATEC = '3.1.90.13*') AND (NOT CATEC = '3.1.90.16*')  AND ((NOT CATEC LIKE '_._.71%') AND "
    "(NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') OR "
    "(CATEC LIKE '3.1.91.13%'))) ");

// VINGRUPO '261' passes both '2*' and '26*'. '270' passes '2*' but none of the OR terms, so it
// fails.
const QString Q4 = QStringLiteral(
    " (QUADRO = 2) AND (SEQ = 0007) AND  (VINGRUPO = '2*') AND  (VINGRUPO = '200' OR VINGRUPO = '210' OR "
    "VINGRUPO = '220' OR   VINGRUPO = '230' OR VINGRUPO = '240' OR VINGRUPO = '25*' OR VINGRUPO = '26*')");

// SEQ = 0002 is numeric, and CODRE LIKE '1321%' admits "13210011".
const QString Q2 = QStringLiteral(
    " (SEQ = 0002) AND (FONGRUPO = '01') AND ((VINGRUPO = '211') OR (VINGRUPO = '241')) AND (CODRE LIKE '1321%')");

} // namespace

class TstFiltro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void avalia_data();
    void avalia();
    void invalida_data();
    void invalida();
    void recusaFiltroDeOutraEstrutura();
};

void TstFiltro::avalia_data()
{
    QTest::addColumn<QString>("expressao");
    QTest::addColumn<QVariantMap>("linha"); // fields left out stay NULL
    QTest::addColumn<bool>("esperado");

    // seq() always sets QUADRO to 1, and the logic cases below depend on that.
    const auto seq = [](int s) { return QVariantMap{{"QUADRO", 1}, {"SEQ", s}}; };
    const auto catec = [](const char *c) { return QVariantMap{{"CATEC", QString::fromLatin1(c)}}; };
    const auto nome = [](const char *n) { return QVariantMap{{"NOME", QString::fromUtf8(n)}}; };

    // Numbers: bare constants such as 0002 are numeric.
    QTest::newRow("0002 igual a 2") << "SEQ = 0002" << seq(2) << true;
    QTest::newRow("0002 diferente de 3") << "SEQ = 0002" << seq(3) << false;
    // A quoted constant compared with an integer field is read as a number: '0003' becomes 3. A
    // quoted constant that is not numeric is an error (see "texto em campo numérico").
    QTest::newRow("número entre apóstrofos em campo inteiro") << "SEQ = '0003'" << seq(3) << true;
    QTest::newRow("<>") << "SEQ <> 2" << seq(2) << false;
    QTest::newRow("<") << " (SEQ  < 21) " << seq(20) << true;
    QTest::newRow("<= no limite") << " (SEQ  <= 21) " << seq(21) << true;
    QTest::newRow("> no limite") << " (SEQ  > 21) " << seq(21) << false;
    QTest::newRow(">=") << "SEQ >= 30" << seq(31) << true;
    QTest::newRow("real") << "VALOR > 1.5" << QVariantMap{{"VALOR", 2.25}} << true;
    QTest::newRow("negativo") << "VALOR = -1" << QVariantMap{{"VALOR", -1.0}} << true;
    // A number compared with a text field reads the text as a number: "0002" equals 2. Text that
    // is not numeric makes the comparison false, not an error.
    QTest::newRow("número contra texto numérico") << "NOME = 2" << nome("0002") << true;
    QTest::newRow("número contra texto não numérico") << "NOME = 2" << nome("dois") << false;
    // The order is numeric: "10" > 9, although as texts "10" sorts before "9".
    QTest::newRow("número contra texto: ordem numérica") << "NOME > 9" << nome("10") << true;

    // Texts: exact, case-sensitive, binary order, blanks inside strings count.
    QTest::newRow("texto igual") << "FONGRUPO = '01'" << QVariantMap{{"FONGRUPO", "01"}} << true;
    // Quoted constant against a text field: a plain text comparison, so "1" is not "01".
    QTest::newRow("texto não é número") << "FONGRUPO = '01'" << QVariantMap{{"FONGRUPO", "1"}} << false;
    QTest::newRow("maiúsculas contam") << "NOME = 'abc'" << nome("ABC") << false;
    // Binary order: 'Z' (0x5A) sorts before 'a' (0x61).
    QTest::newRow("ordem binária") << "NOME < 'a'" << nome("Z") << true;
    QTest::newRow("brancos no texto contam") << "NOME = 'a b'" << nome("ab") << false;
    // A doubled apostrophe inside a constant stands for one apostrophe.
    QTest::newRow("apóstrofo duplicado") << "NOME = 'd''a'" << nome("d'a") << true;
    QTest::newRow("acentos") << "NOME = 'Educação'" << nome("Educação") << true;

    // Prefix test: a text constant of two or more characters ending in "*", with = or <>.
    QTest::newRow("prefixo =") << "CATEC = '3.1.90.01*'" << catec("3.1.90.01.12") << true;
    QTest::newRow("prefixo = sem ponto") << "CATEC = '3.1.90.01*'" << catec("3.1.90.011") << true;
    // A text shorter than the prefix never matches it.
    QTest::newRow("prefixo = curto") << "CATEC = '3.1.90.01*'" << catec("3.1.90.0") << false;
    QTest::newRow("prefixo = texto igual") << "VINGRUPO = '251*'" << QVariantMap{{"VINGRUPO", "251"}} << true;
    QTest::newRow("prefixo <> da família") << "(CATEC <> '3.1.90.01*')" << catec("3.1.90.01.12") << false;
    QTest::newRow("prefixo <> fora da família") << "(CATEC <> '3.1.90.01*')" << catec("3.1.90.03.00") << true;
    // Without "*", <> is exact, so a longer code counts as different.
    QTest::newRow("sem * é exato") << "(CATEC <> '3.1.90.05.22')" << catec("3.1.90.05.22.1") << true;
    // A lone "*" has fewer than two characters, so it is compared literally.
    QTest::newRow("* sozinho é literal") << "NOME = '*'" << nome("abc") << false;
    QTest::newRow("* sozinho igual a *") << "NOME = '*'" << nome("*") << true;
    // With <, "b*" is plain text, and "b" sorts before it as its proper prefix.
    QTest::newRow("* com < é literal") << "NOME < 'b*'" << nome("b") << true;
    QTest::newRow("NOT de prefixo") << "(NOT CATEC = '3.1.90.11*')" << catec("3.1.90.11.01") << false;

    // LIKE: "%" any run, "_" exactly one character; "*" is literal there.
    QTest::newRow("LIKE _ e %") << "CATEC LIKE '_._.71%'" << catec("3.3.71.50.00") << true;
    QTest::newRow("LIKE _ é um só caractere") << "CATEC LIKE '_._.71%'" << catec("33.3.71.50") << false;
    // Each _ consumes exactly one character. Where the text has ".." there is no character left
    // for the pattern's "__." to align with.
    QTest::newRow("LIKE _ exige caractere") << "CATEC LIKE '_._.__.91%'" << catec("3.1..91") << false;
    QTest::newRow("LIKE % vazio") << "CATEC LIKE '3.1.91.13%'" << catec("3.1.91.13") << true;
    QTest::newRow("LIKE % no início") << "CATEC LIKE '%13'" << catec("3.1.91.13") << true;
    // % must try more than one split. The first "1" after it leads nowhere; only the final "113"
    // matches "1_3".
    QTest::newRow("LIKE % com volta") << "CATEC LIKE '%1_3'" << catec("3.1.91.113") << true;
    // With no wildcard, LIKE compares the whole text for equality.
    QTest::newRow("LIKE sem curinga é exato") << "CATEC LIKE '3.1'" << catec("3.1.91") << false;
    QTest::newRow("LIKE com * literal") << "CATEC LIKE '3.1*'" << catec("3.1.91") << false;
    QTest::newRow("LIKE maiúsculas contam") << "NOME LIKE 'a%'" << nome("Abc") << false;
    QTest::newRow("NOT LIKE") << "(NOT CATEC LIKE '_._.71%')" << catec("3.3.90.39.00") << true;
    QTest::newRow("NOT LIKE casado") << "(NOT CATEC LIKE '_._.71%')" << catec("3.3.71.39.00") << false;

    // IN.
    QTest::newRow("IN texto") << "VINGRUPO  IN ('200','312')" << QVariantMap{{"VINGRUPO", "312"}} << true;
    QTest::newRow("IN texto fora") << "VINGRUPO  IN ('200','312')" << QVariantMap{{"VINGRUPO", "210"}} << false;
    QTest::newRow("IN com brancos") << "VINGRUPO IN ('210','211', '241' )" << QVariantMap{{"VINGRUPO", "241"}} << true;
    // Keywords and field names ignore case, and IN lists may hold numbers with leading zeros.
    QTest::newRow("IN números") << "seq in (1, 0003)" << seq(3) << true;

    // Logic: AND binds tighter than OR; NOT binds to what follows it.
    QTest::newRow("AND antes de OR") << "SEQ = 1 OR SEQ = 2 AND QUADRO = 9" << seq(1) << true;
    // Here the group is true, but QUADRO is 1, so the AND is false.
    QTest::newRow("parênteses mudam") << "(SEQ = 1 OR SEQ = 2) AND QUADRO = 9" << seq(1) << false;
    // NOT covers only SEQ = 1: false AND (QUADRO = 2, also false) gives false.
    QTest::newRow("NOT só da comparação") << "NOT SEQ = 1 AND QUADRO = 2" << seq(1) << false;
    // SEQ = 1 AND QUADRO = 2 is true AND false, which is false, and NOT makes it true.
    QTest::newRow("NOT de parênteses") << "NOT (SEQ = 1 AND QUADRO = 2)" << seq(1) << true;
    QTest::newRow("NOT NOT") << "NOT NOT SEQ = 1" << seq(1) << true;
    // seq(2): QUADRO = 1 is true and NOT (SEQ = 3) is true, so the first OR term already holds.
    QTest::newRow("palavras em minúsculas") << "quadro = 1 and not (seq = 3) or Seq = 3" << seq(2) << true;
    QTest::newRow("sem brancos") << "(SEQ=2)AND(QUADRO<>3)" << seq(2) << true;
    QTest::newRow("brancos à vontade") << "  (   SEQ   =   0002  )   " << seq(2) << true;
    QTest::newRow("dois campos") << "QUADRO = 2 AND SEQ = 0003" << QVariantMap{{"QUADRO", 2}, {"SEQ", 3}} << true;

    // NULL: comparisons are false, so their negation is true.
    QTest::newRow("NULL =") << "NOME = 'a'" << QVariantMap{} << false;
    QTest::newRow("NULL <>") << "NOME <> 'a'" << QVariantMap{} << false;
    QTest::newRow("NOT de NULL") << "NOT (NOME = 'a')" << QVariantMap{} << true;
    QTest::newRow("NULL não é vazio") << "NOME = ''" << QVariantMap{} << false;
    QTest::newRow("vazio é vazio") << "NOME = ''" << nome("") << true;
    QTest::newRow("NULL não é zero") << "SEQ = 0" << QVariantMap{} << false;
    QTest::newRow("NULL LIKE %") << "NOME LIKE '%'" << QVariantMap{} << false;
    QTest::newRow("NULL IN") << "SEQ IN (0)" << QVariantMap{} << false;

    // An empty or blank filter admits every row.
    QTest::newRow("filtro vazio") << "" << QVariantMap{} << true;
    QTest::newRow("filtro em branco") << "   " << seq(1) << true;

    // Texts used by the generators.
    // In G2 the exclusions join the second earmarking branch only: AND binds tighter than OR.
    const QVariantMap ramo2{{"FONGRUPO", "01"}, {"VINGRUPO", "210"}, {"SUBFUNCAO", "366"}, {"CATEC", "3.3.90.30.01"}};
    // Trace for ramo2: FONGRUPO "01" passes. VINGRUPO "210" is not in the first branch's list but
    // is in the second, with SUBFUNCAO "366". CATEC "3.3.90.30.01" passes every exclusion, since
    // its third part is 90, not 71, 73, 74 or 91.
    QTest::newRow("G2 admite") << G2 << ramo2 << true;
    QVariantMap pessoal = ramo2;
    pessoal["CATEC"] = "3.1.90.01.12";
    QTest::newRow("G2 exclui família 3.1.90.01") << G2 << pessoal << false;
    QVariantMap modalidade91 = ramo2;
    modalidade91["CATEC"] = "3.3.91.30.01";
    QTest::newRow("G2 exclui modalidade 91") << G2 << modalidade91 << false;
    modalidade91["CATEC"] = "3.1.91.13.01";
    QTest::newRow("G2 exceção 3.1.91.13") << G2 << modalidade91 << true;
    QVariantMap ramo1 = pessoal;
    ramo1["VINGRUPO"] = "200";
    ramo1["SUBFUNCAO"] = "365";
    // This CATEC would be excluded in the second branch. VINGRUPO "200" with SUBFUNCAO "365" takes
    // the first branch, which has no exclusions.
    QTest::newRow("G2 primeiro ramo sem exclusões") << G2 << ramo1 << true;
    const QVariantMap fundeb{{"FONGRUPO", "05"}, {"SUBFUNCAO", "3610"}, {"CATEC", "3.3.90.39.00"}};
    QTest::newRow("F5 admite") << F5 << fundeb << true;
    QVariantMap fundebPessoal = fundeb;
    fundebPessoal["CATEC"] = "3.1.90.16.00";
    QTest::newRow("F5 exclui 3.1.90.16") << F5 << fundebPessoal << false;
    QTest::newRow("Quadro 4 saldo anterior")
        << Q4 << QVariantMap{{"QUADRO", 2}, {"SEQ", 7}, {"VINGRUPO", "261"}} << true;
    QTest::newRow("Quadro 4 grupo 270")
        << Q4 << QVariantMap{{"QUADRO", 2}, {"SEQ", 7}, {"VINGRUPO", "270"}} << false;
    QTest::newRow("Quadro 2 rendimentos")
        << Q2 << QVariantMap{{"SEQ", 2}, {"FONGRUPO", "01"}, {"VINGRUPO", "241"}, {"CODRE", "13210011"}} << true;
}

void TstFiltro::avalia()
{
    QFETCH(QString, expressao);
    QFETCH(QVariantMap, linha);
    QFETCH(bool, esperado);

    // A table with one row. Fields absent from `linha` stay NULL. filtra returns the indices of
    // the rows it admits, so a size of 1 means the row passed.
    TabelaLinhas t = tabelaModelo();
    const int l = t.acrescenta();
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        t.define(l, it.key(), it.value());
    QCOMPARE(t.filtra(expressao).size() == 1, esperado);
}

void TstFiltro::invalida_data()
{
    QTest::addColumn<QString>("expressao");
    // The case passes when the message contains this fragment anywhere.
    QTest::addColumn<QString>("motivo"); // a word of the reason given

    QTest::newRow("parêntese aberto") << "(SEQ = 1 AND (QUADRO = 2)" << "parêntese";
    QTest::newRow("parêntese a mais") << "SEQ = 1)" << "a mais";
    QTest::newRow("texto sem fim") << "NOME = 'abc" << "apóstrofo";
    // The message names the unknown field and the table.
    QTest::newRow("campo desconhecido") << "XYZ = 1" << "não existe na tabela cdsModelo";
    QTest::newRow("sem valor") << "SEQ =" << "valor";
    QTest::newRow("sem operando após AND") << "CODRE LIKE '1321%' AND" << "campo";
    QTest::newRow("sem operador") << "SEQ 1" << "operador";
    // A second comparison without AND or OR is reported as leftover text.
    QTest::newRow("lixo no fim") << "SEQ = 1 QUADRO = 2" << "a mais";
    // Unlike '0003', a quoted constant that is not numeric is refused against an integer field.
    QTest::newRow("texto em campo numérico") << "SEQ = 'abc'" << "numérico";
    QTest::newRow("LIKE sem texto") << "NOME LIKE 3" << "LIKE";
    QTest::newRow("IN sem fechar") << "SEQ IN (1, 2" << "IN";
    QTest::newRow("IN sem valor") << "SEQ IN ()" << "valor";
    QTest::newRow("caractere estranho") << "SEQ = 1 # 2" << "caractere";
    QTest::newRow("parênteses vazios") << "()" << "campo";
    QTest::newRow("NOT sozinho") << "NOT" << "campo";
    QTest::newRow("palavra como campo") << "AND = 1" << "campo";
    // 300 nested parentheses around a valid comparison must be refused, with a message about
    // levels.
    QTest::newRow("aninhamento excessivo")
        << QString(QStringLiteral("(")).repeated(300) + "SEQ = 1" + QString(QStringLiteral(")")).repeated(300)
        << "níveis";
}

void TstFiltro::invalida()
{
    QFETCH(QString, expressao);
    QFETCH(QString, motivo);

    const TabelaLinhas t = tabelaModelo();
    try {
        t.filtra(expressao);
        QFAIL("a expressão foi aceita");
    } catch (const Erro &e) {
        // Every message starts with a fixed prefix, then the expression word for word, then " ("
        // and the reason.
        QVERIFY2(e.mensagem().startsWith(QStringLiteral("Expressão de filtro inválida: ") + expressao + " ("),
                 qPrintable(e.mensagem()));
        QVERIFY2(e.mensagem().contains(motivo), qPrintable(e.mensagem()));
    }
}

void TstFiltro::recusaFiltroDeOutraEstrutura()
{
    const TabelaLinhas modelo = tabelaModelo();
    // The Filtro is built against the model table's fields. Applying it to a table whose SEQ is
    // text must throw.
    const Filtro filtro(modelo, QStringLiteral("SEQ = 1"));
    TabelaLinhas outra(QStringLiteral("cdsOutra"));
    outra.defineCampo(QStringLiteral("SEQ"), TipoCampo::Texto, 5);
    outra.criaTabela();
    outra.acrescenta();
    QVERIFY_THROWS_EXCEPTION(Erro, outra.filtra(filtro));
}

QTEST_GUILESS_MAIN(TstFiltro)
#include "tst_filtro.moc"
