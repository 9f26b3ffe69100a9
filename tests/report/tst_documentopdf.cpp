// Several prepared reports in one PDF: their pages one after the other, each in its own orientation
// and with its own "Página n de m", and a bookmark per report that opens its first page, read back
// with qpdf (which also checks the file's structure after the outline is appended).
#include "report/LayoutTeste.h"

#include "base/Erro.h"
#include "report/DocumentoPdf.h"
#include "report/MarcadoresPdf.h"
#include "support/SaidaTeste.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace ensino;
using namespace ensino::teste;

// Builds several prepared reports from the shared test layout and writes them into one PDF. The
// file is then read back with external tools to check page count, page sizes, per-report numbering
// and bookmarks. The file is also checked when the reports are written without bookmarks, and when
// bookmarks are appended to bytes that cannot take them.
class TstDocumentoPdf : public QObject {
    Q_OBJECT
    PastaTeste m_pasta;

    // Builds the shared layout over the given rows, sets the orientation while keeping 10 mm
    // margins, and returns the prepared report by value; the tests use it after the layout is
    // gone.
    static RelatorioPreparado prepara(Relatorio::Orientacao orientacao, const QVector<LinhaTeste> &linhas = linhasPadrao())
    {
        LayoutTeste layout(linhas);
        layout.relatorio.definePagina(orientacao, QMarginsF(10, 10, 10, 10));
        return layout.relatorio.prepara();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both tools are needed to read results back; if either is missing, the whole test case is
        // skipped.
        for (const char *programa : {"qpdf", "pdftotext"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
                QSKIP("qpdf e poppler-utils são necessários (scripts/pacotes.sh)");
    }

    void relatoriosComMarcadores()
    {
        const RelatorioPreparado retrato = prepara(Relatorio::Orientacao::Retrato);
        const RelatorioPreparado paisagem = prepara(Relatorio::Orientacao::Paisagem);
        // Only the first two default rows are used, one in section B and one in section A, so this
        // gives a short report.
        const RelatorioPreparado curto = prepara(Relatorio::Orientacao::Retrato, linhasPadrao().mid(0, 2));
        DocumentoPdf documento(QStringLiteral("Pacote"));
        documento.acrescenta(retrato, QStringLiteral("QUADRO 1 - RECEITAS (páginas 1 a %1)").arg(retrato.paginas()));
        // No title is given here, so this report has no bookmark and the expected list has two
        // entries.
        documento.acrescenta(paisagem);
        // The accented letters, the en dash and the euro sign must come through unchanged in the
        // outline.
        documento.acrescenta(curto, QStringLiteral("Ação – educação € ok"));
        const QString pdf = m_pasta.caminho(QStringLiteral("pacote.pdf"));
        TESTE_SEM_ERRO(teste::gravaSaida(pdf, TipoSaida::Pdf, [&](AlvoSaida &alvo) { documento.grava(alvo); }));

        const int total = retrato.paginas() + paisagem.paginas() + curto.paginas();
        QCOMPARE(documento.paginas(), total);
        QString erro;
        const QVector<MarcadorLido> marcadores = marcadoresDoPdf(pdf, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // Bookmark pages count from 1 across the whole document, so the third report opens one
        // page after all pages of the first two.
        QCOMPARE(marcadores, (QVector<MarcadorLido>{
                                 {QStringLiteral("QUADRO 1 - RECEITAS (páginas 1 a %1)").arg(retrato.paginas()), 1},
                                 {QStringLiteral("Ação – educação € ok"), retrato.paginas() + paisagem.paginas() + 1}}));
        QStringList tamanhos;
        // One expected size per page, in points: A4 portrait is 595x842 and landscape swaps the
        // two.
        for (const RelatorioPreparado *r : {&retrato, &paisagem, &curto})
            for (int i = 0; i < r->paginas(); ++i)
                tamanhos << (r == &paisagem ? QStringLiteral("842x595") : QStringLiteral("595x842"));
        QCOMPARE(tamanhosDasPaginas(pdf), tamanhos);

        // Each report keeps its own page numbering.
        const QStringList paginas = paginasDoPdf(pdf);
        QCOMPARE(paginas.size(), total);
        // The list counts from 0, so index retrato.paginas() is the landscape report's first page,
        // numbered by its own total.
        QVERIFY(paginas[retrato.paginas()].contains(QStringLiteral("Página 1 de %1").arg(paisagem.paginas())));
        QVERIFY(paginas.last().contains(QStringLiteral("Página %1 de %1").arg(curto.paginas())));
    }

    // A single report written directly with a title yields no bookmarks, no error, and no
    // /Outlines entry in its bytes.
    void semMarcadores()
    {
        const QString pdf = m_pasta.caminho(QStringLiteral("simples.pdf"));
        TESTE_SEM_ERRO(teste::gravaSaida(pdf, TipoSaida::Pdf, [&](AlvoSaida &alvo) {
            prepara(Relatorio::Orientacao::Retrato).gravaPdf(alvo, QStringLiteral("Simples"));
        }));
        QString erro;
        QCOMPARE(marcadoresDoPdf(pdf, &erro), QVector<MarcadorLido>());
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("/Outlines"));
    }

    // Two refusals are tested: bytes that are not a PDF, and a page beyond the document. The
    // 0-based 99 is reported as page 100.
    void marcadorSemPdfQueOLeve_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("não é PDF") << QByteArray("texto qualquer") << 0
                                   << "Não foi possível acrescentar os marcadores ao PDF: sem startxref.";
        QTest::newRow("página que o PDF não tem") << QByteArray() << 99
                                                  << "O marcador \"M\" aponta para a página 100, que o PDF não tem.";
    }
    void marcadorSemPdfQueOLeve()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(int, pagina);
        QFETCH(QString, mensagem);
        // An empty pdf in the row means a real one-report PDF is written here first.
        if (pdf.isEmpty()) {
            const QString arquivo = m_pasta.caminho(QStringLiteral("base.pdf"));
            TESTE_SEM_ERRO(teste::gravaSaida(arquivo, TipoSaida::Pdf, [&](AlvoSaida &alvo) {
                prepara(Relatorio::Orientacao::Retrato).gravaPdf(alvo);
            }));
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            pdf = f.readAll();
        }
        try {
            // This call must throw Erro; returning normally fails the test.
            acrescentaMarcadores(pdf, {{QStringLiteral("M"), pagina}});
            QFAIL("deveria recusar");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
    }
};

QTEST_MAIN(TstDocumentoPdf)
#include "tst_documentopdf.moc"
