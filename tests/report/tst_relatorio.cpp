// Layout of reports on pages: groups and their sums computed ahead, page breaks, kept-together
// groups, repeated headers, page numbers, before-print handlers, sub-reports, no data.
//
// The golden file tests/report/golden/relatorio_grupos.txt holds the dump of the small layout of
// LayoutTeste.h. After a deliberate change of the engine, regenerate it with
//   ENSINO_GOLDEN=1 ctest -R report/tst_relatorio
// and review the difference before committing it.
#include "report/LayoutTeste.h"

#include "base/Erro.h"
#include "report/ItemRegiao.h"
#include "report/ItemSoma.h"
#include "report/MedidorTexto.h"
#include "report/ItemSubRelatorio.h"
#include "report/ItemTexto.h"
#include "support/Referencia.h"

#include <QTest>

using namespace ensino;
using namespace ensino::teste;

namespace {

struct Achado {
    int pagina = 0; // from 1; 0 when not found
    Primitiva primitiva;
};

QVector<Achado> todas(const RelatorioPreparado &r)
{
    QVector<Achado> lista;
    for (int p = 0; p < r.paginas(); ++p)
        for (const Primitiva &primitiva : r.pagina(p).primitivas)
            lista.append({p + 1, primitiva});
    return lista;
}

QVector<Achado> textos(const RelatorioPreparado &r, const QString &texto)
{
    QVector<Achado> lista;
    for (const Achado &a : todas(r))
        if (a.primitiva.tipo == Primitiva::Tipo::Texto && a.primitiva.texto == texto)
            lista.append(a);
    return lista;
}

Achado texto(const RelatorioPreparado &r, const QString &t, int ocorrencia = 0)
{
    const QVector<Achado> lista = textos(r, t);
    return ocorrencia < lista.size() ? lista[ocorrencia] : Achado{};
}

// The text printed in the value column (from 150 mm) on the line of `a`.
QString valorNaLinha(const RelatorioPreparado &r, const Achado &a)
{
    for (const Achado &b : todas(r))
        if (b.pagina == a.pagina && b.primitiva.tipo == Primitiva::Tipo::Texto
            && qAbs(b.primitiva.retangulo.top() - a.primitiva.retangulo.top()) < 0.05
            && b.primitiva.retangulo.left() >= 149.9)
            return b.primitiva.texto;
    return QStringLiteral("<nada>");
}

// The body texts of a page (between the page header and the page footer), top to bottom.
QStringList corpoDaPagina(const RelatorioPreparado &r, int pagina)
{
    QVector<Primitiva> corpo;
    for (const Primitiva &p : r.pagina(pagina - 1).primitivas)
        if (p.tipo == Primitiva::Tipo::Texto && p.retangulo.top() >= 30 && p.retangulo.top() < 277
            && p.retangulo.left() < 149.9)
            corpo.append(p);
    std::stable_sort(corpo.begin(), corpo.end(),
                     [](const Primitiva &a, const Primitiva &b) { return a.retangulo.top() < b.retangulo.top(); });
    QStringList lista;
    for (const Primitiva &p : corpo)
        lista.append(p.texto);
    return lista;
}

QString linha(int n)
{
    return QStringLiteral("Linha %1").arg(n, 2, 10, QLatin1Char('0'));
}

// Group G1 of section A fills page 1 up to 254 mm; the header (or headers) of what follows fit
// below it, their first line (20 mm) does not. Rows 11 and 12 go to group G2 of section A, or to
// group G3 of section B.
QVector<LinhaTeste> cabecalhoAoPe(const QString &secaoSeguinte)
{
    QVector<LinhaTeste> linhas;
    for (int i = 1; i <= 10; ++i)
        linhas.append({QStringLiteral("A"), QStringLiteral("G1"), i, double(i)});
    const QString grupo = secaoSeguinte == QLatin1String("A") ? QStringLiteral("G2") : QStringLiteral("G3");
    for (int i = 11; i <= 12; ++i)
        linhas.append({secaoSeguinte, grupo, i, double(i)});
    return linhas;
}

// The report of cabecalhoAoPe(secao), with sections that may start anywhere on a page.
RelatorioPreparado preparaCabecalhoAoPe(const QString &secao, bool manterJunto)
{
    LayoutTeste layout(cabecalhoAoPe(secao), manterJunto);
    layout.relatorio.grupo(0).defineNovaPagina(false);
    return layout.relatorio.prepara();
}

} // namespace

