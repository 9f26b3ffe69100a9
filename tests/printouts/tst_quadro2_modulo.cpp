// The Quadro 2 report module end to end: run frame, groups with sums computed ahead, section titles,
// the FUNDEB complement sub-report, PDF read back.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino2_2021.h"
#include "report/ItemRotulo.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/Referencia.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

namespace {

// A text of the page dump: "page kind left top width height | style | text".
struct TextoImpresso {
    // One text primitive of the dump. direita is computed, not read: left plus width.
    int pagina;
    double esquerda, topo, direita;
    bool negrito;
    QString texto;
};

// Parses the dump and keeps only "texto" lines that have at least three " | " parts. Bold means
// the style part contains " N". Parts after the second are joined again, so a text containing " |
// " survives. Example: "1 texto 25.95 40.2 10 4 | … N | 02" gives page 1, left 25.95, top 40.2,
// right 35.95, bold, "02".
QVector<TextoImpresso> textos(const QString &descricao)
{
    QVector<TextoImpresso> lista;
    for (const QString &linha : descricao.split(QLatin1Char('\n'))) {
        const QStringList partes = linha.split(QStringLiteral(" | "));
        const QStringList campos = partes.value(0).split(QLatin1Char(' '));
        if (partes.size() < 3 || campos.value(1) != QLatin1String("texto"))
            continue;
        const double esquerda = campos[2].toDouble();
        lista.append({campos[0].toInt(), esquerda, campos[3].toDouble(), esquerda + campos[4].toDouble(),
                      partes[1].contains(QStringLiteral(" N")), partes.mid(2).join(QStringLiteral(" | "))});
    }
    return lista;
}

// Offset added to layout x positions before comparing them with the dump. For example, column end
// 210.9 is looked for at 217.25.
constexpr double kMargem = 6.35;

} // namespace

