/*
 * Test output for report modules, and readers of the PDF it produces. SaidaPdfTeste prepares the
 * report once, writes it through gravaSaida, and keeps the page count, the dump and the call count
 * for the test to check. The readers run pdftotext, qpdf or pdftoppm as child processes and parse
 * their standard output, which is empty when a tool cannot be started. cadastraEntidade inserts
 * the entity row and the logo that printout headers read.
 */
#include "support/SaidaPdfTeste.h"
#include "support/SaidaTeste.h"

#include "firebird/FbConexao.h"
#include "report/Relatorio.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace ensino::teste {

void SaidaPdfTeste::imprime(Relatorio &relatorio)
{
    // The report is prepared once, and the same prepared report gives the PDF, the page count and
    // the dump, so the three agree.
    const RelatorioPreparado p = relatorio.prepara();
    gravaSaida(m_caminho, TipoSaida::Pdf, [&](AlvoSaida &alvo) { p.gravaPdf(alvo); });
    paginas = p.paginas();
    descricao = p.descreve();
    // Counts calls, so a test can check how many times the module printed.
    ++vezes;
}

QString textoDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 s, then takes whatever output is there.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList paginasDoPdf(const QString &pdf)
{
    // pdftotext ends each page with a form feed, so the text after the last one is empty and
    // dropped.
    QStringList paginas = textoDoPdf(pdf).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

namespace {

// When asked, reports the exit code through codigo, or -1 when qpdf ended by crashing.
QByteArray qpdf(const QStringList &argumentos, int *codigo = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), argumentos);
    p.waitForFinished(60000);
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

} // namespace

QVector<MarcadorLido> marcadoresDoPdf(const QString &pdf, QString *erro)
{
    int codigo = -1;
    // The --check run must pass first, so a malformed PDF is reported with qpdf's own message
    // instead of being read.
    const QByteArray verificacao = qpdf({QStringLiteral("--check"), pdf}, &codigo);
    if (codigo != 0) {
        if (erro)
            *erro = QStringLiteral("qpdf --check: %1 %2").arg(codigo).arg(QString::fromUtf8(verificacao));
        return {};
    }
    // Only the entries of the top outlines array are read, each with its title and
    // destpageposfrom1, the target page counted from 1; nested entries are not included.
    const QJsonObject json = QJsonDocument::fromJson(qpdf({QStringLiteral("--json=2"), QStringLiteral("--json-key=outlines"), pdf})).object();
    QVector<MarcadorLido> marcadores;
    for (const QJsonValue &m : json.value(QStringLiteral("outlines")).toArray())
        marcadores.append({m[QStringLiteral("title")].toString(), m[QStringLiteral("destpageposfrom1")].toInt()});
    return marcadores;
}

QStringList tamanhosDasPaginas(const QString &pdf)
{
    // The pages key lists each page's object id. The qpdf key is an array whose parts hold objects
    // under keys "obj:" plus that id, merged here into one map for lookup.
    const QJsonObject json = QJsonDocument::fromJson(qpdf({QStringLiteral("--json=2"), QStringLiteral("--json-key=pages"),
                                                           QStringLiteral("--json-key=qpdf"), pdf}))
                                 .object();
    QJsonObject objetos;
    for (const QJsonValue &v : json.value(QStringLiteral("qpdf")).toArray()) {
        const QJsonObject parte = v.toObject();
        for (auto it = parte.constBegin(); it != parte.constEnd(); ++it)
            objetos.insert(it.key(), it.value());
    }
    QStringList tamanhos;
    for (const QJsonValue &pagina : json.value(QStringLiteral("pages")).toArray()) {
        const QJsonObject objeto = objetos.value(QStringLiteral("obj:") + pagina[QStringLiteral("object")].toString())
                                       .toObject()
                                       .value(QStringLiteral("value"))
                                       .toObject();
        // MediaBox is [x0 y0 x1 y1] and the upper-right corner is taken as the size, which equals
        // width by height when the box starts at 0: A4 landscape gives "842x595". A page object
        // without its own MediaBox gives "0x0".
        const QJsonArray caixa = objeto.value(QStringLiteral("/MediaBox")).toArray();
        tamanhos << QStringLiteral("%1x%2").arg(qRound(caixa.at(2).toDouble())).arg(qRound(caixa.at(3).toDouble()));
    }
    return tamanhos;
}

QByteArray imagemDaPagina(const QString &pdf, int pagina)
{
    QProcess p;
    // Renders only the given page, in gray at 50 dpi; with no output name, pdftoppm writes the
    // image to standard output.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"),
                                         QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                         QString::number(pagina), pdf});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

void cadastraEntidade(fb::Conexao &c)
{
    // A 40x40 solid image, saved as PNG in memory, becomes the logo blob.
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, ENDERE, MEXER, EMPRESA) VALUES "
                             "('12.345.678/0001-90', 'PREFEITURA MUNICIPAL DE SÃO TESTE', 'Praça da Matriz, 1', "
                             "'2022', 1)"));
    // The PNG bytes are bound to the parameter of the insert.
    c.executa(QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')"), {png});
}

} // namespace ensino::teste