class TstRelatorio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void somasAntecipadas();
    void quebrasDePagina_data();
    void quebrasDePagina();
    void manterJuntoMaiorQueUmaPagina();
    void cabecalhoVaiComAPrimeiraLinha_data();
    void cabecalhoVaiComAPrimeiraLinha();
    void zebraAlternaEntreGruposEPaginas_data();
    void zebraAlternaEntreGruposEPaginas();
    void manipuladoresDeBanda();
    void prepararDuasVezesDaOMesmo();
    void suprimeValorRepetido();
    void subRelatoriosLadoALado();
    void regiaoOcultaComoUmTodo_data();
    void regiaoOcultaComoUmTodo();
    void textoMaiorQueACaixa();
    void bandaMaiorQueAPaginaNaoInvadeORodape();
    void semDados();
    void campoInexistente();
    void arquivoDeReferencia_data();
    void arquivoDeReferencia();
};

// Sums in group headers print before the rows they total, also when the group continues on the
// next page.
void TstRelatorio::somasAntecipadas()
{
    LayoutTeste layout;
    const RelatorioPreparado r = layout.relatorio.prepara();

    QCOMPARE(valorNaLinha(r, texto(r, QStringLiteral("Seção A"))), QStringLiteral("16.834,81"));
    QCOMPARE(valorNaLinha(r, texto(r, QStringLiteral("G1"))), QStringLiteral("600,25"));
    const Achado g2 = texto(r, QStringLiteral("G2"));
    QCOMPARE(g2.pagina, 1);
    QCOMPARE(valorNaLinha(r, g2), QStringLiteral("16.234,56"));
    const Achado totalG2 = texto(r, QStringLiteral("Total do grupo"), 1);
    QCOMPARE(totalG2.pagina, 2); // the group broke across the page ...
    QCOMPARE(texto(r, linha(11)).pagina, 2);
    QCOMPARE(valorNaLinha(r, totalG2), QStringLiteral("16.234,56")); // ... and its sums agree
    QCOMPARE(valorNaLinha(r, texto(r, QStringLiteral("Seção B"))), QStringLiteral("-2.234,56"));
    QCOMPARE(valorNaLinha(r, texto(r, QStringLiteral("TOTAL GERAL"))), QStringLiteral("14.600,25"));
    QCOMPARE(valorNaLinha(r, texto(r, linha(2))), QStringLiteral("-1.234,56"));
    QCOMPARE(valorNaLinha(r, texto(r, linha(4))), QStringLiteral("0,00"));
}

// Page by page, the body texts with and without keeping groups together: a new page for each
// section, the section header repeated on its following pages (the group header is not).
void TstRelatorio::quebrasDePagina_data()
{
    QTest::addColumn<bool>("manterJunto");
    QTest::addColumn<QStringList>("pagina1");
    QTest::addColumn<QStringList>("pagina2");

    const QStringList g1 = {"Seção A", "G1", linha(1), linha(2), linha(3), linha(4), linha(5), "Total do grupo"};
    QTest::newRow("grupo quebra entre páginas")
        << false << g1 + QStringList{"G2", linha(6), linha(7), linha(8), linha(9), linha(10)}
        << QStringList{"Seção A", linha(11), "Total do grupo"};
    QTest::newRow("grupo mantido junto")
        << true << g1
        << QStringList{"Seção A", "G2", linha(6), linha(7), linha(8), linha(9), linha(10), linha(11), "Total do grupo"};
}

