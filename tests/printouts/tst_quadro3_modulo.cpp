// The Quadro 3 report module end to end: run frame, layout, PDF read back, zebra shading.
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino3_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

// The first line of the text that contains `marca`.
QString linhaCom(const QString &texto, const QString &marca)
{
    // simplified() collapses runs of whitespace, so expected lines use single spaces. Only the
    // first match counts, and no match gives an empty string.
    for (const QString &l : texto.split(QLatin1Char('\n')))
        if (l.contains(marca))
            return l.simplified();
    return {};
}

// Entry i names the category at index i of kCategorias. Both lists have 12 entries and go into
// TABCATEC together.
const char *const kElementos[] = {
    "Vencimentos e Vantagens Fixas - Pessoal Civil", "Obrigações Patronais", "Material de Consumo",
    "Material de Distribuição Gratuita", "Passagens e Despesas com Locomoção", "Serviços de Consultoria",
    "Outros Serviços de Terceiros - Pessoa Física", "Locação de Mão-de-Obra", "Outros Serviços de Terceiros - PJ",
    "Obrigações Tributárias e Contributivas", "Indenizações e Restituições", "Equipamentos e Material Permanente"};
const char *const kCategorias[] = {"3.1.90.11.00", "3.1.91.13.00", "3.3.90.30.00", "3.3.90.32.00",
                                   "3.3.90.33.00", "3.3.90.35.00", "3.3.90.36.00", "3.3.90.37.00",
                                   "3.3.90.39.00", "3.3.90.47.00", "3.3.90.93.00", "4.4.90.52.00"};

} // namespace

