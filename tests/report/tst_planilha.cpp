// The sheets of a prepared report: the rows its bands print, read band by band (handlers run, hidden
// bands left out, repeated values suppressed), the numbers behind the texts, the columns found in the
// positions on the page, and a sheet of its own for each sub-report.
#include "report/LayoutTeste.h"

#include "report/FormatoPlanilha.h"
#include "report/GradePlanilha.h"
#include "report/ItemSoma.h"
#include "report/ItemSubRelatorio.h"

#include <QTest>

using namespace ensino;
using namespace ensino::teste;

namespace {

// A row as "A:text" / "C:1234.56" cells, numbers as the C locale writes them with two decimals.
QString linhaDescrita(const QVector<CelulaPlanilha> &linha)
{
    QStringList cells;
    for (const CelulaPlanilha &c : linha)
        cells << QStringLiteral("%1:%2").arg(QChar(u'A' + c.coluna)).arg(c.numero ? QString::number(*c.numero, 'f', 2) : c.texto);
    return cells.join(QStringLiteral(" | "));
}

QStringList descreve(const FolhaPlanilha &folha)
{
    QStringList linhas;
    for (const auto &l : folha.linhas)
        linhas << linhaDescrita(l);
    return linhas;
}

PecaPlanilha peca(const QString &texto, double esquerda, double direita, double topo, Alinhamento a, bool alinha,
                  std::optional<double> numero = std::nullopt)
{
    PecaPlanilha p;
    p.celula.texto = texto;
    p.celula.alinhamento = a;
    p.celula.numero = numero;
    p.esquerda = esquerda;
    p.direita = direita;
    p.topo = topo;
    p.base = topo + 4;
    p.alinhaColunas = alinha;
    p.dado = alinha;
    return p;
}

} // namespace