void TstRelatorio::quebrasDePagina()
{
    QFETCH(bool, manterJunto);
    QFETCH(QStringList, pagina1);
    QFETCH(QStringList, pagina2);

    LayoutTeste layout(linhasPadrao(), manterJunto);
    const RelatorioPreparado r = layout.relatorio.prepara();

    QCOMPARE(r.paginas(), 3);
    QCOMPARE(corpoDaPagina(r, 1), pagina1);
    QCOMPARE(corpoDaPagina(r, 2), pagina2);
    const QStringList pagina3 = {"Seção B", "G3", linha(12), linha(13), "Total do grupo", "TOTAL GERAL"};
    QCOMPARE(corpoDaPagina(r, 3), pagina3);
    for (int p = 1; p <= 3; ++p) {
        const Achado numero = texto(r, QStringLiteral("Página %1 de 3").arg(p));
        QCOMPARE(numero.pagina, p);
        QVERIFY(numero.primitiva.retangulo.top() >= 277);
        QCOMPARE(texto(r, QStringLiteral("Relatório de teste"), p - 1).pagina, p);
    }
}

// A kept-together group longer than a page breaks normally: every row once, in order.
void TstRelatorio::manterJuntoMaiorQueUmaPagina()
{
    QVector<LinhaTeste> linhas = {{"A", "G0", 1, 1.0}};
    for (int i = 2; i <= 30; ++i)
        linhas.append({"A", "G1", i, double(i)});
    LayoutTeste layout(linhas, true);
    const RelatorioPreparado r = layout.relatorio.prepara();

    QStringList impressas;
    for (int p = 1; p <= r.paginas(); ++p)
        for (const QString &t : corpoDaPagina(r, p))
            if (t.startsWith(QLatin1String("Linha ")))
                impressas.append(t);
    QStringList esperadas;
    for (int i = 1; i <= 30; ++i)
        esperadas.append(linha(i));
    QCOMPARE(impressas, esperadas);
    QCOMPARE(texto(r, QStringLiteral("G1")).pagina, 2); // moved once, then broke
    QVERIFY(texto(r, linha(30)).pagina > 2);
}

// A header band that fits at the foot of a page while the first line after it does not goes to the
// next page with that line, below the page header: a group header, and a section header with the
// group header under it. Keeping the group together changes nothing here.
void TstRelatorio::cabecalhoVaiComAPrimeiraLinha_data()
{
    QTest::addColumn<QString>("secao");
    QTest::addColumn<bool>("manterJunto");
    QTest::addColumn<QStringList>("pagina2");

    const QStringList g2 = {"Seção A", "G2", linha(11), linha(12), "Total do grupo", "TOTAL GERAL"};
    const QStringList g3 = {"Seção B", "G3", linha(11), linha(12), "Total do grupo", "TOTAL GERAL"};
    QTest::newRow("cabeçalho de grupo") << "A" << false << g2;
    QTest::newRow("cabeçalho de grupo mantido junto") << "A" << true << g2;
    QTest::newRow("cabeçalhos de seção e de grupo") << "B" << false << g3;
    QTest::newRow("cabeçalhos de seção e de grupo mantido junto") << "B" << true << g3;
}

void TstRelatorio::cabecalhoVaiComAPrimeiraLinha()
{
    QFETCH(QString, secao);
    QFETCH(bool, manterJunto);
    QFETCH(QStringList, pagina2);

    const RelatorioPreparado r = preparaCabecalhoAoPe(secao, manterJunto);
    QCOMPARE(r.paginas(), 2);
    QStringList pagina1 = {"Seção A", "G1"};
    for (int i = 1; i <= 10; ++i)
        pagina1.append(linha(i));
    pagina1.append(QStringLiteral("Total do grupo"));
    QCOMPARE(corpoDaPagina(r, 1), pagina1);
    QCOMPARE(corpoDaPagina(r, 2), pagina2);
    QCOMPARE(texto(r, QStringLiteral("Relatório de teste"), 1).pagina, 2);
}

