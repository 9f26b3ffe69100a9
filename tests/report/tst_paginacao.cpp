// What a page must never show: a continuation page without the column headings and the caption
// "(continuação)", a total alone at the top of a page, a page with nothing but the page header and
// the signatures. A small report (A4 portrait, margins 10 mm, page header 20 mm, footer 10 mm: the
// body runs from 30 to 277 mm) over one group of lines of 33 mm.
#include "report/Contexto.h"
#include "report/ItemRotulo.h"
#include "report/Relatorio.h"
#include "table/TabelaLinhas.h"

#include <QtTest>

using namespace ensino;

namespace {

const Fonte kFonte{QStringLiteral("Roman 20cpi"), 8};

QString linha(int n)
{
    return QStringLiteral("Linha %1").arg(n, 2, 10, QLatin1Char('0'));
}

struct Paginado {
    TabelaLinhas tabela{QStringLiteral("T")};
    Relatorio relatorio;

    // `linhas` lines of 33 mm in one group "G"; its header (10 mm) repeats on the following pages,
    // with "(continuação)", either itself or as a continuation band; a footer "Total" of `total` mm;
    // a summary of 40 mm whose signature sits at 25 mm, with the blank above it collapsible down
    // to 5 mm when `recolhivel`.
    Paginado(int linhas, double total, bool bandaDeContinuacao, bool recolhivel)
    {
        tabela.defineCampo(QStringLiteral("G"), TipoCampo::Texto, 5);
        tabela.defineCampo(QStringLiteral("TITULO"), TipoCampo::Texto, 20);
        tabela.criaTabela();
        for (int i = 1; i <= linhas; ++i) {
            const int r = tabela.acrescenta();
            tabela.define(r, QStringLiteral("G"), QStringLiteral("A"));
            tabela.define(r, QStringLiteral("TITULO"), linha(i));
        }
        relatorio.definePagina(Relatorio::Orientacao::Retrato, QMarginsF(10, 10, 10, 10));
        relatorio.defineTabela(&tabela);
        relatorio.cabecalhoPagina().defineAltura(20);
        relatorio.cabecalhoPagina().rotulo({0, 2, 190, 6}, QStringLiteral("Relatório"), kFonte);
        relatorio.rodapePagina().defineAltura(10);
        relatorio.rodapePagina().paginaDeTotal({140, 3, 50, 5}, kFonte);

        Grupo &g = relatorio.adicionaGrupo(QStringLiteral("G"));
        g.cabecalho().defineAltura(10);
        ItemRotulo *colunas = g.cabecalho().rotulo({0, 2, 100, 5}, {}, kFonte);
        g.cabecalho().antesDeImprimir([colunas](const Contexto &c) {
            colunas->defineTexto(c.continuacao() ? QStringLiteral("Colunas (continuação)") : QStringLiteral("Colunas"));
        });
        if (bandaDeContinuacao) {
            g.continuacao().defineAltura(10);
            g.continuacao().rotulo({0, 2, 100, 5}, QStringLiteral("Só as colunas (continuação)"), kFonte);
        } else {
            g.defineRepeteCabecalho(true);
        }
        g.rodape().defineAltura(total);
        if (total > 0)
            g.rodape().rotulo({0, 1, 50, 5}, QStringLiteral("Total"), kFonte);
        relatorio.detalhe().defineAltura(33);
        relatorio.detalhe().campo({0, 1, 100, 5}, QStringLiteral("TITULO"), kFonte);
        relatorio.sumario().defineAltura(40);
        relatorio.sumario().rotulo({0, 25, 100, 5}, QStringLiteral("Assinatura"), kFonte);
        if (recolhivel)
            relatorio.sumario().defineRecolhivel(25, 5);
    }
};

// The texts of a page's body, top to bottom.
QStringList corpo(const RelatorioPreparado &r, int pagina)
{
    QVector<Primitiva> textos;
    for (const Primitiva &p : r.pagina(pagina - 1).primitivas)
        if (p.tipo == Primitiva::Tipo::Texto && p.retangulo.top() >= 30 && p.retangulo.top() < 277)
            textos.append(p);
    std::stable_sort(textos.begin(), textos.end(),
                     [](const Primitiva &a, const Primitiva &b) { return a.retangulo.top() < b.retangulo.top(); });
    QStringList lista;
    for (const Primitiva &p : textos)
        lista << p.texto;
    return lista;
}

QStringList linhas(int de, int ate)
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << linha(i);
    return l;
}

} // namespace

class TestePaginacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lines 1 to 7 end at 271 mm. A group of 9 lines breaks after line 7; its header opens the next
    // page again, marked as a continuation, in one of the two ways a layout may ask for it.
    void cabecalhoNaContinuacao_data()
    {
        QTest::addColumn<bool>("bandaDeContinuacao");
        QTest::addColumn<QString>("continuacao");
        QTest::newRow("o próprio cabeçalho") << false << "Colunas (continuação)";
        QTest::newRow("banda de continuação") << true << "Só as colunas (continuação)";
    }
    void cabecalhoNaContinuacao()
    {
        QFETCH(bool, bandaDeContinuacao);
        QFETCH(QString, continuacao);
        Paginado p(9, 0, bandaDeContinuacao, false);
        const RelatorioPreparado r = p.relatorio.prepara();
        QCOMPARE(r.paginas(), 2);
        QCOMPARE(corpo(r, 1), QStringList{"Colunas"} + linhas(1, 7));
        QCOMPARE(corpo(r, 2), QStringList{continuacao} + linhas(8, 9) + QStringList{"Assinatura"});
    }

    // With 7 lines the group's total (8 mm) does not fit under line 7: line 7 goes to the next page
    // with it, under the continued header, never the total alone.
    void totalComSuaUltimaLinha()
    {
        Paginado p(7, 8, false, false);
        const RelatorioPreparado r = p.relatorio.prepara();
        QCOMPARE(r.paginas(), 2);
        QCOMPARE(corpo(r, 1), QStringList{"Colunas"} + linhas(1, 6));
        QCOMPARE(corpo(r, 2), (QStringList{"Colunas (continuação)", linha(7), "Total", "Assinatura"}));
    }

    // The summary (40 mm) after 6 lines (238 mm) is 1 mm too tall: it fits once the blank above the
    // signature gives way, so the signature stays on the page of the figures; after 7 lines (271 mm) it does not fit
    // even so, and the last line goes with it: no page holds only the page header and the signatures.
    void assinaturasComOsNumeros_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<bool>("recolhivel");
        QTest::addColumn<QList<QStringList>>("paginas");
        const QStringList assinatura{"Assinatura"};
        QTest::newRow("cabe recolhendo o espaço")
            << 6 << true << QList<QStringList>{QStringList{"Colunas"} + linhas(1, 6) + assinatura};
        QTest::newRow("sem espaço recolhível")
            << 6 << false
            << QList<QStringList>{QStringList{"Colunas"} + linhas(1, 5), QStringList{"Colunas (continuação)"} + linhas(6, 6) + assinatura};
        QTest::newRow("não cabe nem recolhendo")
            << 7 << true
            << QList<QStringList>{QStringList{"Colunas"} + linhas(1, 6), QStringList{"Colunas (continuação)"} + linhas(7, 7) + assinatura};
    }
    void assinaturasComOsNumeros()
    {
        QFETCH(int, quantas);
        QFETCH(bool, recolhivel);
        QFETCH(QList<QStringList>, paginas);
        Paginado p(quantas, 0, false, recolhivel);
        const RelatorioPreparado r = p.relatorio.prepara();
        QCOMPARE(r.paginas(), int(paginas.size()));
        for (int i = 0; i < paginas.size(); ++i)
            QCOMPARE(corpo(r, i + 1), paginas[i]);
        if (recolhivel && quantas == 6) { // the blank gave way by the 1 mm that was missing, no more
            const Primitiva &ultima = *std::find_if(r.pagina(0).primitivas.begin(), r.pagina(0).primitivas.end(),
                                                   [](const Primitiva &x) { return x.texto == linha(6); });
            const Primitiva &assinatura = *std::find_if(r.pagina(0).primitivas.begin(), r.pagina(0).primitivas.end(),
                                                       [](const Primitiva &x) { return x.texto == QLatin1String("Assinatura"); });
            QCOMPARE(assinatura.retangulo.top() - (ultima.retangulo.top() - 1 + 33), 24.0);
        }
    }
};

QTEST_MAIN(TestePaginacao)
#include "tst_paginacao.moc"
