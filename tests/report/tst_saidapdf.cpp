// Output of a prepared report: PDF (text kept as text, fonts and pictures stored once, A4 in
// the report's orientation) and pages drawn on an image, as the preview draws them.
// The PDF is read back with the poppler tools (pdftotext, pdfinfo, pdffonts, pdfimages).
#include "report/LayoutTeste.h"

#include "base/Erro.h"
#include "report/ItemImagem.h"
#include "support/SaidaTeste.h"
#include "support/PastaTeste.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace ensino;
using namespace ensino::teste;

namespace {

// Runs the tool and waits up to 60 s for it. On a timeout or a non-zero exit it returns a
// "<falhou: …>" text holding the tool's stderr instead of throwing, so a missing or broken tool
// makes the following content checks fail and show that text.
QString executa(const QString &programa, const QStringList &argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
        return QStringLiteral("<falhou: %1>").arg(QString::fromUtf8(processo.readAllStandardError()));
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Builds a fixed 240×160 picture whose colour changes at every pixel: red follows x, green follows
// y, and blue is x*y mod 256. For example, pixel (10, 20) is rgb(10, 20, 200). Both sides stay
// below 256, so every channel value is in range.
QImage logotipo()
{
    QImage imagem(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            imagem.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    return imagem;
}

} // namespace

class TstSaidaPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textoExtraivel();
    void paginasA4NaOrientacao_data();
    void paginasA4NaOrientacao();
    void fontesEImagemGravadasUmaVez();
    void paginaDesenhadaNumaImagem();
    void arquivoQueNaoPodeSerGravado();

private:
    QString gravaLayout(Relatorio::Orientacao orientacao, const QString &nome);
    // One folder shared by all test functions. paginasA4NaOrientacao writes "orientacao.pdf" in
    // both data rows, so the second row overwrites the first file.
    PastaTeste m_pasta;
};

void TstSaidaPdf::initTestCase()
{
    // A QSKIP inside initTestCase skips every test function of the class, not just this one.
    for (const char *programa : {"pdftotext", "pdfinfo", "pdffonts", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
            QSKIP("poppler-utils não está instalado");
}

QString TstSaidaPdf::gravaLayout(Relatorio::Orientacao orientacao, const QString &nome)
{
    LayoutTeste layout;
    layout.relatorio.definePagina(orientacao, QMarginsF(10, 10, 10, 10));
    // The logo sits in the page header, so it is drawn on each of the three pages.
    // fontesEImagemGravadasUmaVez counts on those repeats.
    layout.relatorio.cabecalhoPagina().imagem({0, 0, 18, 17.5})->defineImagem(logotipo());
    const QString caminho = m_pasta.caminho(nome);
    const RelatorioPreparado preparado = layout.relatorio.prepara();
    // The lambda captures preparado by reference; this works because gravaSaida runs it before
    // this method returns.
    teste::gravaSaida(caminho, TipoSaida::Pdf, [&](AlvoSaida &alvo) { preparado.gravaPdf(alvo, QStringLiteral("Teste")); });
    return caminho;
}

void TstSaidaPdf::textoExtraivel()
{
    const QString caminho = gravaLayout(Relatorio::Orientacao::Retrato, QStringLiteral("texto.pdf"));
    // -layout keeps the columns in place, and "-" sends the text to stdout, which executa returns.
    const QString texto = executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    // "Página 1 de 3" and "Página 3 de 3" also confirm that the test layout fills three pages. The
    // negative amount checks that the sign survives as text.
    for (const char *esperado : {"Relatório de teste", "Seção A", "1.234,56", "-1.234,56", "16.834,81", "TOTAL GERAL",
                                 "Página 1 de 3", "Página 3 de 3"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
}

void TstSaidaPdf::paginasA4NaOrientacao_data()
{
    QTest::addColumn<int>("orientacao");
    QTest::addColumn<QString>("tamanho");
    // The expected text is pdfinfo's own wording: A4 is 595×842 points in portrait and 842×595
    // points in landscape.
    QTest::newRow("retrato") << int(Relatorio::Orientacao::Retrato) << "595 x 842 pts (A4)";
    QTest::newRow("paisagem") << int(Relatorio::Orientacao::Paisagem) << "842 x 595 pts (A4)";
}

void TstSaidaPdf::paginasA4NaOrientacao()
{
    QFETCH(int, orientacao);
    QFETCH(QString, tamanho);
    const QString caminho = gravaLayout(Relatorio::Orientacao(orientacao), QStringLiteral("orientacao.pdf"));
    const QString info = executa(QStringLiteral("pdfinfo"), {caminho});
    // The trailing \n makes the count exactly 3, so that a value such as "Pages: 30" does not
    // match.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    // escape() is needed because the size text contains parentheses, which are regex syntax.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + QRegularExpression::escape(tamanho))),
             qPrintable(info));
}

// A file of pages that repeat the logo must not grow with a copy of it per page, nor with a
// font per text.
void TstSaidaPdf::fontesEImagemGravadasUmaVez()
{
    const QString caminho = gravaLayout(Relatorio::Orientacao::Retrato, QStringLiteral("tamanho.pdf"));

    // pdffonts prints a header line and a dashed separator before the rows, hence mid(2). The
    // first space-separated field of each row is the font name.
    const QStringList fontes = executa(QStringLiteral("pdffonts"), {caminho}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList nomes;
    for (const QString &l : fontes.mid(2))
        nomes.append(l.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(nomes.size(), 2); // Liberation Serif regular and bold
    QCOMPARE(QSet<QString>(nomes.begin(), nomes.end()).size(), 2);
    for (const QString &l : fontes.mid(2))
        QVERIFY2(l.contains(QLatin1String(" yes ")), qPrintable(l)); // embedded

    const QStringList imagens = executa(QStringLiteral("pdfimages"), {QStringLiteral("-list"), caminho})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QSet<QString> objetos;
    // pdfimages -list also has two header lines. simplified() collapses runs of spaces so that
    // splitting on single spaces works; field 10 is then the object column. If several rows share
    // one object number, a single stored picture is drawn more than once.
    for (const QString &l : imagens.mid(2))
        objetos.insert(l.simplified().section(QLatin1Char(' '), 10, 10));
    QCOMPARE(imagens.size() - 2, 3); // the logo on each page ...
    QCOMPARE(objetos.size(), 1);     // ... stored once
}

void TstSaidaPdf::paginaDesenhadaNumaImagem()
{
    LayoutTeste layout;
    const RelatorioPreparado preparado = layout.relatorio.prepara();
    // This renders page 0 at 60 dpi. A4 is 210/25.4*60 = 496.06 px wide, rounded to 496, and
    // 297/25.4*60 = 701.57 px high, rounded to 702.
    const QImage imagem = preparado.imagem(0, 60);
    QCOMPARE(imagem.size(), QSize(496, 702)); // A4 portrait at 60 dpi

    int escuros = 0;
    int cinzas = 0;
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb c = imagem.pixel(x, y);
            // The bool comparisons add 0 or 1 to the counters.
            escuros += qGray(c) < 128;
            // Only this exact grey counts, so antialiased edges of other shapes are not counted as
            // band pixels.
            cinzas += c == qRgb(0xE9, 0xE9, 0xE9);
        }
    }
    QVERIFY2(escuros > 1000, qPrintable(QString::number(escuros)));
    QVERIFY(cinzas > 1000); // the zebra bands
    // The rule under the page header, 28 mm from the top, runs from 10 to 200 mm.
    const int linha = qRound(28 / 25.4 * 60);
    int naRegua = 0;
    for (int x = 0; x < imagem.width(); ++x)
        naRegua += qGray(imagem.pixel(x, linha)) < 200;
    // The span from 10 to 200 mm is 190 mm, or 190/25.4*60 ≈ 448.8 px. The 440–455 window allows
    // for edge rounding but rejects a rule that runs the full 496 px width.
    QVERIFY2(naRegua > 440 && naRegua < 455, qPrintable(QString::number(naRegua)));
}

void TstSaidaPdf::arquivoQueNaoPodeSerGravado()
{
    LayoutTeste layout;
    const RelatorioPreparado preparado = layout.relatorio.prepara();
    // Writes an ordinary file named "arquivo". The PDF path then puts a directory component where
    // a file already exists, so writing the PDF must fail.
    QVERIFY(teste::grava(m_pasta.caminho(QStringLiteral("arquivo")), "não é uma pasta"));
    const QString caminho = m_pasta.caminho(QStringLiteral("arquivo/relatorio.pdf"));
    try {
        teste::gravaSaida(caminho, TipoSaida::Pdf, [&](AlvoSaida &alvo) { preparado.gravaPdf(alvo); });
        QFAIL("gravar sob um arquivo comum deveria falhar");
    } catch (const Erro &e) {
        // The error must name the path that blocks the write, not only the PDF's own path.
        QVERIFY2(e.mensagem().contains(m_pasta.caminho(QStringLiteral("arquivo"))), qPrintable(e.mensagem()));
    }
}

QTEST_MAIN(TstSaidaPdf)
#include "tst_saidapdf.moc"
