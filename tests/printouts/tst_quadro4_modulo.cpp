// The Quadro 4 report module end to end: run order, layout and band rules, PDF read back.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino4_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

// QtTest runs these private slots in declaration order; initTestCase fills a single Firebird
// database in `pasta`, and the later slots share it through `banco`, except semLinhas, which
// builds its own.
class TesteModuloQuadro4 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Path of the fixture database that initTestCase creates and fills; imprimeEmPdf and
    // ordemDaExecucao both read from it.
    QString banco;

    // Builds a new module on `base`, sends its output to a PDF named `nome` inside `pasta`, and
    // prints the first quarter of 2022. It returns the text extracted from that file. The page
    // count is written back only when a pointer is passed.
    QString imprimeEmPdf(const QString &base, const QString &nome, int *paginas = nullptr)
    {
        teste::ModuloTeste<TdmQuadroEnsino4_2021> modulo(base);
        teste::SaidaPdfTeste saida(pasta.caminho(nome));
        modulo.defineSaida(&saida);
        // The two strings are the dates the period caption shows, which imprimeEmPdf checks as
        // "Período: 01/01/2022 até 31/03/2022". The QDate pair is the range being reported.
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        if (paginas)
            *paginas = saida.paginas;
        // The text is read back from the file on disk, not from `saida`, so the assertions cover
        // what was actually written to the PDF.
        return teste::textoDoPdf(pasta.caminho(nome));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The database file lives in the test folder, so every slot that uses `banco` sees the
        // same data.
        banco = pasta.caminho(QStringLiteral("q4m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        // Two units are created: unit 1 with ADM 'D' and unit 2 with 'I', which print under the
        // direct and indirect administration captions. Four bank accounts follow: 2001 and 3001 on
        // earmark 220/001, and 2002 and 2101 on 200/001.
        for (const char *sql : {
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO TESTE', 'D')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (2, 'AUTARQUIA MUNICIPAL DE ENSINO', 'I')",
                 "INSERT INTO VINCODIGO VALUES ('220', '001', 'FUNDEB - 70% PROFISSIONAIS DA EDUCAÇÃO')",
                 "INSERT INTO VINCODIGO VALUES ('200', '001', 'ENSINO - RECURSOS PRÓPRIOS')",
                 "INSERT INTO FONGRUPO VALUES ('01', 'TESOURO - RECURSOS DO EXERCÍCIO CORRENTE')",
                 "INSERT INTO FONGRUPO VALUES ('91', 'TESOURO - RECURSOS DE EXERCÍCIOS ANTERIORES')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2001', '220', '001', '001', '0123-4', '0220001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2002', '200', '001', '104', '0456', '0200001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('3001', '220', '001', '001', '0123-4', '0220001')",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2101', '200', '001', '237', '0789', '0200001')",
             })
            c.executa(QString::fromUtf8(sql));
        // The 111… entries move bank accounts and the 821… entries move sources of funds. The 1
        // January entries form the opening balances. For account 2001: 15.000,00 opening, plus
        // 5.000,00 debit, minus 1.234,56 credit, gives the 18.765,44 D that the detail-line
        // assertion expects.
        teste::DiarioTeste(c)
            .lanca("2022-01-01", 1, "111110200", "15000.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-02-10", 10, "111110200", "5000.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-03-10", 10, "111110200", "0", "1234.56", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-01-01", 1, "111110601", "800.00", "0", {{"UG", 1}, {"CONTA", "2002"}})
            .lanca("2022-01-01", 1, "111115001", "20000.00", "0", {{"UG", 1}, {"CONTA", "3001"}})
            .lanca("2022-03-31", 10, "111115001", "150.75", "0", {{"UG", 1}, {"CONTA", "3001"}})
            // the indirect administration's only account is overdrawn
            .lanca("2022-01-01", 1, "111110200", "0", "150.25", {{"UG", 2}, {"CONTA", "2101"}})
            .lanca("2022-01-01", 1, "821110100", "0", "10000.00", {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-15", 10, "821110100", "0", "3000.00", {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-03-15", 10, "821110100", "2500.00", "0", {{"UG", 1}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}})
            .lanca("2022-01-01", 1, "821110200", "700.00", "0", {{"UG", 1}, {"FONGRUPO", "91"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}});
    }

    void imprimeEmPdf()
    {
        int paginas = 0;
        const QString texto = imprimeEmPdf(banco, QStringLiteral("q4.pdf"), &paginas);
        // unit 1 block 1, unit 1 block 2, unit 2 block 1: each block of a unit on its own page
        QCOMPARE(paginas, 3);
        // Each label only has to appear somewhere in the extracted text; QVERIFY2 reports the
        // missing label as its failure message.
        for (const char *esperado :
             {"Movimentação Financeira da Educação", "Anexo IV", "PREFEITURA MUNICIPAL DE SÃO TESTE",
              "Período: 01/01/2022 até 31/03/2022", "A) MOVIMENTAÇÃO BANCÁRIA", "B) MOVIMENTAÇÃO POR FONTE DE RECURSOS",
              "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA", "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA", "DISPONIBILIDADES",
              "APLICAÇÕES FINANCEIRAS", "FUNDO DE APLICAÇÃO FINANCEIRA", "DO EXERCÍCIO", "DE EXERCÍCIOS ANTERIORES",
              "TESOURO - RECURSOS DO EXERCÍCIO CORRENTE", "Classificação Contábil", "Domicílio Bancário",
              "Saldo Ex. Anterior", "Movimento até o Trimestre", "Saldo Atual", "Saldo D/C", "Valor D/C", "TOTAL:",
              "Página 1 de 3", "Página 3 de 3", "(Layout de acordo com Quadro 4 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);

        // The text is split into lines so that the ^ and $ anchors in the patterns below match one
        // printed line at a time.
        const QStringList linhas = texto.split(QLatin1Char('\n'));
        // Returns every line that matches `padrao`, so `.size()` counts how many printed lines
        // carry that pattern.
        auto linhasCom = [&](const QString &padrao) {
            return linhas.filter(QRegularExpression(padrao));
        };
        // an account line: earmarking, bank, amounts in pt_BR with the D/C letters
        QCOMPARE(linhasCom(QStringLiteral("^\\s*220\\s+001\\s+- FUNDEB.*0123-4\\s+2001\\s+0220001\\s+15\\.000,00\\s+D\\s+"
                                          "5\\.000,00\\s+1\\.234,56\\s+18\\.765,44\\s+D$"))
                     .size(),
                 1);
        // the overdrawn account prints its minus and C on the detail line, and so do its totals
        // (administration, unit, group, caption): the page adds up as read
        QCOMPARE(linhasCom(QStringLiteral("^\\s*200\\s+001\\s+- .*-150,25\\s+C\\s+0,00\\s+0,00\\s+-150,25\\s+C$")).size(),
                 1);
        // Without the ^ anchor this pattern matches the detail line and also the five total lines
        // that repeat the same figures, hence 1 + 5.
        QCOMPARE(linhasCom(QStringLiteral("\\s-150,25\\s+C\\s+0,00\\s+0,00\\s+-150,25\\s+C$")).size(), 1 + 5);
        // `\s` must come directly before the 1, so "-150,25" never matches. A count of zero
        // therefore means no line printed the overdrawn amount without its minus sign.
        QCOMPARE(linhasCom(QStringLiteral("\\s150,25\\s")).size(), 0);
        // block 1 of unit 1: 15.000 + 800 + 20.000 opening, 5.150,75 in, 1.234,56 out, all debit balances
        QCOMPARE(linhasCom(QStringLiteral("^\\s*TOTAL:\\s+35\\.800,00\\s+D\\s+5\\.150,75\\s+1\\.234,56\\s+39\\.716,19\\s+D$"))
                     .size(),
                 1);
        // Unit header lines print the unit code followed by its company name.
        QVERIFY(!linhasCom(QStringLiteral("^\\s*Órgão:\\s+1\\s+PREFEITURA")).isEmpty());
        QVERIFY(!linhasCom(QStringLiteral("^\\s*Órgão:\\s+2\\s+AUTARQUIA")).isEmpty());
        // the column headings follow the block
        QCOMPARE(linhasCom(QStringLiteral("^\\s*Órgão\\s+Código\\s+Nome\\s+Banco")).size(), 2);
        // Only unit 1 has source-of-funds entries in the fixture, so the source table's headings
        // print once.
        QCOMPARE(linhasCom(QStringLiteral("^\\s*Fonte\\s+Código\\s+Órgão\\s+Banco")).size(), 1);
    }

    // Runs the same module twice without PDF output and checks that the second run leaves cdsQ4
    // with the same row count, so a rerun does not pile rows on top of the first run's.
    void ordemDaExecucao()
    {
        teste::ModuloTeste<TdmQuadroEnsino4_2021> modulo(banco);
        // Empty caption strings and `false` are enough here; only imprime's return value and the
        // table contents are checked.
        QVERIFY(modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false));
        const int linhas = modulo.cdsQ4.linhas();
        QCOMPARE(linhas, 6);
        modulo.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        // The count matches the first run's six rows exactly.
        QCOMPARE(modulo.cdsQ4.linhas(), linhas);
    }

    // A journal without education accounts: the statement prints the no-data page.
    void semLinhas()
    {
        // A separate database, so the shared fixture in `banco` is left untouched.
        const QString vazio = pasta.caminho(QStringLiteral("q4vazio.fdb"));
        {
            fb::Conexao c;
            c.conecta(teste::criaBancoTeste(vazio));
            teste::cadastraEntidade(c);
            // The only entry is a revenue posting with a CODRE, with no bank or source-of-funds
            // account for the report to pick up.
            teste::DiarioTeste(c).lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
        }
        int paginas = 0;
        const QString texto = imprimeEmPdf(vazio, QStringLiteral("q4vazio.pdf"), &paginas);
        // A single page carries the "Nenhum registro encontrado." message and no TOTAL line.
        QCOMPARE(paginas, 1);
        QVERIFY(texto.contains(QStringLiteral("Nenhum registro encontrado.")));
        QVERIFY(!texto.contains(QStringLiteral("TOTAL:")));
    }
};

// QTEST_MAIN supplies main() for this test object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TesteModuloQuadro4)
#include "tst_quadro4_modulo.moc"