// The detail handler switches the grey band on and off: consecutive lines alternate across
// group headers, page breaks and the rollback of a kept-together group.
void TstRelatorio::zebraAlternaEntreGruposEPaginas_data()
{
    QTest::addColumn<bool>("manterJunto");
    QTest::addColumn<bool>("linha5NoG2");
    QTest::newRow("sem manter junto") << false << false;
    QTest::newRow("mantendo junto, volta após 6 linhas") << true << false;
    QTest::newRow("mantendo junto, volta após 7 linhas") << true << true;
}

void TstRelatorio::zebraAlternaEntreGruposEPaginas()
{
    QFETCH(bool, manterJunto);
    QFETCH(bool, linha5NoG2);
    QVector<LinhaTeste> linhas = linhasPadrao();
    for (LinhaTeste &l : linhas)
        if (l.ordem == 5 && linha5NoG2)
            l.grupo = QStringLiteral("G2");
    LayoutTeste layout(linhas, manterJunto);
    const RelatorioPreparado r = layout.relatorio.prepara();

    const QVector<Achado> primitivas = todas(r);
    for (int n = 1; n <= 13; ++n) {
        const Achado l = texto(r, linha(n));
        QVERIFY(l.pagina > 0);
        const bool sombreada = std::any_of(primitivas.begin(), primitivas.end(), [&](const Achado &a) {
            return a.pagina == l.pagina && a.primitiva.tipo == Primitiva::Tipo::Retangulo
                && qAbs(a.primitiva.retangulo.top() + 1 - l.primitiva.retangulo.top()) < 0.05;
        });
        QCOMPARE(sombreada, n % 2 == 0);
    }
}

// Handlers change captions (section header), fonts per line (bold for negative values, not
// leaking to the next line) and the report start handler sets the unit label.
void TstRelatorio::manipuladoresDeBanda()
{
    LayoutTeste layout;
    const RelatorioPreparado r = layout.relatorio.prepara();

    QCOMPARE(textos(r, QStringLiteral("Seção A")).size(), 2); // page 1 and repeated on page 2
    QCOMPARE(textos(r, QStringLiteral("Seção B")).size(), 1);
    QVERIFY(!texto(r, linha(1)).primitiva.fonte.negrito);
    QVERIFY(texto(r, linha(2)).primitiva.fonte.negrito);
    QVERIFY(texto(r, QStringLiteral("-1.234,56")).primitiva.fonte.negrito);
    QVERIFY(!texto(r, linha(3)).primitiva.fonte.negrito);
    QVERIFY(!texto(r, QStringLiteral("500,00")).primitiva.fonte.negrito);
    QCOMPARE(textos(r, QStringLiteral("R$ 1000")).size(), 3);
    QCOMPARE(textos(r, QStringLiteral("R$ 1")).size(), 0);
}

// Handlers keep their state in the layout; the engine restores it, so a second preparation
// (printing from the preview) gives the same pages and the layout is left as it was.
void TstRelatorio::prepararDuasVezesDaOMesmo()
{
    QVector<LinhaTeste> impar = linhasPadrao();
    impar.removeLast(); // an odd number of lines leaves the zebra band switched the other way
    LayoutTeste layout(impar, true);
    const QString primeira = layout.relatorio.prepara().descreve();
    QCOMPARE(layout.unidade->texto(), QStringLiteral("R$ 1"));
    QVERIFY(layout.zebra->visivel());
    QCOMPARE(layout.relatorio.prepara().descreve(), primeira);
}