// Most tests share one database built once in initTestCase. cabecalhoAoPeDaPagina builds its own
// so it can control how full the page gets.
class TesteModuloQuadro2 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

    // Runs the statement for the first quarter into a PDF and returns the output.
    void imprime(teste::ModuloTeste<TdmQuadroEnsino2_2021> &modulo, teste::SaidaPdfTeste &saida)
    {
        modulo.defineSaida(&saida);
        QVERIFY(modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                               QDate(2022, 3, 31), true));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The source-group and earmarking names printed in the group headers come from these rows.
        // VINGRUPO 201 has no row here.
        banco = pasta.caminho(QStringLiteral("q2m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        for (const char *sql : {
                 "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('02', 'Recursos Vinculados')",
                 "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('05', 'Transferências Vinculadas')",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('200', '000', 'Salário-Educação')",
                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('261', '000', 'Fundeb 70%')",
                 "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES ('1.7.1.4.50.01', '171450010000', "
                 "'Transferência do Salário-Educação')",
             })
            c.executa(QString::fromUtf8(sql));
        // Sums traced through the expected texts. Subtotal initial forecast is 1000 + 1000 =
        // 2.000,00. Updated forecast is 1234.56 + 1000 = 2.234,56. Collected is 800.50 + 300 +
        // 12.34 = 1.112,84. FUNDEB collects 4321.09 + 1.11 = 4.322,20. TOTAL is 7.000,00, 7.234,56
        // and 1.112,84 + 4.322,20 = 5.435,04, so the 2500.00 VAAF posting is not part of it.
        teste::DiarioTeste(c)
            // section 1, transfers: two source groups with the same initial forecast
            .lanca("2022-01-02", 1, "521110000", "1000.00", "0",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-02-01", 10, "521210100", "234.56", "0",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50",
                   {{"CODRE", "17145001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            .lanca("2022-01-02", 1, "521110000", "1000.00", "0",
                   {{"CODRE", "17145101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "300.00",
                   {{"CODRE", "17145101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}})
            // section 1, financial investments: source group 02 again
            .lanca("2022-03-10", 10, "621200000", "0", "12.34",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}})
            // section 2 (FUNDEB)
            .lanca("2022-01-02", 1, "521110000", "5000.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "4321.09",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            .lanca("2022-03-10", 10, "621200000", "0", "1.11",
                   {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "000"}})
            // VAAF complement; nothing for VAAT
            .lanca("2022-03-15", 10, "621200000", "0", "2500.00",
                   {{"CODRE", "17155101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}});
    }

    void imprimeEmPdf()
    {
        teste::ModuloTeste<TdmQuadroEnsino2_2021> modulo(banco);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q2.pdf")));
        imprime(modulo, saida);
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("q2.pdf")));
        for (const char *esperado :
             {"Relatório das Receitas Vinculadas de Educação", "Anexo II", "Período: 01/01/2022", "31/03/2022",
              "Fonte", "Recurso", "Cód.", "Aplic.", "Classificação Econômica da Receita", "Previsão Atualizada",
              "Arrecadação", "RECEITAS VINCULADAS (EXCETO FUNDEB)", "Recursos Vinculados",
              "Transferências Vinculadas", "Salário-Educação", "Fundeb 70%",
              "Transferência do Salário-Educação", "1.234,56", "800,50", "SUBTOTAL DAS RECEITAS",
              "2.000,00", "2.234,56", "1.112,84", "4.322,20", "TOTAL:", "7.000,00", "7.234,56", "5.435,04",
              "Receitas da Complementação do Fundeb (*)", "Complementação da União VAAF",
              "(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima.",
              "(Layout de acordo com Quadro 2 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);

        // linhaCom returns the index of the first matching line, or -1 when none matches.
        const QStringList linhas = texto.split(QLatin1Char('\n'));
        auto linhaCom = [&](const QString &padrao) {
            const QRegularExpression re(padrao);
            for (int i = 0; i < linhas.size(); ++i)
                if (re.match(linhas[i]).hasMatch())
                    return i;
            return -1;
        };
        // section 2 prints under its own title, after the first section's subtotal
        const int exceto = linhaCom(QStringLiteral("RECEITAS VINCULADAS \\(EXCETO FUNDEB\\)"));
        // Anchored so that only a line holding FUNDEB alone counts, not the longer titles that
        // contain the word.
        const int fundeb = linhaCom(QStringLiteral("^\\s*FUNDEB\\s*$"));
        QVERIFY(exceto >= 0 && fundeb > exceto);
        QVERIFY(linhaCom(QStringLiteral("SUBTOTAL DAS RECEITAS")) < fundeb);
        QVERIFY(linhaCom(QStringLiteral("17515001")) > fundeb);
        // One whole detail line in column order: source group, earmarking, code, description,
        // initial forecast 1.000,00, updated forecast 1.234,56 (1000 + 234.56) and collected
        // 800,50.
        QVERIFY(linhaCom(QStringLiteral("02\\s+200\\s+000\\s+17145001\\s+- Transferência do Salário-Educação\\s+1\\.000,00\\s+"
                                        "1\\.234,56\\s+800,50")) > 0);
        QVERIFY(linhaCom(QStringLiteral("Complementação da União VAAF\\s+2\\.500,00")) > 0);
        // VAAT prints with 0,00 although the journal has nothing for it.
        QVERIFY(linhaCom(QStringLiteral("Complementação da União VAAT\\s+0,00")) > 0);
        const QRegularExpressionMatch pagina = QRegularExpression(QStringLiteral("Página 1 de (\\d+)")).match(texto);
        QVERIFY(pagina.hasMatch());
        // The "de N" of the footer must equal the number of pages the output received.
        QCOMPARE(pagina.captured(1).toInt(), saida.paginas);
    }

    // Source-group headers: a group on both lines of a section prints twice with its own sums; the
    // initial-forecast sum that repeats the one printed before it is left blank.
    void cabecalhosDasFontes()
    {
        teste::ModuloTeste<TdmQuadroEnsino2_2021> modulo(banco);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("fontes.pdf")));
        imprime(modulo, saida);
        const QVector<TextoImpresso> impressos = textos(saida.descricao);
        // the header's texts in the three amount columns, by the column's right edge
        auto somasDoCabecalho = [&](const TextoImpresso &cab) {
            // Three empty strings to start with, so a column with no text at the header's height
            // stays empty. That is how the repeated initial forecast shows as QString().
            QStringList colunas(3);
            const double fins[] = {210.9, 241.3, 269.1};
            for (const TextoImpresso &t : impressos)
                for (int i = 0; i < 3; ++i)
                    if (t.pagina == cab.pagina && qAbs(t.topo - cab.topo) < 0.05
                        && qAbs(t.direita - (fins[i] + kMargem)) < 0.1)
                        colunas[i] = t.texto;
            return colunas;
        };
        QList<QStringList> cabecalhos;
        for (const TextoImpresso &t : impressos)
            if (t.negrito && qAbs(t.esquerda - (19.6 + kMargem)) < 0.1 && (t.texto == u"02" || t.texto == u"05"))
                cabecalhos << (QStringList{t.texto} + somasDoCabecalho(t));
        // Five headers in print order. Group 05's initial forecast is blank because its 1.000,00
        // repeats the 1.000,00 printed for 02 just before. The 0,00 that follows is not a repeat,
        // so it prints.
        QCOMPARE(cabecalhos,
                 (QList<QStringList>{{QStringLiteral("02"), QStringLiteral("1.000,00"), QStringLiteral("1.234,56"),
                                      QStringLiteral("800,50")},
                                     {QStringLiteral("05"), QString(), QStringLiteral("1.000,00"),
                                      QStringLiteral("300,00")},
                                     {QStringLiteral("02"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                      QStringLiteral("12,34")},
                                     {QStringLiteral("02"), QStringLiteral("5.000,00"), QStringLiteral("5.000,00"),
                                      QStringLiteral("4.321,09")},
                                     {QStringLiteral("02"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                      QStringLiteral("1,11")}}));
        // preparing the report again gives the same pages
        QCOMPARE(modulo.relatorio().prepara().descreve(), saida.descricao);
    }

    // The 28 lines of source group 02 fill page 1 so that the headers of source group 05 and of its
    // earmarking fit below them and its line does not: both headers go to page 2 with that line.
    void cabecalhoAoPeDaPagina()
    {
        const QString outro = pasta.caminho(QStringLiteral("pe.fdb"));
        {
            fb::Conexao c;
            c.conecta(teste::criaBancoTeste(outro));
            teste::cadastraEntidade(c);
            c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('05', 'Transferências Vinculadas')"));
            c.executa(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('201', '000', 'PDDE')"));
            teste::DiarioTeste d(c);
            // Codes 17145001 to 17145028: the number is padded to two digits.
            for (int i = 1; i <= 28; ++i)
                d.lanca("2022-03-10", 10, "621200000", "0", "100.00",
                        {{"CODRE", QStringLiteral("171450%1").arg(i, 2, 10, QLatin1Char('0'))},
                         {"FONGRUPO", "02"}, {"VINGRUPO", "200"}, {"VINCODIGO", "000"}});
            // The single line of group 05, which must move to page 2 together with both of its
            // headers.
            d.lanca("2022-03-10", 10, "621200000", "0", "55.00",
                    {{"CODRE", "17145101"}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}});
        }
        teste::ModuloTeste<TdmQuadroEnsino2_2021> modulo(outro);
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("pe.pdf")));
        imprime(modulo, saida);
        QCOMPARE(saida.paginas, 2);
        // Page of the first text equal to texto. It gives 0 when the text is absent, so a missing
        // text fails the comparison.
        auto pagina = [&](const QString &texto) {
            for (const TextoImpresso &t : textos(saida.descricao))
                if (t.texto == texto)
                    return t.pagina;
            return 0;
        };
        QCOMPARE(pagina(QStringLiteral("17145028")), 1);
        QCOMPARE(pagina(QStringLiteral("Transferências Vinculadas")), 2);
        QCOMPARE(pagina(QStringLiteral("PDDE")), 2);
        QCOMPARE(pagina(QStringLiteral("17145101")), 2);
        const QString diferenca = teste::diferencaDaReferencia(
            QStringLiteral("tests/printouts/golden/quadro2_cabecalho_ao_pe.txt"), saida.descricao);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void diarioIncompletoNaoGera()
    {
        teste::ModuloTeste<TdmQuadroEnsino2_2021> modulo(banco);
        // A run for April 2022, after every posting in this database, must throw Erro.
        QVERIFY_THROWS_EXCEPTION(Erro, modulo.imprime(QStringLiteral("01/04/2022"), QStringLiteral("30/04/2022"),
                                                       QDate(2022, 4, 1), QDate(2022, 4, 30), false));
        // After the failure, cdsQ2 is either closed or empty.
        QVERIFY(!modulo.cdsQ2.aberta() || modulo.cdsQ2.linhas() == 0);
        // The same module then runs the first quarter normally.
        modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        // Five detail rows: 17145001, 17145101 and 13210011 in section 1, then 17515001 and
        // 13210011 in section 2.
        QCOMPARE(modulo.cdsQ2.linhas(), 5);
        // Two rows, as many as the complement lines (VAAF and VAAT) that imprimeEmPdf finds.
        QCOMPARE(modulo.cdsFundeb.linhas(), 2);
    }
};

QTEST_MAIN(TesteModuloQuadro2)
#include "tst_quadro2_modulo.moc"
