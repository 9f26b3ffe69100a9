// Quadro 3 generator on a small journal built here.
#include "generators/TEnsinoQ3.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

using Valores = QList<double>; // INICIAL, ATUALIZADO, EMPENHADO, LIQUIDADO, PAGO; empty: no line

namespace {
// Where an entry is booked; NULL where not given.
struct Destino {
    // Budget line number, matched to DESDIS.FICHA; left null for the previous-year commitments and
    // for the entry that carries its own function, subfunction and category.
    QVariant ficha;
    // Commitment key into DESPES; set only for commitments 200, 201 and 202.
    QVariant pkemp;
    // These defaults put an entry on source group 01 and earmarking 220/000, the "01/220/000"
    // middle of most keys checked below. Designated initialisers override them, and an empty {}
    // turns one back into a null QVariant.
    QVariant fonte = QStringLiteral("01");
    QVariant vingrupo = QStringLiteral("220");
    QVariant vincodigo = QStringLiteral("000");
    // Function, subfunction and category given on the entry itself; the rows for 365 and
    // 3.3.90.47.12 show that subfunction and category set here win over the budget line's.
    QVariant funcao;
    QVariant subfuncao;
    QVariant catec;
};
} // namespace

// One Firebird database, created and filled once by initTestCase, is shared by every slot; each
// check regenerates the statement from it through gera, so no slot reads another slot's table.
class TesteQuadro3 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Connected in initTestCase; every generator run reads through it, so it must be open before
    // gera is called.
    fb::Conexao conexao;

    // Runs the Quadro 3 generator for 2022 over January to March into a fresh table. quadro is "3"
    // or empty, and divisor scales every amount (see divisorMil).
    TabelaLinhas gera(const QString &quadro, int divisor = 1)
    {
        // The period bounds carry their own single quotes in dd.mm.yyyy form; entries dated in
        // April fall outside them.
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"),
                                 divisor};
        TabelaLinhas t(QStringLiteral("cdsQ3"));
        Leitura leitura(conexao);
        TEnsinoQ3::GeraQuadro(leitura, p, t, quadro);
        return t;
    }
    // "361/01/220/000/3.1.90.11.00": subfunction, source group, earmarking group and code, category.
    static int linha(const TabelaLinhas &t, int quadro, const QString &chave)
    {
        // The key needs exactly five slash-separated parts, and function is fixed at 12, so a row
        // of function 10 can never be found. Example: "122/01/220/000/3.3.90.39.00" with quadro 2
        // looks for section 2, subfunction 122, source 01, earmarking 220/000, category
        // 3.3.90.39.00; localiza gives the row index or -1.
        const QStringList p = chave.split(QLatin1Char('/'));
        return t.localiza({QStringLiteral("QUADRO"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                           QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                           QStringLiteral("CATEC")},
                          {quadro, QStringLiteral("12"), p[0], p[1], p[2], p[3], p[4]});
    }
    // Reads the five amount columns in the order of Valores, so a row compares with one literal
    // list.
    static Valores valores(const TabelaLinhas &t, int r)
    {
        Valores v;
        for (const char *c : {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"})
            v << t.real(r, QString::fromLatin1(c));
        return v;
    }

private Q_SLOTS:
    // Builds the data before any slot runs: lookup tables, then budget lines (DESDIS) and
    // commitments (DESPES), then the journal whose entries the colunas rows trace one by one.
    void initTestCase()
    {
        // Creates the database file inside the temporary folder and opens the connection on it.
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("q3.fdb"))));
        for (const char *sql : {
                 "INSERT INTO FONGRUPO VALUES ('01', 'TESOURO')",
                 "INSERT INTO FONGRUPO VALUES ('02', 'TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS')",
                 "INSERT INTO VINCODIGO VALUES ('220', '000', 'ENSINO - RECURSOS PRÓPRIOS')",
                 "INSERT INTO VINCODIGO VALUES ('261', '000', 'FUNDEB - PROFISSIONAIS DA EDUCAÇÃO')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('361', 'Ensino Fundamental')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('365', 'Educação Infantil')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('122', 'Administração Geral')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('360', 'Outra')",
                 "INSERT INTO TABSUBFUNCAO VALUES ('369', 'Outra')",
                 "INSERT INTO TABCATEC VALUES ('3.1.90.11.00', 'Vencimentos e Vantagens Fixas - Pessoal Civil')",
                 "INSERT INTO TABCATEC VALUES ('3.3.90.30.00', 'Material de Consumo')",
                 "INSERT INTO TABCATEC VALUES ('3.3.90.47.12', 'Contribuição para o PIS/PASEP')",
                 "INSERT INTO TABCATEC VALUES ('4.4.90.52.00', 'Equipamentos e Material Permanente')",
                 // budget lines: function, subfunction, category, modality
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (1, '12', '361', "
                 "'3.1.90.11.00', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (2, '12', '361', "
                 "'3.3.71.70.00', 71)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (3, '12', '361', "
                 "'3.3.73.41.00', 73)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (4, '12', '361', "
                 "'3.3.74.41.00', 74)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (5, '12', '122', "
                 "'3.3.90.39.00', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (6, '12', '360', "
                 "'3.3.90.30.00', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (7, '12', '369', "
                 "'3.3.90.30.00', 90)",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (8, '10', '361', "
                 "'3.3.90.30.00', 90)",
                 // commitments: previous-year programme code "12.365...", categories
                 "INSERT INTO DESPES (PKEMP, CATEC, CATEC_ANT, CFPRO_ANT) VALUES (200, NULL, '4.4.90.52.00', "
                 "'12.365.0010.2001')",
                 "INSERT INTO DESPES (PKEMP, CATEC, CATEC_ANT, CFPRO_ANT) VALUES (201, '3.3.90.30.00', "
                 "'4.4.90.52.00', '12.365.0010.2001')",
                 "INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (202, 1, '3.3.90.30.00')",
             })
            conexao.executa(QString::fromUtf8(sql));

        // Each lanca call writes one journal entry: date, IE, account, debit, credit and the extra
        // columns given.
        teste::DiarioTeste d(conexao);
        // Maps a Destino onto the journal's column names; unset fields go through as null
        // QVariants.
        auto l = [&](const char *data, int ie, const char *balco, const char *debito, const char *credito,
                     const Destino &x) {
            d.lanca(data, ie, balco, debito, credito,
                    {{"FICHA_DES", x.ficha}, {"PKEMP", x.pkemp}, {"FONGRUPO", x.fonte}, {"VINGRUPO", x.vingrupo},
                     {"VINCODIGO", x.vincodigo}, {"CDFUNCAO", x.funcao}, {"CDSUBFUNCAO", x.subfuncao},
                     {"CDCATEC", x.catec}});
        };
        // 361/01/220/000 payroll: initial and supplementary appropriation, a reduction (52213),
        // commitments in each stage, an IE 34 entry and a payment after the period end
        l("2022-01-02", 1, "522110100", "10000.00", "0", {.ficha = 1});
        // With the 10000 above, the first colunas row expects updated 12000 = 10000 + 2000:
        // neither the 500 reduction nor the IE 34 400 changes that sum.
        l("2022-02-01", 10, "522120101", "2000.00", "0", {.ficha = 1});
        l("2022-02-01", 10, "522130100", "0", "500.00", {.ficha = 1});
        l("2022-02-02", 34, "522120101", "400.00", "0", {.ficha = 1});
        // Commitment stages: 622130100, 622130300 and 622130400 credits all count as committed
        // (3000 + 1500 + 1000.55 = 5500.55), the last two as liquidated (2500.55), and only
        // 622130400 as paid (1000.55).
        l("2022-03-01", 10, "622130100", "0", "3000.00", {.ficha = 1});
        l("2022-03-02", 10, "622130300", "0", "1500.00", {.ficha = 1});
        l("2022-03-03", 10, "622130400", "0", "1000.55", {.ficha = 1});
        // Counted in no column: this IE 34 entry of 999 and the 777 booked in April.
        l("2022-03-04", 34, "622130400", "0", "999.00", {.ficha = 1});
        l("2022-04-01", 10, "622130400", "0", "777.00", {.ficha = 1});
        // the entry's own category 3.3.90.47.12 on the payroll line
        l("2022-01-02", 1, "522110100", "300.00", "0", {.ficha = 1, .catec = "3.3.90.47.12"});
        // Row 361/01/220/000/3.3.90.47.12: with quadro "3" this 120 is dropped; otherwise it shows
        // as committed, liquidated and paid.
        l("2022-03-05", 10, "622130400", "0", "120.00", {.ficha = 1, .catec = "3.3.90.47.12"});
        // budget lines of modalities 71, 73 and 74
        for (int ficha : {2, 3, 4}) {
            // For each of modalities 71, 73 and 74: appropriation 100 and a 622130300 credit of
            // 50, which is committed and liquidated but not paid; with quadro "3" the 50 is
            // dropped.
            l("2022-01-02", 1, "522110100", "100.00", "0", {.ficha = ficha});
            l("2022-03-06", 10, "622130300", "0", "50.00", {.ficha = ficha});
        }
        // without earmarking: appropriation counted under "000", commitment not counted
        l("2022-01-02", 1, "522110100", "800.00", "0", {.ficha = 1, .vingrupo = {}, .vincodigo = {}});
        l("2022-03-07", 10, "622130400", "0", "80.00", {.ficha = 1, .vingrupo = {}, .vincodigo = {}});
        // earmarking 312 counts; 110 has no appropriation and its commitment does not count
        l("2022-01-02", 1, "522110100", "50.00", "0", {.ficha = 1, .vingrupo = "312"});
        // A 853240000 credit counts as committed, liquidated and paid alike, so row 312 expects
        // 50, 50, 40, 40, 40.
        l("2022-03-08", 10, "853240000", "0", "40.00", {.ficha = 1, .vingrupo = "312"});
        // Earmarking 110 has no appropriation, so no row exists for it and the 33 is lost.
        l("2022-03-08", 10, "622130400", "0", "33.00", {.ficha = 1, .vingrupo = "110"});
        // section 2 (subfunction 122); subfunctions 360 and 369 and function 10 are in neither section
        l("2022-01-02", 1, "522110100", "1234567.89", "0", {.ficha = 5});
        l("2022-03-09", 10, "622130400", "0", "70.00", {.ficha = 5});
        // Fichas 6, 7 and 8 each book 999 and 99, yet the keys for subfunctions 360 and 369 are
        // expected missing in both sections.
        for (int ficha : {6, 7, 8}) {
            l("2022-01-02", 1, "522110100", "999.00", "0", {.ficha = ficha});
            l("2022-03-09", 10, "622130400", "0", "99.00", {.ficha = ficha});
        }
        // previous years' commitments without a budget line: function, subfunction and category from
        // DESPES (CATEC_ANT when CATEC is empty)
        l("2022-03-10", 10, "853240000", "0", "250.00", {.pkemp = 200, .fonte = "02", .vingrupo = "261"});
        // A 853230000 credit counts as committed and liquidated but not paid: 25, 25, 0 under
        // commitment 201's own CATEC 3.3.90.30.00, beside the 45 appropriation booked below.
        l("2022-03-10", 10, "853230000", "0", "25.00", {.pkemp = 201, .fonte = "02", .vingrupo = "261"});
        // the commitment's category before the budget line's; the entry's subfunction before both
        l("2022-03-11", 10, "622130100", "0", "60.00", {.ficha = 1, .pkemp = 202});
        l("2022-01-02", 1, "522110100", "400.00", "0", {.ficha = 1, .subfuncao = "365"});
        // No budget line here: function, subfunction and category all come from the entry.
        // textosEOrdem inspects the row this 45 lands in.
        l("2022-01-02", 1, "522110100", "45.00", "0",
          {.fonte = "02", .vingrupo = "261", .funcao = "12", .subfuncao = "365", .catec = "3.3.90.30.00"});
        // a category moved only by a payment (liquidated to pay debited, paid credited): commitment
        // and liquidation net to 0, the payment counts; a supplementary credit without an initial one
        l("2022-03-12", 10, "622130300", "90.00", "0", {.ficha = 1, .catec = "4.4.90.52.00"});
        l("2022-03-12", 10, "622130400", "0", "90.00", {.ficha = 1, .catec = "4.4.90.52.00"});
        // A supplement on source 02 with no initial appropriation: initial 0, updated 75.
        l("2022-02-15", 10, "522120101", "75.00", "0", {.ficha = 1, .fonte = "02", .catec = "3.3.90.30.00"});
    }

    // Declares the same rows twice, once with quadro "3" and once empty. Their expected values
    // differ only where q3 is tested: the 3.3.90.47.12 category, modalities 71/73/74 and the
    // commitments without a budget line.
    void colunas_data()
    {
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<int>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<Valores>("esperado");

        // The statement itself first, then another statement's run on the same unit: the exclusion
        // is set again by each call.
        for (const QString &quadro : {QStringLiteral("3"), QString()}) {
            const bool q3 = quadro == QLatin1String("3");
            // Suffixes " (3)" or " ()" so that the two passes give distinct row names.
            auto row = [&](const char *nome) {
                return &QTest::newRow((QString::fromLatin1(nome) + (q3 ? QStringLiteral(" (3)") : QStringLiteral(" ()")))
                                          .toUtf8()
                                          .constData());
            };
            *row("estágios, IE 34, após o período") << quadro << 1 << QStringLiteral("361/01/220/000/3.1.90.11.00")
                                                   << Valores{10000, 12000, 5500.55, 2500.55, 1000.55};
            *row("categoria 3.3.90.47.12") << quadro << 1 << QStringLiteral("361/01/220/000/3.3.90.47.12")
                                           << (q3 ? Valores{300, 300, 0, 0, 0} : Valores{300, 300, 120, 120, 120});
            // Each modality category gets its own row under the same payroll key prefix.
            for (const char *c : {"3.3.71.70.00", "3.3.73.41.00", "3.3.74.41.00"})
                *row(c) << quadro << 1 << QStringLiteral("361/01/220/000/") + QString::fromLatin1(c)
                        << (q3 ? Valores{100, 100, 0, 0, 0} : Valores{100, 100, 50, 50, 0});
            *row("sem vinculação") << quadro << 1 << QStringLiteral("361/01/000/000/3.1.90.11.00")
                                   << Valores{800, 800, 0, 0, 0};
            *row("vinculação 312") << quadro << 1 << QStringLiteral("361/01/312/000/3.1.90.11.00")
                                   << Valores{50, 50, 40, 40, 40};
            *row("vinculação 110") << quadro << 1 << QStringLiteral("361/01/110/000/3.1.90.11.00") << Valores{};
            *row("seção 2") << quadro << 2 << QStringLiteral("122/01/220/000/3.3.90.39.00")
                            << Valores{1234567.89, 1234567.89, 70, 70, 70};
            *row("subfunção 360") << quadro << 1 << QStringLiteral("360/01/220/000/3.3.90.30.00") << Valores{};
            *row("subfunção 360, seção 2") << quadro << 2 << QStringLiteral("360/01/220/000/3.3.90.30.00") << Valores{};
            *row("subfunção 369") << quadro << 1 << QStringLiteral("369/01/220/000/3.3.90.30.00") << Valores{};
            // the exclusion's modality test leaves out entries without a budget line
            *row("empenho sem ficha, CATEC_ANT") << quadro << 1 << QStringLiteral("365/02/261/000/4.4.90.52.00")
                                                 << (q3 ? Valores{} : Valores{0, 0, 250, 250, 250});
            *row("empenho sem ficha, CATEC") << quadro << 1 << QStringLiteral("365/02/261/000/3.3.90.30.00")
                                             << (q3 ? Valores{45, 45, 0, 0, 0} : Valores{45, 45, 25, 25, 0});
            *row("categoria do empenho") << quadro << 1 << QStringLiteral("361/01/220/000/3.3.90.30.00")
                                         << Valores{0, 0, 60, 0, 0};
            *row("subfunção do lançamento") << quadro << 1 << QStringLiteral("365/01/220/000/3.1.90.11.00")
                                            << Valores{400, 400, 0, 0, 0};
            *row("só pagamento") << quadro << 1 << QStringLiteral("361/01/220/000/4.4.90.52.00")
                                 << Valores{0, 0, 0, 0, 90};
            *row("só suplementação") << quadro << 1 << QStringLiteral("361/02/220/000/3.3.90.30.00")
                                     << Valores{0, 75, 0, 0, 0};
        }
    }

    // Regenerates the table for each data row and looks up a single key in the given section.
    void colunas()
    {
        QFETCH(QString, quadro);
        QFETCH(int, secao);
        QFETCH(QString, chave);
        QFETCH(Valores, esperado);
        const TabelaLinhas t = gera(quadro);
        const int r = linha(t, secao, chave);
        // An empty Valores means the generator must not emit that key at all.
        if (esperado.isEmpty()) {
            QCOMPARE(r, -1);
            return;
        }
        QVERIFY(r >= 0);
        QCOMPARE(valores(t, r), esperado);
    }

    // Names and titles ride along; the print order follows the index.
    void textosEOrdem()
    {
        // Checks the descriptive columns, filled from the lookup tables, for one section-1 row and
        // for the section-2 row.
        const TabelaLinhas t = gera(QStringLiteral("3"));
        const int r = linha(t, 1, QStringLiteral("365/02/261/000/3.3.90.30.00"));
        QVERIFY(r >= 0);
        // SEQ is 1 for this section-1 row and 3 for the section-2 row below.
        QCOMPARE(t.valor(r, QStringLiteral("SEQ")).toInt(), 1);
        QCOMPARE(t.texto(r, QStringLiteral("TITULO")),
                 QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO"));
        // FUNCAONOME holds the subfunction's name from TABSUBFUNCAO, here that of 365.
        QCOMPARE(t.texto(r, QStringLiteral("FUNCAONOME")), QStringLiteral("Educação Infantil"));
        QCOMPARE(t.texto(r, QStringLiteral("FONGRUPODESC")),
                 QStringLiteral("TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS"));
        QCOMPARE(t.texto(r, QStringLiteral("VINCODIGONOME")), QStringLiteral("FUNDEB - PROFISSIONAIS DA EDUCAÇÃO"));
        QCOMPARE(t.texto(r, QStringLiteral("NOME")), QStringLiteral("Material de Consumo"));
        const int s2 = linha(t, 2, QStringLiteral("122/01/220/000/3.3.90.39.00"));
        QCOMPARE(t.valor(s2, QStringLiteral("SEQ")).toInt(), 3);
        QCOMPARE(t.texto(s2, QStringLiteral("TITULO")),
                 QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO"));
        QCOMPARE(t.texto(s2, QStringLiteral("NOME")), QString()); // category missing from TABCATEC

        // Rebuilds each row's key in print order. Every field has a fixed width, so a plain string
        // sort must give the same list. The first key is section 1's 000 earmarking row, since
        // "000" sorts before "220" and "312"; the last is the only section-2 row.
        QStringList ordem;
        for (int i : t.ordem())
            ordem << t.texto(i, QStringLiteral("QUADRO")) + QLatin1Char('/') + t.texto(i, QStringLiteral("SUBFUNCAO"))
                    + QLatin1Char('/') + t.texto(i, QStringLiteral("FONGRUPO")) + QLatin1Char('/')
                    + t.texto(i, QStringLiteral("VINGRUPO")) + QLatin1Char('/') + t.texto(i, QStringLiteral("CATEC"));
        QStringList ordenada = ordem;
        ordenada.sort();
        QCOMPARE(ordem, ordenada);
        QCOMPARE(ordem.first(), QStringLiteral("1/361/01/000/3.1.90.11.00"));
        QCOMPARE(ordem.last(), QStringLiteral("2/122/01/220/3.3.90.39.00"));
    }

    void divisorMil()
    {
        // With divisor 1000 each amount is divided and rounded to two decimals: 5500.55 gives
        // 5.50055, expected as 5.5; 1234567.89 gives 1234.57; 70 gives 0.07.
        const TabelaLinhas t = gera(QStringLiteral("3"), 1000);
        QCOMPARE(valores(t, linha(t, 1, QStringLiteral("361/01/220/000/3.1.90.11.00"))),
                 (Valores{10, 12, 5.5, 2.5, 1}));
        QCOMPARE(valores(t, linha(t, 2, QStringLiteral("122/01/220/000/3.3.90.39.00"))),
                 (Valores{1234.57, 1234.57, 0.07, 0.07, 0.07}));
    }
};

QTEST_GUILESS_MAIN(TesteQuadro3)
#include "tst_quadro3.moc"
