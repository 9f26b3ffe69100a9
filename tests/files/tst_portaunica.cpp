// One gate for the files the program writes: no source outside src/files opens, creates, renames
// or removes a file by itself (QSaveFile, a QFile or a QIODevice opened to write, std::ofstream,
// fopen, open(2) with O_CREAT, QFile::copy, rename(2), mkdir, a library given a path of its own
// choosing, ...). A writer added anywhere else fails here until it goes through files/LoteSaida.
// The check is shown to catch each way of writing before it is run over the sources.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One way of writing a file: motivo names it in the report, and padrao is matched against each
// line of code whose comments and texts are blanked.
struct Regra {
    QString motivo;
    QRegularExpression padrao;
    // a library that writes to a path may write to the one the gate hands out (AlvoSaida::caminhoProprio)
    bool caminhoDaPorta = false;
};

// The ways of writing a file, as they read in code without comments and texts.
const QList<Regra> &regras()
{
    // Built on the first call and kept for the run. Path writers match only when the first
    // argument does not start with "&": "QPdfWriter pdf(caminho)" and "foto.save(caminho)" are
    // caught, but "QPdfWriter pdf(&memoria)", "imagem.save(&buffer" and "pintor.save()" are not. A
    // member ".remove(" is in no rule, so "lista.remove(chave)" passes.
    static const QList<Regra> lista = {
        {QStringLiteral("QSaveFile, QTemporaryFile, QTemporaryDir ou QLockFile"),
         QRegularExpression(QStringLiteral("\\bQ(SaveFile|TemporaryFile|TemporaryDir|LockFile)\\b"))},
        {QStringLiteral("fluxo de arquivo da biblioteca padrão"), QRegularExpression(QStringLiteral("\\b(ofstream|fstream|basic_ofstream)\\b"))},
        {QStringLiteral("fopen"), QRegularExpression(QStringLiteral("\\b(fopen|freopen|fdopen|fopen64)\\s*\\("))},
        {QStringLiteral("open(2) para gravar"), QRegularExpression(QStringLiteral("\\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\\b"))},
        {QStringLiteral("creat, mkstemp ou tmpfile"),
         QRegularExpression(QStringLiteral("\\b(creat|mkstemp\\w*|mkostemp\\w*|mkdtemp|tmpfile|mkfifo|mknod)\\s*\\("))},
        {QStringLiteral("QFile que copia, renomeia, remove ou liga"),
         QRegularExpression(QStringLiteral("\\bQFile::(copy|rename|remove|link|moveToTrash|resize|setPermissions)\\b"))},
        {QStringLiteral("renomeia ou liga um arquivo"),
         QRegularExpression(QStringLiteral("(\\.|->)\\s*(rename|link|moveToTrash)\\s*\\(|(\\b|::)(rename|renameat2?|symlink|unlink|unlinkat|rmdir)\\s*\\(|(::|std::)link\\s*\\("))},
        {QStringLiteral("cria ou remove pastas"),
         QRegularExpression(QStringLiteral("\\b(mkdir|mkpath|rmpath|removeRecursively)\\s*\\("))},
        {QStringLiteral("impressora ou escritor que grava num caminho"),
         QRegularExpression(QStringLiteral("\\b(setOutputFileName|QImageWriter|QTextDocumentWriter|QPdfWriter\\s+\\w+\\s*\\(\\s*[^&\\s)]|new\\s+QPdfWriter\\s*\\(\\s*[^&\\s)]|QPdfWriter\\s*\\(\\s*[^&\\s)])")),
         true},
        {QStringLiteral("imagem gravada num caminho"), QRegularExpression(QStringLiteral("(\\.|->)\\s*save\\s*\\(\\s*[^&)\\s]")), true},
        {QStringLiteral("planilha da libxlsxwriter gravada num caminho"), QRegularExpression(QStringLiteral("\\bworkbook_new\\w*\\s*\\(")),
         true},
        {QStringLiteral("processo com a saída num arquivo"),
         QRegularExpression(QStringLiteral("\\bsetStandard(Output|Error)File\\s*\\("))},
    };
    return lista;
}