// A sum printed only when it differs from the last value the same item printed.
void TstRelatorio::suprimeValorRepetido()
{
    TabelaLinhas tabela(QStringLiteral("REPETIDOS"));
    preencheTabela(tabela, {{"A", "X", 1, 4.0}, {"A", "X", 2, 6.0}, {"A", "Y", 3, 10.0},
                            {"A", "Z", 4, 5.0}, {"A", "W", 5, 10.0}});
    tabela.defineIndice(QStringLiteral("ORDEM"));
    Relatorio relatorio;
    relatorio.defineTabela(&tabela);
    const Fonte fonte{QStringLiteral("Arial"), 8};
    Grupo &grupo = relatorio.adicionaGrupo(QStringLiteral("GRUPO"));
    grupo.cabecalho().defineAltura(5);
    grupo.cabecalho().campo({0, 0, 20, 4}, QStringLiteral("GRUPO"), fonte);
    grupo.cabecalho()
        .soma({140, 0, 50, 4}, QStringLiteral("VALOR"), fonte, Alinhamento::Direita, kFormato)
        ->defineSuprimeRepetidos(true);
    const RelatorioPreparado r = relatorio.prepara();

    const auto somaDoGrupo = [&](const QString &g) {
        const Achado a = texto(r, g);
        for (const Primitiva &p : r.pagina(a.pagina - 1).primitivas)
            if (p.retangulo.top() == a.primitiva.retangulo.top() && p.retangulo.left() > 100)
                return p.texto;
        return QString();
    };
    QCOMPARE(somaDoGrupo(QStringLiteral("X")), QStringLiteral("10,00"));
    QCOMPARE(somaDoGrupo(QStringLiteral("Y")), QString());
    QCOMPARE(somaDoGrupo(QStringLiteral("Z")), QStringLiteral("5,00"));
    QCOMPARE(somaDoGrupo(QStringLiteral("W")), QStringLiteral("10,00"));
}

// Two sub-reports over two halves of one table, side by side in one band: both start level,
// the band grows to the taller and the items below them move down with it.
void TstRelatorio::subRelatoriosLadoALado()
{
    TabelaLinhas principal(QStringLiteral("PRINCIPAL"));
    preencheTabela(principal, {{"A", "G", 1, 1.0}});
    TabelaLinhas metades(QStringLiteral("METADES"));
    QVector<LinhaTeste> linhas;
    for (int i = 1; i <= 9; ++i)
        linhas.append({"A", "G", i, double(i)});
    preencheTabela(metades, linhas);

    Relatorio relatorio;
    relatorio.definePagina(Relatorio::Orientacao::Paisagem, QMarginsF(10, 10, 10, 10));
    relatorio.defineTabela(&principal);
    const Fonte fonte{QStringLiteral("Roman 20cpi"), 8};
    Banda &detalhe = relatorio.detalhe();
    detalhe.defineAltura(5);
    detalhe.defineCresce(true);
    for (auto [esquerda, filtro] : {std::pair{0.0, "ORDEM <= 3"}, std::pair{120.0, "ORDEM > 3"}}) {
        CorpoRelatorio &sub = detalhe.subRelatorio({esquerda, 0, 100, 1})->corpo();
        sub.defineTabela(&metades);
        sub.defineFiltro(QString::fromLatin1(filtro));
        sub.titulo().defineAltura(6);
        sub.titulo().rotulo({0, 0, 100, 5}, QStringLiteral("Metade"), fonte.comNegrito());
        sub.detalhe().defineAltura(4);
        sub.detalhe().campo({0, 0, 60, 4}, QStringLiteral("TITULO"), fonte);
    }
    detalhe.linha(0, 1, 277);
    detalhe.rotulo({0, 2, 100, 3}, QStringLiteral("Abaixo das metades"), fonte);
    relatorio.sumario().defineAltura(5);
    relatorio.sumario().rotulo({0, 0, 100, 4}, QStringLiteral("Sumário"), fonte);
    const RelatorioPreparado r = relatorio.prepara();

    const Achado esquerda = texto(r, QStringLiteral("Metade"), 0);
    const Achado direita = texto(r, QStringLiteral("Metade"), 1);
    QCOMPARE(esquerda.primitiva.retangulo.topLeft(), QPointF(10, 10));
    QCOMPARE(direita.primitiva.retangulo.topLeft(), QPointF(130, 10));
    QCOMPARE(texto(r, linha(3)).primitiva.retangulo.topLeft(), QPointF(10, 10 + 6 + 2 * 4));
    QCOMPARE(texto(r, linha(4)).primitiva.retangulo.topLeft(), QPointF(130, 10 + 6));
    QCOMPARE(texto(r, linha(9)).primitiva.retangulo.top(), 10 + 6 + 5 * 4.0);
    QVERIFY(texto(r, linha(10)).pagina == 0);
    // The right half is 30 mm high: what stood 1 mm below the top moves to 30 mm.
    const double altoDaDireita = 6 + 6 * 4;
    QCOMPARE(texto(r, QStringLiteral("Abaixo das metades")).primitiva.retangulo.top(), 10 + altoDaDireita + 1);
    const QVector<Achado> primitivas = todas(r);
    const auto regua = std::find_if(primitivas.begin(), primitivas.end(), [](const Achado &a) {
        return a.primitiva.tipo == Primitiva::Tipo::Linha;
    });
    QVERIFY(regua != primitivas.end());
    QCOMPARE(regua->primitiva.retangulo.top(), 10 + altoDaDireita);
    QCOMPARE(texto(r, QStringLiteral("Sumário")).primitiva.retangulo.top(), 10 + 5 + altoDaDireita - 1);
}