// Both tests run against the database built once in initTestCase.
class TesteModuloQuadro3 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("q3m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        // These INSERTs have no column lists, so values follow each table's column order.
        for (const char *sql : {
                 "INSERT INTO FONGRUPO VALUES ('01', 'TESOURO')",
                 "INSERT INTO FONGRUPO VALUES ('02', 'TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS')",
                 "INSERT INTO VINCODIGO VALUES ('220', '000', 'ENSINO - RECURSOS PRÓPRIOS')",
                 "INSERT INTO VINCODIGO VALUES ('261', '000', 'FUNDEB - PROFISSIONAIS DA EDUCAÇÃO')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('361', 'Ensino Fundamental')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('365', 'Educação Infantil')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('122', 'Administração Geral')",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, MODALIDADE) VALUES (1, '12', '361', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, MODALIDADE) VALUES (2, '12', '365', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, MODALIDADE) VALUES (3, '12', '122', 90)",
             })
            c.executa(QString::fromUtf8(sql));
        for (int i = 0; i < 12; ++i)
            c.executa(QStringLiteral("INSERT INTO TABCATEC VALUES (?, ?)"),
                      {QString::fromLatin1(kCategorias[i]), QString::fromUtf8(kElementos[i])});

        // Section 1: 361/01/220 twelve lines of 100.00 (50.00 paid each), 361/02/261 eleven of
        // 10.01 (an odd count: the shading must run on), 365/01/220 twelve of 1,000.00; section 2:
        // 122/01/220 three lines.
        teste::DiarioTeste d(c);
        // An appropriation posting on 2 January with the debit valor, keyed by ficha, category,
        // source group and earmarking.
        auto dotacao = [&](int ficha, const char *catec, const char *fonte, const char *vinculo, const char *valor) {
            d.lanca("2022-01-02", 1, "522110100", valor, "0",
                    {{"FICHA_DES", ficha}, {"CDCATEC", catec}, {"FONGRUPO", fonte}, {"VINGRUPO", vinculo},
                     {"VINCODIGO", "000"}});
        };
        // For each category: ficha 1 gets 100.00 with 50.00 paid from 01/220, plus 10.01 from
        // 02/261. Ficha 2 gets 1000.00 from 01/220. That gives 1200 + 110.11 + 12000 = 13.310,11
        // for the typical section, with 12 × 50.00 = 600,00 in the last three columns.
        for (const char *catec : kCategorias) {
            dotacao(1, catec, "01", "220", "100.00");
            d.lanca("2022-03-10", 10, "622130400", "0", "50.00",
                    {{"FICHA_DES", 1}, {"CDCATEC", catec}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"},
                     {"VINCODIGO", "000"}});
            // Compares pointers. catec walks kCategorias itself, so only its last entry,
            // 4.4.90.52.00, is skipped, leaving 11 lines of 10.01 = 110,11.
            if (catec != kCategorias[11])
                dotacao(1, catec, "02", "261", "10.01");
            dotacao(2, catec, "01", "220", "1000.00");
        }
        // Ficha 3 (subfunction 122) makes section 2: 1000.00 + 2000.50 + 1234.56 = 4.235,06.
        dotacao(3, "3.3.90.30.00", "01", "220", "1000.00");
        dotacao(3, "3.3.90.39.00", "01", "220", "2000.50");
        dotacao(3, "4.4.90.52.00", "01", "220", "1234.56");
    }

    void imprimeEmPdf()
    {
        teste::ModuloTeste<TdmQuadroEnsino3_2021> modulo(banco);
        const QString arquivo = pasta.caminho(QStringLiteral("q3.pdf"));
        teste::SaidaPdfTeste saida(arquivo);
        modulo.defineSaida(&saida);
        QVERIFY(modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                               QDate(2022, 3, 31), true));
        // 12 + 11 + 12 + 3 = 38 rows.
        QCOMPARE(modulo.cdsQ3.linhas(), 38);
        const QStringList paginas = teste::paginasDoPdf(arquivo);
        QCOMPARE(paginas.size(), saida.paginas);
        QVERIFY(paginas.size() >= 3); // section 1 runs over two pages
        const QString n = QString::number(paginas.size());

        // Every page repeats the heading and footer texts and carries "Página p de n" with its own
        // number.
        for (int p = 0; p < paginas.size(); ++p) {
            const QString &texto = paginas[p];
            for (const char *esperado :
                 {"Despesas com Educação", "Anexo III", "PREFEITURA MUNICIPAL DE SÃO TESTE", "Período: 01/01/2022",
                  "Classificação Econômica", "Dotação", "Empenhada", "Liquidada", "Paga", "R$ 1",
                  "(Layout de acordo com Quadro 3 - CORVEX",
                  "Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e FUNDEB do Exercício e de "
                  "Exercícios Anteriores"})
                QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
            QVERIFY(texto.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(n)));
        }

        // Section 2 starts a page of its own.
        const QString atipicas = QStringLiteral("SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO");
        // Keeps the last page holding the section 2 title. It must not be the first page or share
        // a page with section 1.
        int paginaAtipicas = -1;
        for (int p = 0; p < paginas.size(); ++p)
            if (paginas[p].contains(atipicas))
                paginaAtipicas = p;
        QVERIFY(paginaAtipicas > 0);
        QVERIFY(!paginas[paginaAtipicas].contains(QStringLiteral("Ensino Fundamental")));
        QVERIFY(!paginas[paginaAtipicas].contains(QStringLiteral("SUBFUNÇÕES TÍPICAS")));
        // On the page before section 2, the first line with 4.4.90.52.00 must belong to
        // subfunction 365, the last group of section 1.
        QVERIFY(linhaCom(paginas[paginaAtipicas - 1], QStringLiteral("4.4.90.52.00"))
                    .startsWith(QStringLiteral("12 365 01 220 000"))); // the last line of section 1

        // Sums ahead of their rows, per level: section, subfunction, source group, earmarking.
        const QString todo = paginas.join(QLatin1Char('\f'));
        QCOMPARE(linhaCom(todo, QStringLiteral("SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO")),
                 QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO 13.310,11 13.310,11 600,00 "
                                "600,00 600,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("Ensino Fundamental")),
                 QStringLiteral("361 Ensino Fundamental 1.310,11 1.310,11 600,00 600,00 600,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("TESOURO")), QStringLiteral("01 TESOURO 1.200,00 1.200,00 600,00 600,00 600,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("ESTADUAIS-VINCULADOS")),
                 QStringLiteral("02 TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS 110,11 110,11 0,00 0,00 0,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("FUNDEB - PROFISSIONAIS")),
                 QStringLiteral("261 000 FUNDEB - PROFISSIONAIS DA EDUCAÇÃO 110,11 110,11 0,00 0,00 0,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("Educação Infantil")),
                 QStringLiteral("365 Educação Infantil 12.000,00 12.000,00 0,00 0,00 0,00"));
        QCOMPARE(linhaCom(paginas[paginaAtipicas], QStringLiteral("Administração Geral")),
                 QStringLiteral("122 Administração Geral 4.235,06 4.235,06 0,00 0,00 0,00"));
        QCOMPARE(linhaCom(todo, QStringLiteral("3.3.90.39.00")),
                 QStringLiteral("12 361 01 220 000 3.3.90.39.00 - Outros Serviços de Terceiros - PJ 100,00 100,00 "
                                "50,00 50,00 50,00"));
        // 13.310,11 + 4.235,06 = 17.545,17.
        QCOMPARE(linhaCom(paginas.last(), QStringLiteral("TOTAL:")),
                 QStringLiteral("TOTAL: 17.545,17 17.545,17 600,00 600,00 600,00"));
    }

    // Every detail line switches the grey band: never two shaded or two plain lines in a row,
    // across group headers and pages; preparing again gives the same shading.
    void zebraAlternada()
    {
        teste::ModuloTeste<TdmQuadroEnsino3_2021> modulo(banco);
        modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        const QString descricao = modulo.relatorio().prepara().descreve();
        // Two successive prepares must give the same description, including the shading.
        QCOMPARE(modulo.relatorio().prepara().descreve(), descricao);

        // "page kind left top width height | style | text"; the fixed "-" marks each detail line,
        // 0.45 mm below the top of its band and of the grey rectangle.
        struct Linha {
            int pagina;
            double topo;
        };
        QVector<Linha> detalhes, cinzas;
        QVector<int> cabecalhosGrupo; // detail lines that follow a group header
        bool aposCabecalho = false;
        // x positions of the code printed in each kind of group header, before the margin.
        const double kCodigosGrupo[] = {12.4, 20.6, 28.3}; // SUBFUNCAO, FONGRUPO, VINGRUPO in the headers
        for (const QString &l : descricao.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList p = l.split(QLatin1String(" | "));
            const QStringList geo = p[0].split(QLatin1Char(' '));
            const Linha linha{geo[0].toInt(), geo[3].toDouble()};
            // Grey bands are the rectangles filled with #e9e9e9.
            if (geo[1] == QLatin1String("retangulo") && p[1] == QLatin1String("#e9e9e9"))
                cinzas << linha;
            else if (geo[1] == QLatin1String("texto") && p.size() > 2 && p[2] == QLatin1String("-")
                     && qAbs(geo[2].toDouble() - (6.35 + 64.3)) < 0.1) {
                if (aposCabecalho)
                    cabecalhosGrupo << int(detalhes.size());
                aposCabecalho = false;
                detalhes << Linha{linha.pagina, linha.topo - 0.45};
            } else if (geo[1] == QLatin1String("texto") && p[1].contains(QLatin1String(" N")) && linha.topo > 6.35 + 43.1
                       && std::any_of(std::begin(kCodigosGrupo), std::end(kCodigosGrupo),
                                      [&](double x) { return qAbs(geo[2].toDouble() - (6.35 + x)) < 0.1; })) {
                aposCabecalho = true; // subfunction, source group or earmarking header
            }
        }
        QCOMPARE(detalhes.size(), qsizetype(38));
        // 12 lines for 361/01 lead to index 12, the 11 lines for 361/02 to index 23, and 12 more
        // to index 35.
        QCOMPARE(cabecalhosGrupo, (QVector<int>{0, 12, 23, 35})); // 361/01, 361/02, 365/01, 122/01
        auto sombreada = [&](const Linha &d) {
            return std::any_of(cinzas.begin(), cinzas.end(),
                               [&](const Linha &c) { return c.pagina == d.pagina && qAbs(c.topo - d.topo) < 0.15; });
        };
        bool mudouDePagina = false;
        for (int i = 0; i < detalhes.size(); ++i) {
            // Odd indices are shaded and even ones plain, counted over the whole report. Because
            // 361/02 has 11 lines, 365/01 starts at index 23 and begins shaded instead of
            // restarting plain.
            QCOMPARE(sombreada(detalhes[i]), i % 2 == 1);
            mudouDePagina = mudouDePagina || (i > 0 && detalhes[i].pagina != detalhes[i - 1].pagina);
        }
        QVERIFY(mudouDePagina);
        // 38 / 2 = 19 grey rectangles, so there is none beyond the shaded detail lines.
        QCOMPARE(cinzas.size(), detalhes.size() / 2);
    }
};

QTEST_MAIN(TesteModuloQuadro3)
#include "tst_quadro3_modulo.moc"