// The code with its comments and its string and character literals blanked (line breaks kept, so
// that the lines still count).
QString semComentariosNemTextos(const QString &fonte)
{
    // Works on a copy, replacing characters in place so that every offset and line in the result
    // matches the source.
    QString r = fonte;
    enum { Codigo, Linha, Bloco, Texto, Caractere } estado = Codigo;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        // A null QChar past the last character, so a "/" at the very end opens nothing.
        const QChar proximo = i + 1 < r.size() ? r[i + 1] : QChar();
        switch (estado) {
        case Codigo:
            if (c == QLatin1Char('/') && proximo == QLatin1Char('/'))
                estado = Linha;
            else if (c == QLatin1Char('/') && proximo == QLatin1Char('*'))
                estado = Bloco;
            else if (c == QLatin1Char('"'))
                estado = Texto;
            else if (c == QLatin1Char('\'') && !(i > 0 && r[i - 1].isLetterOrNumber())) // not a digit separator
                estado = Caractere;
            continue;
        case Linha:
            // Line breaks survive in every state, so the line numbers of findings still match the
            // source.
            if (c == QLatin1Char('\n'))
                estado = Codigo;
            else
                r[i] = QLatin1Char(' ');
            continue;
        case Bloco:
            if (c == QLatin1Char('*') && proximo == QLatin1Char('/')) {
                r[i] = r[i + 1] = QLatin1Char(' ');
                ++i;
                estado = Codigo;
            } else if (c != QLatin1Char('\n')) {
                r[i] = QLatin1Char(' ');
            }
            continue;
        case Texto:
        case Caractere:
            // A backslash blanks itself and the next character, so \" does not end the text.
            // Before a line break the break is kept, which keeps the line count.
            if (c == QLatin1Char('\\')) {
                r[i] = QLatin1Char(' ');
                if (i + 1 < r.size() && r[i + 1] != QLatin1Char('\n'))
                    r[++i] = QLatin1Char(' ');
            } else if (c == QLatin1Char(estado == Texto ? '"' : '\'')) {
                estado = Codigo;
            } else if (c != QLatin1Char('\n')) {
                r[i] = QLatin1Char(' ');
            }
            continue;
        }
    }
    return r;
}

// A QIODevice opened to write: allowed on a QBuffer of the same file (bytes in memory).
QStringList aberturasParaGravar(const QString &codigo)
{
    // Words that open a QIODevice for writing; one found anywhere counts, even outside an open
    // call.
    static const QRegularExpression modo(QStringLiteral("\\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\\b"));
    // An object name, then "." or "->", then open and "(", with no ";" up to the end of the piece.
    static const QRegularExpression abertura(QStringLiteral("(\\w+)\\s*(\\.|->)\\s*open\\s*\\([^;]*$"));
    QStringList achadas;
    for (auto m = modo.globalMatch(codigo); m.hasNext();) {
        const QRegularExpressionMatch uso = m.next();
        // The piece checked runs from just after the last ";", "{" or "}" before the mode word up
        // to that word. With none found, lastIndexOf gives -1 and the piece starts at 0, so
        // "f.open(QIODevice::WriteOnly" yields the object f.
        const qsizetype inicio = codigo.lastIndexOf(QRegularExpression(QStringLiteral("[;{}]")), uso.capturedStart()) + 1;
        const QRegularExpressionMatch aberto = abertura.match(codigo.mid(inicio, uso.capturedStart() - inicio));
        const QString objeto = aberto.hasMatch() ? aberto.captured(1) : QString();
        // A device counts as in memory only when the same source declares "QBuffer <name>" for
        // that very object. A mode word outside an open call has no object, so it is always
        // reported, as the "modo guardado numa variável" row requires.
        const bool emMemoria = !objeto.isEmpty()
            && codigo.contains(QRegularExpression(QStringLiteral("\\bQBuffer\\s+%1\\b").arg(QRegularExpression::escape(objeto))));
        if (!emMemoria)
            achadas << QStringLiteral("%1 (linha %2)").arg(uso.captured(1)).arg(codigo.left(uso.capturedStart()).count(QLatin1Char('\n')) + 1);
    }
    return achadas;
}