// The signature regions: hidden in the layout, shown by the report start handler; their items
// print relative to the region.
void TstRelatorio::regiaoOcultaComoUmTodo_data()
{
    QTest::addColumn<bool>("mostra");
    QTest::newRow("mostrada") << true;
    QTest::newRow("oculta") << false;
}

void TstRelatorio::regiaoOcultaComoUmTodo()
{
    QFETCH(bool, mostra);
    LayoutTeste layout;
    ItemRegiao *regiao = layout.relatorio.sumario().regiao({30, 4, 64, 20.6});
    regiao->linha(3, 8, 57.2, 1.5);
    regiao->rotulo({0, 10, 64, 4}, QStringLiteral("Maria da Silva"), Fonte{QStringLiteral("Draft 10cpi"), 8},
                   Alinhamento::Centro);
    regiao->defineVisivel(false);
    layout.relatorio.antesDeGerar([regiao, mostra] { regiao->defineVisivel(mostra); });
    const RelatorioPreparado r = layout.relatorio.prepara();

    const Achado nome = texto(r, QStringLiteral("Maria da Silva"));
    const Achado total = texto(r, QStringLiteral("TOTAL GERAL"));
    QCOMPARE(nome.pagina, mostra ? 3 : 0);
    if (mostra) {
        const double topoDoSumario = total.primitiva.retangulo.top() - 2;
        QCOMPARE(nome.primitiva.retangulo, QRectF(10 + 30, topoDoSumario + 4 + 10, 64, 4));
    }
    QVERIFY(!regiao->visivel());
}

// A caption wider than its box is cut at the box; an amount is never cut.
void TstRelatorio::textoMaiorQueACaixa()
{
    LayoutTeste layout;
    const Fonte fonte{QStringLiteral("Roman 20cpi"), 8};
    const QString longo = QStringLiteral("Um título longo demais para a caixa");
    layout.relatorio.sumario().rotulo({100, 0, 15, 4}, longo, fonte);
    layout.relatorio.sumario().rotulo({120, 0, 5, 4}, QStringLiteral("1.234.567,89"), fonte, Alinhamento::Direita);
    const RelatorioPreparado r = layout.relatorio.prepara();

    const Primitiva *cortado = nullptr;
    for (const Primitiva &p : r.pagina(2).primitivas)
        if (p.texto.startsWith(QLatin1String("Um t")))
            cortado = &p;
    QVERIFY(cortado);
    QVERIFY(cortado->texto.size() < 20);
    MedidorTexto medidor;
    QVERIFY(medidor.largura(fonte, cortado->texto) <= 15);
    QVERIFY(medidor.largura(fonte, longo.left(cortado->texto.size() + 1)) > 15); // the longest start that fits
    QCOMPARE(texto(r, QStringLiteral("1.234.567,89")).pagina, 3);
}

