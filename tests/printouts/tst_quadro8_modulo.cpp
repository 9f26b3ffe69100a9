// The summary (listed as Quadro 8) on the demo year: its lines equal the lines of the statements
// they come from, for the same period and unit; one run computes each generator once; the page
// reads back from the PDF with its two halves and the applications.
#include "db/demo/AnoDemo.h"
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ4.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "printouts/RegistroQuadros.h"
#include "printouts/TdmQuadroEnsino51_2021.h"
#include "printouts/TdmQuadroEnsino5_2021.h"
#include "printouts/TdmQuadroEnsino6_2021.h"
#include "printouts/TdmQuadroEnsino1_2021.h"
#include "printouts/TdmQuadroEnsino9_2021.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

namespace {

// Builds the module over the given database for the 2022 exercise and the given unit, and runs it
// from January 1 to fim. It then returns the module so its tables can be read afterwards.
template <class Modulo>
std::unique_ptr<teste::ModuloTeste<Modulo>> executa(const QString &banco, const QDate &fim, int unidade)
{
    auto m = std::make_unique<teste::ModuloTeste<Modulo>>(banco);
    m->defineExercicio(2022);
    m->grUnidIndex = unidade;
    m->imprime({}, {}, QDate(2022, 1, 1), fim, false);
    return m;
}

// Takes the first value of the field among the rows that match the filter and formats it with two
// decimals. This lets it compare as text with valorA.
QString formatado(const TabelaLinhas &t, const char *campo, const char *filtro)
{
    return brasil::numero(t.primeiro(QString::fromLatin1(campo), QString::fromLatin1(filtro)), 2);
}

} // namespace