// What writes a file in `fonte`: "<motivo> (linha N)" for each.
QStringList escritas(const QString &fonte)
{
    // The rules run on the blanked copy, so words inside comments and texts never match.
    const QString codigo = semComentariosNemTextos(fonte);
    QStringList achadas;
    const QStringList linhas = codigo.split(QLatin1Char('\n'));
    // One call of caminhoProprio anywhere in the source frees the path-writer rules on every line.
    // The other rules still apply, as the QFile row in the data shows.
    const bool caminhoDaPorta = codigo.contains(QRegularExpression(QStringLiteral("\\bcaminhoProprio\\s*\\(")));
    for (const Regra &regra : regras())
        for (int n = 0; n < linhas.size(); ++n)
            if (!(regra.caminhoDaPorta && caminhoDaPorta) && regra.padrao.match(linhas[n]).hasMatch())
                achadas << QStringLiteral("%1 (linha %2)").arg(regra.motivo).arg(n + 1);
    // QSettings is flagged only when the name appears and a setValue, sync or remove member call
    // exists somewhere in the same source, not necessarily on the same object. Reading through
    // value passes.
    if (codigo.contains(QLatin1String("QSettings"))
        && codigo.contains(QRegularExpression(QStringLiteral("(\\.|->)\\s*(setValue|sync|remove)\\s*\\("))))
        achadas << QStringLiteral("QSettings que grava");
    // Devices opened for writing are added last, each with its own line.
    for (const QString &abertura : aberturasParaGravar(codigo))
        achadas << QStringLiteral("dispositivo aberto para gravar: %1").arg(abertura);
    return achadas;
}

} // namespace

