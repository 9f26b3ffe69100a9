// ensino pacote: the options it refuses, a period the journal does not reach (the statement's own
// message, and no file written or replaced), and a run that writes the PDF with its bookmarks and the
// workbook, saying on the error output which statement runs only when that is a terminal.
#include "firebird/FbConexao.h"
#include "support/AnoSuiteTeste.h"
#include "support/ComandoEnsino.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/LivroLido.h"
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace ensino;

class TestePacote : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini;

    QStringList argumentos(const QString &ate, const QStringList &extras) const
    {
        return QStringList{QStringLiteral("pacote"), QStringLiteral("--ini"), ini, QStringLiteral("--de"),
                           QStringLiteral("01/01/2022"), QStringLiteral("--ate"), ate}
            + extras;
    }

    // Runs `ensino`; with `terminal`, its error output is a terminal (a pseudo-terminal read here).
    teste::Execucao roda(const QStringList &args, bool terminal = false) const
    {
        int mestre = -1, escravo = -1;
        if (terminal && ::openpty(&mestre, &escravo, nullptr, nullptr, nullptr) != 0)
            return {};
        QProcess p;
        teste::preparaEnsino(p, args);
        if (terminal)
            p.setChildProcessModifier([escravo] { ::dup2(escravo, STDERR_FILENO); });
        p.start();
        teste::Execucao e = teste::colhe(p);
        if (terminal) {
            ::close(escravo);
            QByteArray lido;
            char bloco[4096];
            for (ssize_t n; (n = ::read(mestre, bloco, sizeof bloco)) > 0;)
                lido.append(bloco, n);
            ::close(mestre);
            e.erro = QString::fromUtf8(lido).remove(QLatin1Char('\r'));
        }
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        teste::AnoSuiteTeste ano;
        TESTE_SEM_ERRO(ano = teste::criaAnoSuite(pasta.caminho(QStringLiteral("ano/")), [](fb::Conexao &c) {
            teste::DiarioTeste(c)
                .lanca("2022-01-02", 1, "521110000", "1234567.89", "0", {{"CODRE", "1113031101"}})
                .lanca("2022-03-10", 10, "621200000", "0", "800123.50", {{"CODRE", "1113031101"}});
        }));
        ini = ano.ini;
    }

    void opcaoRecusada_data()
    {
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem --pdf") << QStringList{} << "Informe --ini, --de, --ate e --pdf.";
        QTest::newRow("quadro desconhecido") << QStringList{QStringLiteral("--pdf"), QStringLiteral("p.pdf"), QStringLiteral("--quadros"), QStringLiteral("1,9")}
                                             << "Quadro desconhecido em --quadros: \"9\" (use 1, 2, 3, 4, 5, 5.1, 6, 7 ou 8).";
        QTest::newRow("PDF e planilha no mesmo arquivo")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("x"), QStringLiteral("--xlsx"), QStringLiteral("./x")}
            << "O arquivo \"./x\" é o mesmo de outra saída desta execução (\"x\"): dê um nome a cada uma.";
        QTest::newRow("unidade") << QStringList{QStringLiteral("--pdf"), QStringLiteral("p.pdf"), QStringLiteral("--unidade"), QStringLiteral("10")}
                                 << "Unidade inválida: \"10\" (use 1 ou 1000).";
        QTest::newRow("opção de outro comando") << QStringList{QStringLiteral("--csv"), QStringLiteral("pasta")} << "Opção desconhecida: --csv";
    }
    void opcaoRecusada()
    {
        QFETCH(QStringList, extras);
        QFETCH(QString, mensagem);
        const teste::Execucao e = roda(argumentos(QStringLiteral("31/03/2022"), extras));
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(mensagem), qPrintable(e.erro));
    }

    // The journal ends on 10/03: a package to April stops with the message a statement gives alone,
    // before anything is written; the PDF from before keeps its bytes, no workbook appears.
    void diarioQueNaoChegaAoFim()
    {
        const QString pdf = pasta.caminho(QStringLiteral("recusado/pacote.pdf"));
        const QString xlsx = pasta.caminho(QStringLiteral("recusado/pacote.xlsx"));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("recusado"))));
        QFile anterior(pdf);
        QVERIFY(anterior.open(QIODevice::WriteOnly) && anterior.write("%PDF-1.4 anterior\n") > 0);
        anterior.close();
        const teste::Execucao sozinho = roda({QStringLiteral("quadro"), QStringLiteral("3"), QStringLiteral("--ini"), ini,
                                       QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                                       QStringLiteral("30/04/2022")});
        QCOMPARE(sozinho.codigo, 1);
        QVERIFY(sozinho.erro.contains(QStringLiteral("O diário só foi lançado até a data de 10/03/2022.")));

        const teste::Execucao e = roda(argumentos(QStringLiteral("30/04/2022"),
                                           {QStringLiteral("--pdf"), pdf, QStringLiteral("--xlsx"), xlsx}));
        QCOMPARE(e.codigo, 1);
        QCOMPARE(e.erro, sozinho.erro);
        QCOMPARE(teste::conteudo(pdf), QByteArray("%PDF-1.4 anterior\n"));
        QVERIFY(!QFile::exists(xlsx));
        QCOMPARE(QDir(pasta.caminho(QStringLiteral("recusado"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("pacote.pdf")});
    }

    // The workbook cannot be written (its disk is full): the package's files are replaced together
    // or not at all, so the PDF, written first and fine, keeps its previous bytes too. Nothing of the
    // library's own reaches the error output.
    void pacoteTodoOuNada()
    {
        const QString pastaPdf = pasta.caminho(QStringLiteral("todo/"));
        const QString pastaXlsx = pasta.caminho(QStringLiteral("todo-cheia/"));
        if (!teste::montaTmpfs(pastaXlsx, 256))
            QSKIP("um tmpfs pequeno precisa de root");
        const QString pdf = pastaPdf + QStringLiteral("pacote.pdf");
        const QString xlsx = pastaXlsx + QStringLiteral("pacote.xlsx");
        const QByteArray pdfAnterior = "%PDF-1.4 anterior\n";
        const QByteArray xlsxAnterior = QByteArray("PK\x03\x04", 4) + "xl/workbook.xml anterior";
        QVERIFY(teste::grava(pdf, pdfAnterior));
        QVERIFY(teste::grava(xlsx, xlsxAnterior));
        QVERIFY(teste::enche(pastaXlsx));
        const teste::Execucao e = roda(argumentos(QStringLiteral("31/03/2022"),
                                                  {QStringLiteral("--pdf"), pdf, QStringLiteral("--xlsx"), xlsx}));
        QCOMPARE(e.codigo, 1);
        // after the notice that the statements print without signatures: only the failure, in Portuguese
        QVERIFY2(e.erro.endsWith(QStringLiteral("o relatório sai sem as assinaturas. Defina-as no programa, em \"Configurar "
                                                "Assinaturas\".\nNão foi possível gravar o arquivo \"%1\": disco cheio.\n")
                                     .arg(xlsx)),
                 qPrintable(e.erro));
        QVERIFY2(!e.saida.contains(QStringLiteral("PDF com")), qPrintable(e.saida));
        QCOMPARE(teste::conteudo(pdf), pdfAnterior);
        QCOMPARE(teste::conteudo(xlsx), xlsxAnterior);
        QCOMPARE(QDir(pastaPdf).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("pacote.pdf")});
        QCOMPARE(QDir(pastaXlsx).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("enchimento"), QStringLiteral("pacote.xlsx")}));
    }

    void cleanupTestCase() { teste::desmontaTudo(); }

    void progresso_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("saída de erro num terminal") << true;
        QTest::newRow("saída de erro num arquivo") << false;
    }
    void progresso()
    {
        QFETCH(bool, terminal);
        const QString pdf = pasta.caminho(QStringLiteral("pacote-%1.pdf").arg(terminal));
        const QString xlsx = pasta.caminho(QStringLiteral("pacote-%1.xlsx").arg(terminal));
        const teste::Execucao e = roda(argumentos(QStringLiteral("31/03/2022"),
                                           {QStringLiteral("--quadros"), QStringLiteral("7,1"), QStringLiteral("--pdf"), pdf,
                                            QStringLiteral("--xlsx"), xlsx, QStringLiteral("--unidade"), QStringLiteral("1000")}),
                                terminal);
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        const QStringList linhas = e.erro.split(QLatin1Char('\n')).filter(QStringLiteral("Gerando"));
        if (terminal)
            QCOMPARE(linhas, (QStringList{QStringLiteral("Gerando QUADRO 1 - 1 de 2, faltam 1"),
                                          QStringLiteral("Gerando QUADRO 7 - 2 de 2, faltam 0")}));
        else
            QCOMPARE(linhas, QStringList());
        QVERIFY2(e.saida.contains(QStringLiteral("Pacote de 2 quadro(s) gerado em")), qPrintable(e.saida));
        QVERIFY2(e.saida.contains(QStringLiteral("Planilha com 2 folha(s): ") + xlsx), qPrintable(e.saida));
        QString erro;
        const QVector<teste::MarcadorLido> marcadores = teste::marcadoresDoPdf(pdf, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(marcadores.size(), 2);
        QVERIFY(marcadores[0].titulo.startsWith(QStringLiteral("QUADRO 1 - RECEITAS DE IMPOSTOS (página")));
        QVERIFY(marcadores[1].titulo.startsWith(QStringLiteral("QUADRO 7 - CÁLCULO ESTIMADO DO REPASSE DECENDIAL (página")));
        const teste::LivroLido livro(xlsx);
        QVERIFY2(livro.erro().isEmpty(), qPrintable(livro.erro()));
        QCOMPARE(livro.nomes(), (QStringList{QStringLiteral("QUADRO 1"), QStringLiteral("QUADRO 7")}));
        QVERIFY(livro.folha(QStringLiteral("QUADRO 1"))->textos().contains(QStringLiteral("R$ 1000")));
        QCOMPARE(livro.folha(QStringLiteral("QUADRO 7"))->orientacao, QStringLiteral("portrait"));
    }
};

QTEST_GUILESS_MAIN(TestePacote)
#include "tst_pacote.moc"