class TesteModuloQuadro8 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    // The demo year, with its minimum set of entries, is created once for the whole test case;
    // every test reads that database.
    void initTestCase()
    {
        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(QStringLiteral("demo"));
        o.lancamentos = db::demo::minimoDeLancamentos();
        banco = db::demo::criaAnoDemo(o).banco;
    }

    // There are three periods: the first quarter in unit 0, January alone in unit 1, and the whole
    // year.
    void linhasIguaisAsDosQuadros_data()
    {
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<int>("unidade");
        QTest::newRow("1º trimestre") << QDate(2022, 3, 31) << 0;
        QTest::newRow("janeiro, em milhares") << QDate(2022, 1, 31) << 1;
        QTest::newRow("exercício") << QDate(2022, 12, 31) << 0;
    }
    void linhasIguaisAsDosQuadros()
    {
        QFETCH(QDate, fim);
        QFETCH(int, unidade);
        // Each statement runs on its own with the same period and unit, so its lines are the
        // reference for the summary's lines.
        const auto q8 = executa<TdmQuadroEnsino9_2021>(banco, fim, unidade);
        const auto q1 = executa<TdmQuadroEnsino1_2021>(banco, fim, unidade);
        const auto q5 = executa<TdmQuadroEnsino5_2021>(banco, fim, unidade);
        const auto q51 = executa<TdmQuadroEnsino51_2021>(banco, fim, unidade);
        const auto q6 = executa<TdmQuadroEnsino6_2021>(banco, fim, unidade);

        // Sequences up to 21 live in cdsQ9A1 and higher ones in cdsQ9A2. A missing sequence
        // returns "sem linha", so the comparison fails with a readable value, and a null VALOR
        // returns an empty string.
        auto valorA = [&](int seq) {
            const TabelaLinhas &t = seq <= 21 ? q8->cdsQ9A1 : q8->cdsQ9A2;
            const int r = t.localiza({QStringLiteral("SEQ")}, {seq});
            if (r < 0)
                return QStringLiteral("sem linha");
            // the amount as a number (the CSV's machine form), printed with two decimals
            return t.valor(r, QStringLiteral("VALOR")).isValid() ? brasil::numero(t.real(r, QStringLiteral("VALOR")), 2)
                                                                : QString();
        };
        QCOMPARE(valorA(1), formatado(q1->cdsQ1, "ACUMULADO", "SEQ = 2"));
        QCOMPARE(valorA(2), formatado(q1->cdsQ1, "ACUMULADO", "SEQ = 30"));
        QCOMPARE(valorA(3), formatado(q1->cdsQ1, "ACUMULADO", "SEQ = 50"));
        QCOMPARE(valorA(10), formatado(q5->cdsQ5A, "VALOR2", "ORDEM = 1"));
        QCOMPARE(valorA(11), formatado(q5->cdsQ5A, "VALOR2", "ORDEM = 2"));
        for (int ordem : {1, 2, 3})
            QCOMPARE(valorA(29 + ordem), formatado(q51->cdsQ51A, "VALOR", qPrintable(QStringLiteral("ORDEM = %1").arg(ordem))));
        QCOMPARE(valorA(41), valorA(32));
        QCOMPARE(valorA(5), QString());

        // applications: the net lines of Quadros 6, 5 and 5.1, value by value
        const TabelaLinhas &b = q8->cdsQ9B;
        QCOMPARE(b.linhas(), 6);
        // Each entry names a row of cdsQ9B, its source table and the filter that finds its source
        // row. Row 0 is checked separately, as a sum.
        const struct {
            int linha;
            const TabelaLinhas &origem;
            const char *filtro;
        } aplicacoes[] = {{1, q5->cdsQ5C, "ORDEM = 31"}, {2, q5->cdsQ5C, "ORDEM = 32"}, {3, q5->cdsQ5C, "ORDEM = 30"},
                          {4, q51->cdsQ51B, "ORDEM = 31"}, {5, q51->cdsQ51B, "ORDEM = 30"}};
        // Each amount column is checked together with its _PER counterpart.
        for (const char *campo : {"EMPENHADO", "EMPENHADO_PER", "LIQUIDADO", "LIQUIDADO_PER", "PAGO", "PAGO_PER"}) {
            const QString c = QString::fromLatin1(campo);
            // Row 0 is the sum of q6's ORDEM 30, 31 and 32 rounded to two decimals. The other rows
            // must equal their source value as stored, with no rounding.
            QCOMPARE(b.real(0, c), Arredonda(2, q6->cdsQ6C.soma(c, QStringLiteral("ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32"))));
            for (const auto &a : aplicacoes)
                QCOMPARE(b.real(a.linha, c), a.origem.primeiro(c, QString::fromLatin1(a.filtro)));
        }
    }

    // Quadro 8 runs every generator it needs once: as many statements as Quadros 1 to 4 and the
    // FUNDEF balance need when each runs alone.
    void cadaGeradorUmaVez()
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"),
                                   1};
        // the journal's reads (the revenue names and the journal-date check aside)
        auto doDiario = [](const fb::RegistroSql &r) {
            return r.sql.contains(QStringLiteral("CONDIA_TCE")) && !r.sql.contains(QStringLiteral("MAX(DATAE)"));
        };
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(banco));
        int comandos = 0;
        // The observer sees each SQL statement the connection runs and adds one for each journal
        // read.
        c.defineObservador([&](const fb::RegistroSql &r) { comandos += doDiario(r); });
        // Resets the counter, gives the generator a fresh Leitura on the same connection, and
        // returns how many journal reads that generator made by itself.
        auto conta = [&](const std::function<void(Leitura &)> &gera) {
            comandos = 0;
            Leitura leitura(c);
            gera(leitura);
            return comandos;
        };
        TabelaLinhas q1, q2, q3, q4;
        // This total is what the summary must reach exactly. A generator run twice, or one whose
        // reads are skipped, changes the count and fails the comparison.
        const int separados = conta([&](Leitura &l) { TEnsinoQ1::GeraQuadro(l, p, q1); })
            + conta([&](Leitura &l) { TEnsinoQ2::GeraQuadro(l, p, q2, p.TIPOQ2); })
            + conta([&](Leitura &l) { TEnsinoQ3::GeraQuadro(l, p, q3, QString()); })
            + conta([&](Leitura &l) { TEnsinoQ4::GeraQuadro(l, p, q4); })
            + 1; // the FUNDEF balance of earlier years
        c.defineObservador({});
        c.desconecta();

        teste::ModuloTeste<TdmQuadroEnsino9_2021> q8(banco);
        q8.defineExercicio(2022);
        int doResumo = 0;
        // The summary's own connection counts with the same filter as the separate runs.
        q8.conexao().defineObservador([&](const fb::RegistroSql &r) { doResumo += doDiario(r); });
        q8.imprime({}, {}, QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        QCOMPARE(doResumo, separados);
    }

    void imprimeEmPdf()
    {
        // No unit is set here, so the default one is used.
        teste::ModuloTeste<TdmQuadroEnsino9_2021> modulo(banco);
        modulo.defineExercicio(2022);
        const QString pdf = pasta.caminho(QStringLiteral("q8.pdf"));
        teste::SaidaPdfTeste saida(pdf);
        modulo.defineSaida(&saida);
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        const QString texto = teste::textoDoPdf(pdf);
        // Both halves, the legal references and the footer's layout note must all appear; QVERIFY2
        // names the text that is missing.
        for (const char *esperado :
             {"Anexo IX", "Quadro Resumo da Aplicação Em Educação", "Receitas e Aplicações Mínimas",
              "Aplicação mínima de 25% das Receitas de", "Impostos, conforme artigo 212", "LEI Nº 14.113, DE 25/12/2020",
              "FUNDEF EXERC.ANTERIORES", "Recursos Próprios - Ed. Básica", "deverá ser aplicado no exercício seguinte",
              "(Layout de acordo com Quadro 9 - CORVEX"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // the two halves side by side: the first line of each on one printed line
        QVERIFY(QRegularExpression(QStringLiteral("Impostos Próprios\\s+[\\d.]+,\\d\\d\\s+Saldo de Exer.Anteriores"))
                    .match(texto)
                    .hasMatch());
    }
};

QTEST_MAIN(TesteModuloQuadro8)
#include "tst_quadro8_modulo.moc"