// A band taller than a whole page is cut between its lines, and nothing of the body prints over
// the page footer.
void TstRelatorio::bandaMaiorQueAPaginaNaoInvadeORodape()
{
    LayoutTeste layout;
    QStringList palavras;
    for (int i = 1; i <= 3000; ++i)
        palavras.append(QStringLiteral("palavra%1").arg(i, 4, 10, QLatin1Char('0')));
    ItemRotulo *longo = layout.relatorio.sumario().rotulo({5, 9, 180, 4}, palavras.join(QLatin1Char(' ')),
                                                          Fonte{QStringLiteral("Roman 20cpi"), 8});
    longo->defineQuebraLinhas(true);
    layout.relatorio.sumario().defineCresce(true);
    const RelatorioPreparado r = layout.relatorio.prepara();

    QVERIFY(r.paginas() > 5);
    QStringList lidas;
    for (const Achado &a : todas(r)) {
        const QRectF &ret = a.primitiva.retangulo;
        const bool doRodape = ret.top() >= 277;
        QVERIFY2(doRodape || ret.bottom() <= 277.001,
                 qPrintable(QStringLiteral("página %1: %2 invade o rodapé").arg(a.pagina).arg(a.primitiva.texto)));
        if (a.primitiva.texto.startsWith(QLatin1String("palavra")))
            lidas += a.primitiva.texto.split(QLatin1Char(' '));
    }
    QCOMPARE(lidas, palavras);
    QCOMPARE(texto(r, QStringLiteral("Página %1 de %1").arg(r.paginas())).pagina, r.paginas());
}

void TstRelatorio::semDados()
{
    LayoutTeste layout(QVector<LinhaTeste>{});
    const RelatorioPreparado r = layout.relatorio.prepara();

    QCOMPARE(r.paginas(), 1);
    QCOMPARE(texto(r, QStringLiteral("Nenhum registro encontrado.")).pagina, 1);
    QCOMPARE(texto(r, QStringLiteral("Relatório de teste")).pagina, 1);
    QCOMPARE(texto(r, QStringLiteral("Página 1 de 1")).pagina, 1);
    QCOMPARE(texto(r, QStringLiteral("TOTAL GERAL")).pagina, 0);

    Relatorio semTabela;
    QCOMPARE(semTabela.prepara().paginas(), 1);
}

void TstRelatorio::campoInexistente()
{
    LayoutTeste layout;
    layout.relatorio.detalhe().campo({0, 0, 10, 4}, QStringLiteral("NAOEXISTE"), Fonte{});
    try {
        layout.relatorio.prepara();
        QFAIL("um campo que a tabela não tem deveria ser recusado");
    } catch (const Erro &e) {
        QVERIFY2(e.mensagem().contains(QLatin1String("NAOEXISTE")), qPrintable(e.mensagem()));
    }
    QCOMPARE(layout.unidade->texto(), QStringLiteral("R$ 1")); // state restored after the error
}

void TstRelatorio::arquivoDeReferencia_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("grupos") << "relatorio_grupos.txt" << LayoutTeste().relatorio.prepara().descreve();
    QTest::newRow("cabeçalhos ao pé da página")
        << "relatorio_cabecalho_ao_pe.txt" << preparaCabecalhoAoPe(QStringLiteral("B"), false).descreve();
}

void TstRelatorio::arquivoDeReferencia()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, descricao);
    const QString diferenca =
        teste::diferencaDaReferencia(QStringLiteral("tests/report/golden/") + arquivo, descricao);
    QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
}

QTEST_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
