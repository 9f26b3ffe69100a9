// The Quadro 5.1 report module end to end: run frame, table A above the expense lines, the
// sections and sub-sections of table B, table C after them, PDF read back.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino51_2021.h"
#include "report/ItemRotulo.h"
#include "support/BancoTeste.h"
#include "support/ModuloTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

namespace {

// The top of the first text of the page dump ("page kind left top width height | style | text")
// that reads `texto`; -1 when none.
double topoDoTexto(const QString &descricao, const QString &texto)
{
    // Each dump line describes one item. The text is rebuilt from the third part onwards with " |
    // " so that a text containing that separator still compares whole.
    for (const QString &linha : descricao.split(QLatin1Char('\n'))) {
        const QStringList partes = linha.split(QStringLiteral(" | "));
        if (partes.size() >= 3 && partes.mid(2).join(QStringLiteral(" | ")) == texto)
            return partes[0].split(QLatin1Char(' ')).value(3).toDouble();
    }
    // Returning -1 lets callers tell "not found" apart from a real position; imprimeEmPdf asserts
    // a positive top before comparing.
    return -1;
}

} // namespace

// A shared Firebird fixture is built once in initTestCase. Each slot then creates its own module
// through `modulo()` and its own PDF output.
class TesteModuloQuadro51 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Path of the fixture database, filled by initTestCase and passed to every module that
    // `modulo()` builds.
    QString banco;

    // The module of the fixture's year, printing to `saida`.
    std::unique_ptr<teste::ModuloTeste<TdmQuadroEnsino51_2021>> modulo(teste::SaidaPdfTeste &saida)
    {
        // Heap-allocated so it can be returned. The year 2022 matches the fixture's dates, and the
        // module receives the address of `saida`, which the caller owns and must keep alive.
        auto m = std::make_unique<teste::ModuloTeste<TdmQuadroEnsino51_2021>>(banco);
        m->defineExercicio(2022);
        m->defineSaida(&saida);
        return m;
    }
    // Prints the first quarter of 2022 with the caption strings and returns imprime's result,
    // which the slots require to be true.
    static bool imprimePrimeiroTrimestre(teste::ModuloTeste<TdmQuadroEnsino51_2021> &m)
    {
        return m.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                         QDate(2022, 3, 31), true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("q51m.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        teste::DiarioTeste d(c);
        // The 1.000,00 from earlier years is the line that prints as SALDO REMANESCENTE. Together
        // with the 12,34 of financial revenue below, it gives the 1.012,34 base that every
        // percentage uses.
        d.lanca("2022-01-01", 1, "892110100", "1000.00", "0",
                {{"CDFUNCAO", "12"}, {"FONGRUPO", "92"}, {"VINGRUPO", "251"}, {"VINCODIGO", "000"}});
        d.lanca("2022-03-10", 10, "621200000", "0", "12.34",
                {{"CODRE", "13210011"}, {"FONGRUPO", "02"}, {"VINGRUPO", "253"}, {"VINCODIGO", "000"}});
        // Posts an expense entry with function 12 and subfunction 361 on source group 02, taking
        // the earmark, the account class and the amounts from its arguments.
        auto despesa = [&](const char *data, int ie, const char *balco, const char *debito, const char *credito,
                           const char *vinculo, const char *classe) {
            d.lanca(data, ie, balco, debito, credito,
                    {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", classe}, {"FONGRUPO", "02"},
                     {"VINGRUPO", vinculo}, {"VINCODIGO", "000"}});
        };
        // The 5.000,00 appropriation on 3.1.90.11.00 is the only one, so the table's appropriation
        // column sums to 5.000,00.
        despesa("2022-01-02", 1, "522110100", "5000.00", "0", "251", "3.1.90.11.00");
        // The three 622130400 credits total 2.500 + 100 + 50 = 2.650,00 executed. The 100,00
        // (3.1.90.01.00) and the 50,00 on earmark 252 (3.1.90.03.00) then come back as deductions.
        despesa("2022-03-10", 10, "622130400", "0", "2500.00", "251", "3.1.90.11.00");
        despesa("2022-03-10", 10, "622130400", "0", "100.00", "251", "3.1.90.01.00");
        despesa("2022-03-10", 10, "622130400", "0", "50.00", "252", "3.1.90.03.00");
    }

    void imprimeEmPdf()
    {
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q51.pdf")));
        QVERIFY(imprimePrimeiroTrimestre(*modulo(saida)));
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("q51.pdf")));
        for (const char *esperado :
             {"Aplicações com Recursos do FUNDEF", "Saldo de Exercícios Anteriores", "Anexo V.1",
              "PREFEITURA MUNICIPAL DE SÃO TESTE", "R$ 1", "RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS",
              "DESPESAS COM RECURSOS DO FUNDEF", "Dotação Atualizada", "(para o Exercício)", "Despesa Empenhada",
              "Despesa Liquidada", "Despesa Paga", "(até o Período)", "APLICAÇÃO NO EXERCÍCIO", "DEDUÇÕES",
              "DESPESAS LÍQUIDAS", "Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores",
              "(Layout de acordo com Quadro 5.1 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);

        const QStringList linhas = texto.split(QLatin1Char('\n'));
        auto linhasCom = [&](const QString &padrao) { return linhas.filter(QRegularExpression(padrao)); };
        // Builds one value/percentage pair per execution column (committed, liquidated, paid) and
        // repeats it three times, anchored at the line's end, because the fixture gives the same
        // amount in all three columns.
        auto execucao = [](const char *valor, const char *percentual) {
            const QString par = QStringLiteral("\\s+%1\\s+%2 %").arg(QLatin1String(valor), QLatin1String(percentual));
            return par + par + par + QLatin1Char('$');
        };
        // table A, in its order, then table B
        QCOMPARE(linhasCom(QStringLiteral("^\\s*SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES\\s+1\\.000,00$")).size(), 1);
        QCOMPARE(linhasCom(QStringLiteral("^\\s*RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO\\s+12,34$")).size(), 1);
        QCOMPARE(linhasCom(QStringLiteral("^\\s*TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO\\s+1\\.012,34$")).size(), 1);
        // Percentages are taken over 1.012,34: 5.000 / 1.012,34 = 493,91 % and 2.650 / 1.012,34 =
        // 261,77 %.
        QCOMPARE(linhasCom(QStringLiteral("^\\s*TOTAL\\s+5\\.000,00\\s+493,91 %") + execucao("2\\.650,00", "261,77")).size(),
                 1);
        // Earmark 252's 50,00 is 50 / 1.012,34 = 4,94 %, and it has no appropriation.
        QCOMPARE(linhasCom(QStringLiteral("^\\s*OUTRAS\\s+0,00\\s+0,00 %") + execucao("50,00", "4,94")).size(), 1);
        // deductions and net lines have no appropriation: their first figure is the commitment
        QCOMPARE(linhasCom(QStringLiteral("^\\s*\\(-\\) Desp\\.c/ Aposent\\. \\(3\\.1\\.90\\.01\\.00\\)")
                           + execucao("100,00", "9,88"))
                     .size(),
                 1);
        QCOMPARE(linhasCom(QStringLiteral("^\\s*\\(-\\) Desp\\.c/ Pensões \\(3\\.1\\.90\\.03\\.00\\)") + execucao("50,00", "4,94"))
                     .size(),
                 1);
        // The net TOTAL and MAGISTÉRIO lines both read 2.650 − 100 − 50 = 2.500,00, which is
        // 246,95 %.
        QCOMPARE(linhasCom(QStringLiteral("^\\s*(TOTAL|MAGISTÉRIO)") + execucao("2\\.500,00", "246,95")).size(), 2);
        // Net OUTRAS is 50 − 50 = 0.
        QCOMPARE(linhasCom(QStringLiteral("^\\s*OUTRAS") + execucao("0,00", "0,00")).size(), 1);
        // the pending balance with its minus sign
        QCOMPARE(linhasCom(QStringLiteral("^\\s*SALDO PENDENTE DE APLICAÇÃO\\s+-1\\.487,66$")).size(), 1);
        // `saida.paginas` feeds the expected footer, so the check holds however many pages the
        // layout produces.
        QCOMPARE(linhasCom(QStringLiteral("Página 1 de %1$").arg(saida.paginas)).size(), 1);

        // the two deduction sub-sections print their captions; the section captions in order
        const QString ordem = linhasCom(QStringLiteral("^\\s*(APLICAÇÃO NO EXERCÍCIO|DEDUÇÕES|MAGISTÉRIO|OUTRAS|DESPESAS "
                                                       "LÍQUIDAS)\\s*$"))
                                  .replaceInStrings(QRegularExpression(QStringLiteral("^\\s+")), QString())
                                  .join(QLatin1Char('/'));
        // The sections must print in this order, including both deduction sub-section captions,
        // MAGISTÉRIO and OUTRAS.
        QCOMPARE(ordem, QStringLiteral("APLICAÇÃO NO EXERCÍCIO/DEDUÇÕES/MAGISTÉRIO/OUTRAS/DESPESAS LÍQUIDAS"));

        // the expense headings start below table A, whatever its height
        const double ultimaLinhaA =
            topoDoTexto(saida.descricao, QStringLiteral("TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO"));
        // This is the heading that must clear table A.
        const double despesas = topoDoTexto(saida.descricao, QStringLiteral("DESPESAS COM RECURSOS DO FUNDEF"));
        // A positive top proves the line was found, since topoDoTexto returns -1 when it is
        // missing.
        QVERIFY(ultimaLinhaA > 0);
        // The expense heading must start at least 3.4 dump units below the top of table A's last
        // line; the failure message shows both positions.
        QVERIFY2(despesas >= ultimaLinhaA + 3.4, qPrintable(QStringLiteral("%1 / %2").arg(ultimaLinhaA).arg(despesas)));
    }

    // The journal ends on 10 March: a run to April stops with the journal's message before the
    // generators, and leaves the tables of the last run; each run starts from empty tables.
    void execucoesEDiario()
    {
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("diario.pdf")));
        const auto m = modulo(saida);
        auto &modulo = *m;
        QVERIFY(imprimePrimeiroTrimestre(modulo));
        QVERIFY(imprimePrimeiroTrimestre(modulo));
        // These counts are taken after two runs in a row, so they show a rerun rebuilds the tables
        // rather than adding to them.
        const QList<int> linhas = {modulo.cdsQ51A.linhas(), modulo.cdsQ51B.linhas(), modulo.cdsQ51C.linhas()};
        QCOMPARE(linhas, (QList<int>{3, 12, 1}));

        // The April run has to throw an Erro. Reaching QFAIL means it printed instead.
        try {
            modulo.imprime(QStringLiteral("01/04/2022"), QStringLiteral("30/04/2022"), QDate(2022, 4, 1),
                           QDate(2022, 4, 30), true);
            QFAIL("um diário que termina em março não alcança abril");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O diário só foi lançado até a data de 10/03/2022. Modifique a data "
                                                  "final até 10/03/2022"));
        }
        // Only the two successful runs reached the output.
        QCOMPARE(saida.vezes, 2);
        // The failed run leaves all three tables as the last successful run filled them.
        QCOMPARE((QList<int>{modulo.cdsQ51A.linhas(), modulo.cdsQ51B.linhas(), modulo.cdsQ51C.linhas()}), linhas);
        // The period caption still shows the first quarter, with the double spaces that the module
        // itself prints.
        QCOMPARE(modulo.ppPeriodo()->texto(), QStringLiteral("Período: 01/01/2022  até  31/03/2022"));
    }

    // In thousands: the unit label and the figures divided before rounding.
    void milhar()
    {
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("milhar.pdf")));
        const auto m = modulo(saida);
        // Index 1 selects thousands, as the "R$ 1000" label checked below shows.
        m->grUnidIndex = 1;
        QVERIFY(imprimePrimeiroTrimestre(*m));
        const QString texto = teste::textoDoPdf(pasta.caminho(QStringLiteral("milhar.pdf")));
        QVERIFY(texto.contains(QStringLiteral("R$ 1000")));
        // 1.012,34 / 1000 = 1,01.
        QVERIFY(QRegularExpression(QStringLiteral("TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO\\s+1,01\\n")).match(texto).hasMatch());
        // -1.487,66 / 1000 = -1,49, with the sign kept.
        QVERIFY(QRegularExpression(QStringLiteral("SALDO PENDENTE DE APLICAÇÃO\\s+-1,49\\n")).match(texto).hasMatch());
    }
};

QTEST_MAIN(TesteModuloQuadro51)
#include "tst_quadro51_modulo.moc"
