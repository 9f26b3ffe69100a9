// "ensino indices" on the demo year: the figures it prints are those the panel computes, its PDF
// page has the entity header, the period, the table and the chart, its CSV holds every index at
// every date; bad options and refused targets end with a message and nothing written.
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "indices/TendenciaIndices.h"
#include "service/ServicoQuadros.h"
#include "support/ComandoEnsino.h"
#include "support/AnoDemoTeste.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

// Every run goes through the "indices" subcommand with no secrets file; the caller supplies the
// rest of the arguments.
teste::Execucao ensinoIndices(const QStringList &argumentos)
{
    return teste::rodaEnsino(QStringList{QStringLiteral("indices")} + argumentos, teste::SemSegredos, 300000);
}

} // namespace

class TesteEnsinoIndices : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // The minimal demo year, giving the database and the suite INI the command is pointed at.
    db::demo::ResultadoDemo demo;
    // pontos.last() is the 30/04 point, whose figures the panel would show.
    QVector<PontoIndices> pontos; // computed in this process, up to 30/04

private Q_SLOTS:
    void initTestCase()
    {
        // Builds the demo year in the test folder; an error fails the whole test case.
        TESTE_SEM_ERRO(demo = teste::criaAnoDemoMinimo(pasta.caminho(QStringLiteral("demo"))));
        // closed before the command runs: the embedded engine opens a file in one process at a time
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        TESTE_SEM_ERRO(servico::preparaExercicio(c)); // as the command does before computing
        // Computed with the same functions and dates as the panel, so the command's output can be
        // compared to it number by number.
        TESTE_SEM_ERRO(pontos = apuraTendencia(c, servico::leSessao(c), datasDaTendencia(QDate(2022, 4, 30))));
    }

    void mesmosValoresDoPainel()
    {
        const QString pdf = pasta.caminho(QStringLiteral("saida/indices.pdf"));
        const QString csv = pasta.caminho(QStringLiteral("saida/indices.csv"));
        const teste::Execucao e = ensinoIndices({QStringLiteral("--ini"), demo.ini, QStringLiteral("--ate"), QStringLiteral("30/04/2022"),
                                          QStringLiteral("--mensal"), QStringLiteral("--pdf"), pdf, QStringLiteral("--csv"), csv});
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        // The first line names the cut-off date and the unit, R$ 1.
        QVERIFY(e.saida.startsWith(QStringLiteral("Índices da Educação até 30/04/2022 (R$ 1)\n")));
        const PontoIndices &painel = pontos.last();
        for (const IndiceEducacao &i : painel.indices) {
            QVERIFY2(e.saida.contains(QStringLiteral("%1 - %2\n    base de cálculo %3; ")
                                          .arg(i.nome, i.origem, brasil::numero(i.base, 2))),
                     qPrintable(i.nome));
            // Each index line shows the reached percentage, the minimum percentage with no
            // decimals, and the minimum amount.
            QVERIFY(e.saida.contains(QStringLiteral("atingido %1 %; mínimo %2 % = %3; situação: em andamento; ")
                                         .arg(brasil::numero(*i.percentual, 2), brasil::numero(i.percentualMinimo, 0),
                                              brasil::numero(i.minimo, 2))));
        }
        // Index 1 is the FUNDEB teaching-staff index, the one with a shortfall, printed as "falta
        // para o mínimo".
        const IndiceEducacao &magisterio = painel.indices[1];
        QCOMPARE(magisterio.codigo, CodigoIndice::FundebMagisterio);
        QVERIFY(e.saida.contains(QStringLiteral("falta para o mínimo %1\n").arg(brasil::numero(*magisterio.veredito.falta, 2))));
        // the month by month table: one line per date with every percentage
        for (const PontoIndices &p : pontos) {
            QString linha = brasil::data(p.data);
            for (const IndiceEducacao &i : p.indices)
                linha += QStringLiteral("%1").arg(brasil::numero(*i.percentual, 2) + QStringLiteral(" %"), 13);
            QVERIFY2(e.saida.contains(linha + QLatin1Char('\n')), qPrintable(linha));
        }

        const QStringList paginas = teste::paginasDoPdf(pdf);
        QCOMPARE(paginas.size(), 1);
        for (const QString &esperado :
             {QStringLiteral("PREFEITURA MUNICIPAL"), QStringLiteral("Índices da Educação"),
              QStringLiteral("Período: 01/01/2022 até 30/04/2022"), QStringLiteral("em andamento"),
              QStringLiteral("Evolução mensal"), QStringLiteral("mínimo: 70 %"), QStringLiteral("abr"),
              brasil::numero(magisterio.base, 2), brasil::numero(*magisterio.veredito.falta, 2),
              QStringLiteral("Planilha - Versão 2022)")})
            QVERIFY2(paginas.first().contains(esperado), qPrintable(esperado));

        // CRLF is turned into LF and the trailing newline trimmed, so the line count does not
        // depend on the platform.
        const QList<QByteArray> linhas = teste::conteudo(csv).replace("\r\n", "\n").trimmed().split('\n');
        // A header plus 4 dates of 6 indices each gives 25 lines.
        QCOMPARE(linhas.size(), 1 + 4 * 6);
        QCOMPARE(linhas.first(), QByteArray("DATA,ORDEM,INDICE,ORIGEM,BASE,EMPENHADO,LIQUIDADO,PAGO,PERCENTUAL,"
                                            "PERCENTUAL_MINIMO,MINIMO,SITUACAO,FALTA,MARGEM,NOTA"));
        // In the CSV the shortfall uses a dot and two decimals, unlike the printed text.
        const QByteArray falta = QByteArray::number(*magisterio.veredito.falta, 'f', 2);
        QVERIFY(linhas.last().startsWith("2022-04-30,6,"));
        QVERIFY(linhas[1 + 3 * 6 + 1].startsWith("2022-04-30,2,"));
        // After the situation comes the shortfall, then an empty margin.
        QVERIFY(linhas[1 + 3 * 6 + 1].contains(",em andamento," + falta + ",,"));
    }

    void opcoesRecusadas_data()
    {
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QString>("mensagem");
        // 31/02 is refused as an invalid date, before any comparison with the year.
        QTest::newRow("data impossível") << QStringList{QStringLiteral("--ate"), QStringLiteral("31/02/2022")}
                                         << QStringLiteral("Data inválida em --ate: \"31/02/2022\" (use dd/mm/aaaa).");
        QTest::newRow("outro exercício") << QStringList{QStringLiteral("--ate"), QStringLiteral("31/12/2021")}
                                         << QStringLiteral("--ate: 31/12/2021 está fora do exercício de 2022, o da base de "
                                                           "dados (01/01/2022 a 31/12/2022).");
        // With no --ate the command asks for both options.
        QTest::newRow("sem data") << QStringList{} << QStringLiteral("Informe --ini e --ate.");
        QTest::newRow("opção desconhecida") << QStringList{QStringLiteral("--ate"), QStringLiteral("30/04/2022"),
                                                           QStringLiteral("--unidade"), QStringLiteral("1000")}
                                            << QStringLiteral("Opção desconhecida: --unidade");
    }

    void opcoesRecusadas()
    {
        QFETCH(QStringList, extras);
        QFETCH(QString, mensagem);
        const teste::Execucao e = ensinoIndices(QStringList{QStringLiteral("--ini"), demo.ini} + extras);
        QCOMPARE(e.codigo, 1);
        QCOMPARE(e.erro.trimmed(), mensagem);
        // A refused option prints nothing to standard output.
        QCOMPARE(e.saida, QString());
    }

    // The suite INI is never replaced by a PDF or a CSV; the run does not start.
    void destinoRecusado()
    {
        // The INI's bytes are kept so the check can prove it was left untouched.
        const QByteArray ini = teste::conteudo(demo.ini);
        for (const char *opcao : {"--pdf", "--csv"}) {
            const teste::Execucao e = ensinoIndices({QStringLiteral("--ini"), demo.ini, QStringLiteral("--ate"),
                                              QStringLiteral("30/04/2022"), QString::fromLatin1(opcao), demo.ini});
            QCOMPARE(e.codigo, 1);
            // The error names the INI file it refused to overwrite.
            QVERIFY2(e.erro.contains(QFileInfo(demo.ini).fileName()), qPrintable(e.erro));
            QVERIFY(!e.saida.contains(QStringLiteral("Índices da Educação")));
            // The INI has to be byte-for-byte the same after both refused runs.
            QCOMPARE(teste::conteudo(demo.ini), ini);
        }
    }
};

QTEST_GUILESS_MAIN(TesteEnsinoIndices)
#include "tst_indices.moc"
