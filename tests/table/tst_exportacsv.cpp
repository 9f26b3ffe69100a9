// A row table as CSV: texts that a spreadsheet would take for a formula are written so that it shows
// them, numbers stay numbers.
#include "table/ExportaCsv.h"
#include "table/TabelaLinhas.h"
#include "support/SaidaTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;

class TesteExportaCsv : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;

private Q_SLOTS:
    // Each data row fills one table row of three fields. `linha` is the expected data line that
    // follows the fixed header.
    void celulas_data()
    {
        QTest::addColumn<QVariant>("texto");
        QTest::addColumn<QVariant>("inteiro");
        QTest::addColumn<QVariant>("real");
        QTest::addColumn<QByteArray>("linha");
        // A text that starts with "=" gets a leading apostrophe. Because it holds double quotes,
        // the whole cell is quoted and the inner quotes are doubled. Reals come out with two
        // decimals and a dot.
        QTest::newRow("fórmula com =") << QVariant(QStringLiteral("=HIPERLINK(\"http://x\")")) << QVariant(1)
                                       << QVariant(2.5) << QByteArray("\"'=HIPERLINK(\"\"http://x\"\")\",1,2.50");
        QTest::newRow("começa com +") << QVariant(QStringLiteral("+55 11 1234")) << QVariant(2) << QVariant(0.0)
                                      << QByteArray("'+55 11 1234,2,0.00");
        // Only text cells get the apostrophe. The integer -3 and the real -1234.50 keep their
        // minus signs bare.
        QTest::newRow("começa com -, números negativos intactos")
            << QVariant(QStringLiteral("-1+2")) << QVariant(-3) << QVariant(-1234.5)
            << QByteArray("'-1+2,-3,-1234.50");
        QTest::newRow("começa com @") << QVariant(QStringLiteral("@SOMA(A1)")) << QVariant(4) << QVariant(1.0)
                                      << QByteArray("'@SOMA(A1),4,1.00");
        // Signs inside the text do not matter; only the first character is looked at.
        QTest::newRow("sinal no meio do texto") << QVariant(QStringLiteral("Receita - FPM = 1")) << QVariant(5)
                                                << QVariant(7.25) << QByteArray("Receita - FPM = 1,5,7.25");
        // Blanks before the "(" mean no apostrophe is added. A NULL real gives an empty cell.
        QTest::newRow("brancos antes do sinal") << QVariant(QStringLiteral("   (-) Deduções")) << QVariant(6)
                                                << QVariant() << QByteArray("   (-) Deduções,6,");
        // An empty text and NULLs all give empty cells.
        QTest::newRow("vazio e nulo") << QVariant(QString()) << QVariant() << QVariant() << QByteArray(",,");
    }
    void celulas()
    {
        QFETCH(QVariant, texto);
        QFETCH(QVariant, inteiro);
        QFETCH(QVariant, real);
        QFETCH(QByteArray, linha);
        // The table is built again for each data row, so no row from a previous case reaches the
        // file.
        TabelaLinhas t(QStringLiteral("cdsTeste"));
        t.defineCampo(QStringLiteral("TITULO"), TipoCampo::Texto, 120);
        t.defineCampo(QStringLiteral("SEQ"), TipoCampo::Inteiro);
        t.defineCampo(QStringLiteral("ACUMULADO"), TipoCampo::Real);
        t.criaTabela();
        const int r = t.acrescenta();
        t.define(r, QStringLiteral("TITULO"), texto);
        t.define(r, QStringLiteral("SEQ"), inteiro);
        t.define(r, QStringLiteral("ACUMULADO"), real);
        const QString caminho = pasta.caminho(QStringLiteral("cdsTeste.csv"));
        teste::gravaSaida(caminho, TipoSaida::Csv, [&](AlvoSaida &alvo) { gravaCsv(t, alvo); });
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The header lists the fields in the order they were defined. Every line ends in CRLF, the
        // last one included.
        QCOMPARE(f.readAll(), QByteArray("TITULO,SEQ,ACUMULADO\r\n") + linha + "\r\n");
    }
};

QTEST_GUILESS_MAIN(TesteExportaCsv)
#include "tst_exportacsv.moc"