class TstPlanilha : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The test layout read band by band: the page header once, the groups' captions and sums in their
    // rows, the detail rows, a footer its handler hides left out, the summary; numbers rounded as
    // printed, bold where the page prints bold.
    void linhasDoRelatorio()
    {
        LayoutTeste layout;
        layout.relatorio.grupo(1).rodape().antesDeImprimir([&layout](const Contexto &c) {
            layout.relatorio.grupo(1).rodape().defineVisivel(c.texto(QStringLiteral("GRUPO")) != QLatin1String("G2"));
        });
        const RelatorioPreparado r = layout.relatorio.prepara();
        QCOMPARE(r.folhas().size(), 1);
        const FolhaPlanilha &folha = r.folhas().first();
        QCOMPARE(folha.tabela, QStringLiteral("TESTE"));
        QVERIFY(folha.retrato);
        const QStringList esperado = {
            QStringLiteral("A:Relatório de teste"),
            QStringLiteral("C:R$ 1000"),
            QString(),
            QStringLiteral("A:Seção A | C:16834.81"),
            QStringLiteral("A:G1 | C:600.25"),
            QStringLiteral("B:Linha 01 | C:1234.56"),
            QStringLiteral("B:Linha 02 | C:-1234.56"),
            QStringLiteral("B:Linha 03 | C:500.00"),
            QStringLiteral("B:Linha 04 | C:0.00"),
            QStringLiteral("B:Linha 05 | C:100.25"),
            QStringLiteral("A:Total do grupo | C:600.25"),
            QStringLiteral("A:G2 | C:16234.56"),
            QStringLiteral("B:Linha 06 | C:1234.56"),
            QStringLiteral("B:Linha 07 | C:1000.00"),
            QStringLiteral("B:Linha 08 | C:2000.00"),
            QStringLiteral("B:Linha 09 | C:3000.00"),
            QStringLiteral("B:Linha 10 | C:4000.00"),
            QStringLiteral("B:Linha 11 | C:5000.00"),
            QStringLiteral("A:Seção B | C:-2234.56"),
            QStringLiteral("A:G3 | C:-2234.56"),
            QStringLiteral("B:Linha 12 | C:-1234.56"),
            QStringLiteral("B:Linha 13 | C:-1000.00"),
            QStringLiteral("A:Total do grupo | C:-2234.56"),
            QStringLiteral("A:TOTAL GERAL | C:14600.25"),
        };
        QCOMPARE(descreve(folha), esperado);
        QCOMPARE(folha.linhasFixas, 3); // the header and the blank row: the first body row has a sum

        const CelulaPlanilha &titulo = folha.linhas[0][0];
        QCOMPARE(titulo.colunas, 3); // centred across the free columns under its box
        QCOMPARE(titulo.alinhamento, Alinhamento::Centro);
        const auto celula = [&](int linha, int coluna) { return folha.linhas[linha][coluna]; };
        QCOMPARE(celula(6, 1).fonte.negrito, true); // Linha 02 is negative: bold, as the handler prints it
        QCOMPARE(celula(5, 1).fonte.negrito, false);
        QVERIFY(!celula(5, 0).numero);
        QCOMPARE(celula(5, 1).formato, QStringLiteral("#,##0.00"));
        QCOMPARE(celula(8, 1).texto, QStringLiteral("0,00")); // 0.004 prints and is held as 0.00
        QCOMPARE(*celula(8, 1).numero, 0.0);

        // The handlers ran for the sheet from the state the pages started with: preparing again gives
        // the same pages and the same sheet.
        const RelatorioPreparado outra = layout.relatorio.prepara();
        QCOMPARE(outra.descreve(), r.descreve());
        QCOMPARE(descreve(outra.folhas().first()), esperado);
    }

    void valorRepetidoSuprimido()
    {
        TabelaLinhas tabela(QStringLiteral("REPETIDOS"));
        preencheTabela(tabela, {{"A", "X", 1, 4.0}, {"A", "X", 2, 6.0}, {"A", "Y", 3, 10.0}, {"A", "Z", 4, 5.0}});
        tabela.defineIndice(QStringLiteral("ORDEM"));
        Relatorio relatorio;
        relatorio.defineTabela(&tabela);
        const Fonte fonte{QStringLiteral("Arial"), 8};
        Banda &cabecalho = relatorio.adicionaGrupo(QStringLiteral("GRUPO")).cabecalho();
        cabecalho.defineAltura(5);
        cabecalho.campo({0, 0, 20, 4}, QStringLiteral("GRUPO"), fonte);
        cabecalho.soma({140, 0, 50, 4}, QStringLiteral("VALOR"), fonte, Alinhamento::Direita, kFormato)->defineSuprimeRepetidos(true);
        const QStringList linhas = descreve(relatorio.prepara().folhas().first());
        QCOMPARE(linhas.mid(1), (QStringList{QStringLiteral("A:X | B:10.00"), QStringLiteral("A:Y"),
                                             QStringLiteral("A:Z | B:5.00")}));
    }

    // Each sub-report prints its table on a sheet of its own, after the report's, with the page header;
    // the band that holds them keeps its other texts on the report's sheet.
    void subRelatoriosEmFolhasProprias()
    {
        TabelaLinhas principal(QStringLiteral("PRINCIPAL"));
        preencheTabela(principal, {{"A", "G", 1, 1.0}});
        TabelaLinhas metades(QStringLiteral("METADES"));
        QVector<LinhaTeste> linhas;
        for (int i = 1; i <= 5; ++i)
            linhas.append({"A", "G", i, double(i)});
        preencheTabela(metades, linhas);
        Relatorio relatorio;
        relatorio.definePagina(Relatorio::Orientacao::Paisagem, QMarginsF(10, 10, 10, 10));
        relatorio.defineTabela(&principal);
        const Fonte fonte{QStringLiteral("Roman 20cpi"), 8};
        relatorio.cabecalhoPagina().defineAltura(6);
        relatorio.cabecalhoPagina().rotulo({0, 0, 100, 5}, QStringLiteral("Entidade"), fonte);
        Banda &detalhe = relatorio.detalhe();
        detalhe.defineAltura(5);
        detalhe.defineCresce(true);
        for (auto [esquerda, filtro] : {std::pair{0.0, "ORDEM <= 2"}, std::pair{120.0, "ORDEM > 2"}}) {
            CorpoRelatorio &sub = detalhe.subRelatorio({esquerda, 0, 100, 1})->corpo();
            sub.defineTabela(&metades);
            sub.defineFiltro(QString::fromLatin1(filtro));
            sub.titulo().defineAltura(6);
            sub.titulo().rotulo({0, 0, 100, 5}, QStringLiteral("Metade"), fonte.comNegrito());
            sub.detalhe().defineAltura(4);
            sub.detalhe().campo({0, 0, 60, 4}, QStringLiteral("TITULO"), fonte);
            sub.detalhe().campo({60, 0, 30, 4}, QStringLiteral("VALOR"), fonte, Alinhamento::Direita, kFormato);
        }
        detalhe.rotulo({0, 2, 100, 3}, QStringLiteral("Abaixo das metades"), fonte);
        const RelatorioPreparado r = relatorio.prepara();

        QCOMPARE(r.folhas().size(), 3);
        QCOMPARE(r.folhas()[0].tabela, QStringLiteral("PRINCIPAL"));
        QCOMPARE(descreve(r.folhas()[0]), (QStringList{QStringLiteral("A:Entidade"), QString(), QStringLiteral("A:Abaixo das metades")}));
        QCOMPARE(r.folhas()[1].tabela, QStringLiteral("METADES"));
        QCOMPARE(descreve(r.folhas()[1]),
                 (QStringList{QStringLiteral("A:Entidade"), QString(), QStringLiteral("A:Metade"),
                              QStringLiteral("A:Linha 01 | B:1.00"), QStringLiteral("A:Linha 02 | B:2.00")}));
        QCOMPARE(descreve(r.folhas()[2]).mid(3), (QStringList{QStringLiteral("A:Linha 03 | B:3.00"), QStringLiteral("A:Linha 04 | B:4.00"),
                                                              QStringLiteral("A:Linha 05 | B:5.00")}));
        QCOMPARE(r.folhas()[2].linhasFixas, 3); // header, blank, and the title's caption row
        QVERIFY(!r.folhas()[0].retrato);
    }

    void semDados()
    {
        LayoutTeste layout(QVector<LinhaTeste>{});
        const FolhaPlanilha folha = layout.relatorio.prepara().folhas().first();
        QCOMPARE(descreve(folha).last(), QStringLiteral("A:Nenhum registro encontrado."));
    }

    void formatoDaPlanilha_data()
    {
        QTest::addColumn<QString>("exibicao");
        QTest::addColumn<QString>("planilha");
        QTest::addColumn<int>("casas");
        QTest::newRow("valor com sinal") << "#,0.00;-#,0.00" << "#,##0.00" << 2;
        QTest::newRow("valor sem sinal") << "#,0.00;#,0.00" << "#,##0.00;#,##0.00" << 2;
        QTest::newRow("já agrupado") << "#,##0.00" << "#,##0.00" << 2;
        QTest::newRow("percentual: o % é texto") << "0.00 %" << "0.00\" %\"" << 2;
        QTest::newRow("seção negativa vazia") << "#,0.00;" << "#,##0.00" << 2;
        QTest::newRow("texto entre aspas") << "'R$ '#,0.00" << "\"R$ \"#,##0.00" << 2;
        QTest::newRow("inteiro") << "#,0" << "#,##0" << 0;
        QTest::newRow("sem formato") << "" << "" << -1;
    }
    void formatoDaPlanilha()
    {
        QFETCH(QString, exibicao);
        QFETCH(QString, planilha);
        QFETCH(int, casas);
        QCOMPARE(formatoPlanilha::deExibicao(exibicao), planilha);
        QCOMPARE(formatoPlanilha::casasDecimais(exibicao), casas);
    }

    void numeroImpressoComoTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("formato");
        QTest::newRow("valor") << "1.234.567,89" << true << 1234567.89 << "#,##0.00";
        QTest::newRow("valor negativo") << "-0,50" << true << -0.5 << "#,##0.00";
        QTest::newRow("zero") << "0,00" << true << 0.0 << "#,##0.00";
        QTest::newRow("percentual") << "19,64 %" << true << 19.64 << "0.00\" %\"";
        QTest::newRow("percentual inteiro") << "15%" << true << 15.0 << "0\"%\"";
        QTest::newRow("ano") << "2022" << false << 0.0 << "";
        QTest::newRow("código com zeros") << "000" << false << 0.0 << "";
        QTest::newRow("classificação") << "3.1.90.01.00" << false << 0.0 << "";
        QTest::newRow("CNPJ") << "46.523.318/0001-58" << false << 0.0 << "";
        QTest::newRow("uma casa decimal") << "12,5" << false << 0.0 << "";
        QTest::newRow("agrupamento errado") << "12.34,56" << false << 0.0 << "";
    }
    void numeroImpressoComoTexto()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QFETCH(double, valor);
        QFETCH(QString, formato);
        const auto n = formatoPlanilha::numeroDeTexto(texto);
        QCOMPARE(n.has_value(), numero);
        if (n) {
            QCOMPARE(n->valor, valor);
            QCOMPARE(n->formato, formato);
        }
    }

    // Captions over the columns of the body: a heading whose right edge is a little off the amounts'
    // goes over them; the page header keeps its order, taking columns of its own where the body has
    // none; a centred title spreads over free columns up to a taken one; a long caption over a column
    // of short codes runs on into the empty cells and leaves the codes' column narrow.
    void colunasDaGrade()
    {
        const QVector<QVector<PecaPlanilha>> linhas = {
            {peca(QStringLiteral("Entidade"), 40, 200, 0, Alinhamento::Esquerda, false),
             peca(QStringLiteral("Anexo"), 230, 270, 0, Alinhamento::Direita, false)},
            {peca(QStringLiteral("CNPJ"), 40, 76, 5, Alinhamento::Esquerda, false),
             peca(QStringLiteral("Exercício:"), 77, 100, 5, Alinhamento::Esquerda, false),
             peca(QStringLiteral("2022"), 101, 113, 5, Alinhamento::Esquerda, false),
             peca(QStringLiteral("Período"), 190, 270, 5, Alinhamento::Direita, false)},
            {peca(QStringLiteral("Título"), 10, 270, 10, Alinhamento::Centro, false),
             peca(QStringLiteral("R$ 1"), 245, 270, 10, Alinhamento::Direita, false)},
            {peca(QStringLiteral("Grupo de fontes de recursos vinculados"), 20, 170, 20, Alinhamento::Esquerda, false),
             peca(QStringLiteral("Arrecadação"), 237, 268, 20, Alinhamento::Direita, false)},
            {peca(QStringLiteral("204"), 20, 28, 25, Alinhamento::Esquerda, true),
             peca(QStringLiteral("Receita"), 30, 170, 25, Alinhamento::Esquerda, true),
             peca(QStringLiteral("1.234,56"), 240, 270, 25, Alinhamento::Direita, true, 1234.56)},
        };
        const GradePlanilha grade(linhas, 3);
        QStringList obtido;
        for (const auto &l : grade.linhas())
            obtido << linhaDescrita(l);
        QCOMPARE(obtido, (QStringList{QStringLiteral("C:Entidade | F:Anexo"),
                                      QStringLiteral("C:CNPJ | D:Exercício: | E:2022 | F:Período"),
                                      QStringLiteral("A:Título | F:R$ 1"),
                                      QStringLiteral("A:Grupo de fontes de recursos vinculados | F:Arrecadação"),
                                      QStringLiteral("A:204 | B:Receita | F:1234.56")}));
        QCOMPARE(grade.linhas()[2][0].colunas, 5);
        const QVector<double> &larguras = grade.larguras();
        QVERIFY2(larguras[0] < 8, qPrintable(QString::number(larguras[0])));        // the codes' column
        QVERIFY2(larguras[5] >= QStringLiteral("1.234,56").size(), qPrintable(QString::number(larguras[5])));
        double corrido = 0;
        for (int c = 0; c < 5; ++c)
            corrido += larguras[c];
        QVERIFY(corrido >= QStringLiteral("Grupo de fontes de recursos vinculados").size());
    }
};

QTEST_MAIN(TstPlanilha)
#include "tst_planilha.moc"
