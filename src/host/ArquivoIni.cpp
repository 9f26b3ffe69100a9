/*
 * Reads and writes single keys of an INI configuration file kept as Windows-1252 bytes, working on
 * the raw bytes so that untouched lines, comments and line breaks survive a write. leBytes loads
 * and checks the file, and linhasDe splits it into lines that keep their byte offsets. le and
 * grava walk those lines, tracking which section they are in, and compare section and key names
 * without regard to case. A missing file reads as empty. grava replaces the first matching key
 * line in place, or inserts a line after the section's last key, or appends a new section, then
 * saves through QSaveFile.
 */
#include "host/ArquivoIni.h"

#include "host/Erro.h"
#include "host/Win1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ensino {

namespace {

// A line of the file, holding its byte range in the original bytes (so grava can splice a
// replacement there) and its text decoded from Windows-1252.
struct Linha {
    qsizetype inicio = 0; // byte offset of the line
    qsizetype fim = 0;    // offset after the line's text (before its line break)
    QString texto;
};

QVector<Linha> linhasDe(const QByteArray &bytes)
{
    QVector<Linha> linhas;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype quebra = bytes.indexOf('\n', pos);
        const qsizetype proxima = quebra < 0 ? bytes.size() : quebra + 1;
        qsizetype fim = quebra < 0 ? bytes.size() : quebra;
        // A "\r\n" ending is trimmed, so the CR is in neither the text nor [inicio, fim):
        // "a=1\r\nb" gives {0,3,"a=1"} and {5,6,"b"}, and a trailing break adds no empty line.
        if (fim > pos && bytes[fim - 1] == '\r')
            --fim;
        linhas.append({pos, fim, deWin1252(bytes.mid(pos, fim - pos))});
        pos = proxima;
    }
    return linhas;
}

QString nomeSecao(const QString &linha)
{
    const QString t = linha.trimmed();
    // Takes the trimmed text between the leading '[' and the first ']', so "[ Geral ] x" gives
    // "Geral"; leBytes has already rejected header lines lacking ']'.
    return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
}

bool ehSecao(const QString &linha)
{
    return linha.trimmed().startsWith(QLatin1Char('['));
}

bool ehComentario(const QString &linha)
{
    const QString t = linha.trimmed();
    // Blank lines count as comments, so neither le nor grava treats them as keys.
    return t.isEmpty() || t.startsWith(QLatin1Char(';'));
}

QString semAspas(QString v)
{
    v = v.trimmed();
    // Strips one pair of matching quotes, double or single: 'abc' gives abc, while a value opening
    // with ' and closing with " is kept whole.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

QByteArray leBytes(const QString &caminho)
{
    QFile f(caminho);
    // A missing file reads as empty, so le returns the default and grava creates the file.
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": %2")
                       .arg(caminho, f.errorString()));
    const QByteArray bytes = f.readAll();
    // A NUL byte marks the file as binary, and it is rejected before any parsing.
    if (bytes.contains('\0'))
        throw Erro(QStringLiteral("O arquivo de configuração \"%1\" está corrompido: não é um arquivo de texto.")
                       .arg(caminho));
    const QVector<Linha> linhas = linhasDe(bytes);
    // Every line starting with '[' must contain ']', which nomeSecao relies on; the error reports
    // the line number counted from 1.
    for (int i = 0; i < linhas.size(); ++i)
        if (ehSecao(linhas[i].texto) && !linhas[i].texto.contains(QLatin1Char(']')))
            throw Erro(QStringLiteral("O arquivo de configuração \"%1\" está malformado na linha %2: \"%3\".")
                           .arg(caminho)
                           .arg(i + 1)
                           .arg(linhas[i].texto));
    return bytes;
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : m_caminho(std::move(caminho)) {}

bool ArquivoIni::existe() const
{
    return QFile::exists(m_caminho);
}

QString ArquivoIni::le(const QString &secao, const QString &chave, const QString &padrao) const
{
    // The whole file is read again on every call; nothing is cached.
    const QByteArray bytes = leBytes(m_caminho);
    bool naSecao = false;
    for (const Linha &l : linhasDe(bytes)) {
        if (ehSecao(l.texto)) {
            // Each header resets naSecao, so keys above the first header never match, while a
            // later header repeating the name is searched again.
            naSecao = nomeSecao(l.texto).compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || ehComentario(l.texto))
            continue;
        const qsizetype igual = l.texto.indexOf(QLatin1Char('='));
        // igual > 0 skips lines that start with '='; the first matching key wins.
        if (igual > 0 && l.texto.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return semAspas(l.texto.mid(igual + 1));
    }
    return padrao;
}

void ArquivoIni::grava(const QString &secao, const QString &chave, const QString &valor) const
{
    QByteArray bytes = leBytes(m_caminho);
    // The new line's break follows the file: CRLF when the file already holds one or is empty,
    // otherwise LF.
    const QByteArray quebra = bytes.contains("\r\n") || bytes.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray linhaNova = paraWin1252(chave + QLatin1Char('=') + valor);
    const QVector<Linha> linhas = linhasDe(bytes);

    // secaoEncontrada is -1 until the section is found, then the header's index, and -2 after a
    // replace; ultimaChave starts at the header, so an empty section gets the key right below it.
    int secaoEncontrada = -1;
    int ultimaChave = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const Linha &l = linhas[i];
        if (ehSecao(l.texto)) {
            // The header after the matching section ends the search, so unlike le, grava never
            // looks at a repeated section.
            if (secaoEncontrada >= 0)
                break;
            if (nomeSecao(l.texto).compare(secao, Qt::CaseInsensitive) == 0)
                secaoEncontrada = ultimaChave = i;
            continue;
        }
        if (secaoEncontrada < 0 || ehComentario(l.texto))
            continue;
        // Any non-comment line in the section moves the insertion point, even one without '='.
        ultimaChave = i;
        const qsizetype igual = l.texto.indexOf(QLatin1Char('='));
        if (igual > 0 && l.texto.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            // Only the text is replaced and its break kept; the loop stops at once, so the now
            // stale offsets of later lines are never used.
            bytes.replace(l.inicio, l.fim - l.inicio, linhaNova);
            secaoEncontrada = -2; // replaced
            break;
        }
    }
    if (secaoEncontrada >= 0) {
        const Linha &depois = linhas[ultimaChave];
        const bool temQuebra = depois.fim < bytes.size();
        // After a last key "b=2\r\n" with fim 13, the insertion goes at 15; when the anchor is the
        // file's final line with no break, a break is added before and after the new line.
        const qsizetype pos = temQuebra ? depois.fim + (bytes.mid(depois.fim, 2) == "\r\n" ? 2 : 1) : bytes.size();
        bytes.insert(pos, temQuebra ? linhaNova + quebra : quebra + linhaNova + quebra);
    } else if (secaoEncontrada == -1) {
        // A missing section is appended at the end, after first closing an unterminated last line.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += quebra;
        bytes += paraWin1252(QLatin1Char('[') + secao + QLatin1Char(']')) + quebra + linhaNova + quebra;
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile f(m_caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo de configuração \"%1\": %2")
                       .arg(m_caminho, f.errorString()));
}

// Returns the name as spelled on disk when a file matches nome without regard to case, otherwise
// pasta + nome; pasta is joined with no separator, so it must end in one.
QString arquivoNaPasta(const QString &pasta, const QString &nome)
{
    const QDir dir(pasta);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
        if (f.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + f;
    return pasta + nome;
}

} // namespace ensino