class TestePortaUnica : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each way of writing a file is caught; bytes kept in memory, reading, and the words in comments
    // and texts are not.
    void reconhece_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("grava");
        const auto linha = [](const char *nome, const char *codigo, bool grava) {
            QTest::newRow(nome) << QString::fromUtf8(codigo) << grava;
        };
        // Each row gives a piece of code and whether escritas must find at least one way of
        // writing in it.
        linha("QSaveFile", "QSaveFile f(caminho);\nf.open(QIODevice::WriteOnly);", true);
        linha("QFile aberto para gravar", "QFile f(caminho);\nif (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))", true);
        linha("QFile aberto para acrescentar", "QFile f(c); f.open(QFile::Append);", true);
        linha("QFile aberto para ler e gravar", "QFile f(c); f.open(QIODevice::ReadWrite);", true);
        // There is no open call here, so the mode word alone is reported.
        linha("modo guardado numa variável", "const auto modo = QIODevice::WriteOnly;", true);
        linha("std::ofstream", "std::ofstream saida(\"x.csv\");", true);
        linha("fopen", "FILE *f = fopen(nome, \"wb\");", true);
        linha("open(2) com O_CREAT", "int fd = ::open(nome, O_WRONLY | O_CREAT, 0644);", true);
        linha("QFile::copy", "QFile::copy(de, para);", true);
        linha("QFile::remove", "QFile::remove(temporario);", true);
        linha("rename(2)", "std::rename(a, b);", true);
        linha("QFile::rename de um objeto", "solto.rename(destino);", true);
        linha("QDir::mkpath", "QDir().mkpath(pasta);", true);
        linha("QTemporaryDir", "QTemporaryDir rascunho;", true);
        linha("QPdfWriter num caminho", "QPdfWriter pdf(caminho);", true);
        linha("QImage::save num caminho", "foto.save(caminho);", true);
        linha("libxlsxwriter num caminho", "lxw_workbook *l = workbook_new(\"a.xlsx\");", true);
        linha("libxlsxwriter no caminho dado pela porta",
              "const QString montada = alvo.caminhoProprio();\nlxw_workbook *l = workbook_new_opt(nome(montada), &o);", false);
        // caminhoProprio frees only the rules meant for libraries; a QFile opened for writing is
        // still caught.
        linha("caminho dado pela porta não libera um QFile",
              "const QString c = alvo.caminhoProprio();\nQFile f(c); f.open(QIODevice::WriteOnly);", true);
        linha("QPrinter num arquivo", "impressora.setOutputFileName(pdf);", true);
        linha("QSettings que grava", "QSettings ini(c, QSettings::IniFormat);\nini.setValue(k, v);", true);
        linha("QBuffer aberto para gravar", "QBuffer memoria;\nmemoria.open(QIODevice::WriteOnly);", false);
        linha("QBuffer sobre bytes", "QBuffer buffer(&png);\nbuffer.open(QIODevice::WriteOnly);\nimagem.save(&buffer, \"PNG\");", false);
        linha("QPdfWriter num dispositivo", "QPdfWriter pdf(&memoria);", false);
        linha("QFile aberto para ler", "QFile f(c);\nif (!f.open(QIODevice::ReadOnly))", false);
        linha("QPainter::save", "pintor.save();", false);
        linha("QSettings só lido", "QSettings ini(c, QSettings::IniFormat);\nini.value(k);", false);
        linha("palavras em comentários e textos",
              "// QSaveFile f; f.open(QIODevice::WriteOnly); std::rename(a, b);\n"
              "/* QFile::copy(a, b); mkdir( */ const char *t = \"fopen(x) O_CREAT \\\" mkpath(p)\";",
              false);
        // Without the digit-separator check, the apostrophes would start a character literal and
        // blank the QFile::remove that follows.
        linha("separador de dígitos", "const int n = 1'000'000; QFile::remove(x);", true);
        // Neither call matches a rule: remove is flagged only as QFile::remove, and the
        // QLatin1Char argument is blanked as a character literal.
        linha("remove de um contêiner", "lista.remove(chave); texto.remove(QLatin1Char('.'));", false);
    }
    void reconhece()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, grava);
        const QStringList achadas = escritas(codigo);
        // Passes when nothing was found on a row that does not write, or something was found on
        // one that does; the findings are printed on failure.
        QVERIFY2(achadas.isEmpty() != grava, qPrintable(achadas.join(QStringLiteral("; "))));
    }

    // The sources of the program and its tools: only src/files writes.
    void soAPortaGrava()
    {
        // ENSINO_FONTE names the project's root folder.
        const QString fonte = qEnvironmentVariable("ENSINO_FONTE");
        // LoteSaida.h must be there, so a wrong or empty variable fails here instead of scanning
        // nothing.
        QVERIFY2(QFileInfo(fonte + QStringLiteral("/src/files/LoteSaida.h")).isFile(), "ENSINO_FONTE não aponta para o projeto");
        QStringList foraDaPorta;
        int lidos = 0;
        for (const char *pasta : {"src", "db", "tools"}) {
            QDirIterator it(fonte + QLatin1Char('/') + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString arquivo = it.next();
                const QString relativo = QDir(fonte).relativeFilePath(arquivo);
                // src/files holds the gate itself and is the one place allowed to write.
                if (relativo.startsWith(QLatin1String("src/files/")))
                    continue;
                QFile f(arquivo);
                QVERIFY(f.open(QIODevice::ReadOnly));
                ++lidos;
                for (const QString &escrita : escritas(QString::fromUtf8(f.readAll())))
                    foraDaPorta << relativo + QStringLiteral(": ") + escrita;
            }
        }
        // More than 100 sources must have been read, so a tree that is mostly missing cannot pass
        // by finding nothing.
        QVERIFY2(lidos > 100, qPrintable(QString::number(lidos)));
        // Each finding is reported as the path relative to the project root, then the rule and its
        // line.
        QVERIFY2(foraDaPorta.isEmpty(), qPrintable(QStringLiteral("gravam sem passar por src/files/LoteSaida:\n")
                                                   + foraDaPorta.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestePortaUnica)
#include "tst_portaunica.moc"
