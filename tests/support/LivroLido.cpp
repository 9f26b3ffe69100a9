/*
 * Reads an xlsx workbook back for tests. The zip's central directory is walked to get each part,
 * either stored or inflated with zlib, and the XML parts are then read with QXmlStreamReader. The
 * styles give each style index its number format, bold flag and alignment. The shared strings give
 * the texts that cells refer to by index, and the workbook's relationships map each sheet's id to
 * its part. The constructor does all the reading and keeps the first error met in m_erro: a zip
 * error stops the reading, while a missing part or bad sheet XML lets it go on with what it has.
 */
#include "support/LivroLido.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

namespace ensino::teste {

namespace {

// Zip fields are little-endian; these read 32 and 16 bits at byte offset p.
quint32 le32(const QByteArray &b, qsizetype p) { return qFromLittleEndian<quint32>(b.constData() + p); }
quint16 le16(const QByteArray &b, qsizetype p) { return qFromLittleEndian<quint16>(b.constData() + p); }

// The parts of a zip file, by name.
QMap<QString, QByteArray> abreZip(const QByteArray &zip, QString &erro)
{
    QMap<QString, QByteArray> partes;
    // The end-of-central-directory record starts with the signature PK\x05\x06 and takes 22 bytes
    // when the archive has no comment, so it is searched from the end.
    const qsizetype fim = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fim < 0 || fim + 22 > zip.size()) {
        erro = QStringLiteral("não é um zip");
        return partes;
    }
    // Offset 10 of the record holds the total entry count and offset 16 the start of the central
    // directory.
    const int entradas = le16(zip, fim + 10);
    qsizetype p = le32(zip, fim + 16);
    for (int i = 0; i < entradas; ++i) {
        // Each central directory header takes at least 46 bytes and starts with the zip signature
        // 0x02014b50.
        if (p + 46 > zip.size() || le32(zip, p) != 0x02014b50) {
            erro = QStringLiteral("diretório central inválido");
            return partes;
        }
        // Header fields: method at 10, compressed size at 20, uncompressed size at 24, lengths of
        // name, extra field and comment at 28, 30 and 32, and the local header's offset at 42.
        const int metodo = le16(zip, p + 10);
        const qsizetype comprimido = le32(zip, p + 20);
        const qsizetype tamanho = le32(zip, p + 24);
        const int nome = le16(zip, p + 28), extra = le16(zip, p + 30), comentario = le16(zip, p + 32);
        const qsizetype local = le32(zip, p + 42);
        const QString arquivo = QString::fromUtf8(zip.mid(p + 46, nome));
        // The next header follows this one's name, extra field and comment.
        p += 46 + nome + extra + comentario;
        // The data follow the 30-byte local header and its own name and extra fields, whose
        // lengths (offsets 26 and 28) can differ from the central directory's, so they are read
        // from the local header.
        const qsizetype dados = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        const QByteArray bruto = zip.mid(dados, comprimido);
        // Method 0 is stored: the bytes are the part itself.
        if (metodo == 0) {
            partes.insert(arquivo, bruto);
            continue;
        }
        // Sized from the recorded uncompressed size; the single inflate call below must finish the
        // stream within it.
        QByteArray saida(tamanho, Qt::Uninitialized);
        z_stream z{};
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bruto.constData()));
        z.avail_in = uInt(bruto.size());
        z.next_out = reinterpret_cast<Bytef *>(saida.data());
        z.avail_out = uInt(saida.size());
        // Only method 8 (deflate) is accepted. -MAX_WBITS selects raw deflate without a zlib
        // header, as zip stores it, and Z_FINISH in one call succeeds only when the whole output
        // fits in saida.
        const bool ok = metodo == 8 && inflateInit2(&z, -MAX_WBITS) == Z_OK && inflate(&z, Z_FINISH) == Z_STREAM_END;
        inflateEnd(&z);
        // A part that cannot be read stops the walk; the parts inserted so far are returned along
        // with the error.
        if (!ok) {
            erro = QStringLiteral("parte ilegível: %1").arg(arquivo);
            return partes;
        }
        partes.insert(arquivo, saida);
    }
    return partes;
}

// Column letters and row number of "AB12" as (row, column) from 0.
QPair<int, int> posicao(const QString &ref)
{
    // Letters count in base 26 with A as 1, so "AB12" gives 1*26+2 = 28, hence column 27 and row
    // 11.
    int coluna = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        coluna = coluna * 26 + (ref[i].unicode() - 'A' + 1);
    return {ref.mid(i).toInt() - 1, coluna - 1};
}

// One cellXfs entry; the defaults stand for a cell whose style index is out of range.
struct Estilo {
    QString formato = QStringLiteral("General");
    bool negrito = false;
    QString alinhamento;
};

// Builds the cell styles in cellXfs order, so a cell's s attribute indexes the result. numFmt
// entries map custom ids to codes, and fonts are recorded by position with whether each has a b
// element, which is what an xf's fontId indexes.
QVector<Estilo> estilos(const QByteArray &xml)
{
    QMap<int, QString> formatos;
    QVector<bool> fontes;
    QVector<Estilo> saida;
    QXmlStreamReader r(xml);
    // emXfs limits xf entries to those inside cellXfs, leaving out cellStyleXfs. emFonte counts a
    // b element only inside a font.
    bool emXfs = false, emFonte = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.name() == u"numFmt")
                formatos.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
            else if (r.name() == u"font") {
                emFonte = true;
                fontes.append(false);
            } else if (r.name() == u"b" && emFonte)
                fontes.last() = true;
            else if (r.name() == u"cellXfs")
                emXfs = true;
            else if (r.name() == u"xf" && emXfs) {
                Estilo e;
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                // Id 0 is General; any other id without a numFmt entry becomes its number as text,
                // e.g. 14 gives "14".
                e.formato = id == 0 ? QStringLiteral("General") : formatos.value(id, QString::number(id));
                // A fontId outside the fonts read gives false through value().
                e.negrito = fontes.value(a.value(QLatin1String("fontId")).toInt());
                // An alignment element that follows sets the horizontal alignment of this last
                // entry.
                saida.append(e);
            } else if (r.name() == u"alignment" && emXfs && !saida.isEmpty())
                saida.last().alinhamento = a.value(QLatin1String("horizontal")).toString();
        } else if (r.isEndElement()) {
            if (r.name() == u"cellXfs")
                emXfs = false;
            else if (r.name() == u"font")
                emFonte = false;
        }
    }
    return saida;
}

// Keeps one text per si element, in order, so a cell's index finds it; several t runs inside one
// si are joined into one string.
QStringList textosCompartilhados(const QByteArray &xml)
{
    QStringList textos;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            textos.append(QString());
        else if (r.isStartElement() && r.name() == u"t")
            textos.last() += r.readElementText();
    }
    return textos;
}

} // namespace

// The map's key is (row, column), so values come by row, then column.
QVector<double> FolhaLida::numeros() const
{
    QVector<double> n;
    for (const CelulaLida &c : celulas)
        if (c.numero)
            n.append(*c.numero);
    return n;
}

// Any cell without a number counts as text, empty ones included.
QStringList FolhaLida::textos() const
{
    QStringList t;
    for (const CelulaLida &c : celulas)
        if (!c.numero)
            t.append(c.texto);
    return t;
}

// Scans every cell and keeps those of the row, skipping empty cells that have no number. Numbers
// are written with two decimals, e.g. 3.5 gives "3.50".
QStringList FolhaLida::linha(int linha) const
{
    QStringList t;
    for (auto it = celulas.constBegin(); it != celulas.constEnd(); ++it)
        if (it.key().first == linha && !(it->texto.isEmpty() && !it->numero))
            t.append(it->numero ? QString::number(*it->numero, 'f', 2) : it->texto);
    return t;
}

LivroLido::LivroLido(const QString &caminho)
{
    le(caminho);
}

// A missing part gives an empty array and records its name as the error, unless an error is
// already kept.
QByteArray LivroLido::parte(const QString &nome)
{
    if (!m_partes.contains(nome) && m_erro.isEmpty())
        m_erro = QStringLiteral("falta a parte %1").arg(nome);
    return m_partes.value(nome);
}

// Opens the zip, reads styles and shared strings, then reads each sheet in workbook order through
// its relationship target.
void LivroLido::le(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        m_erro = QStringLiteral("não abre: %1").arg(caminho);
        return;
    }
    // abreZip writes its error straight into m_erro, so the check below stops on any zip error.
    m_partes = abreZip(arquivo.readAll(), m_erro);
    if (!m_erro.isEmpty())
        return;
    const QVector<Estilo> estilo = estilos(parte(QStringLiteral("xl/styles.xml")));
    // Looked up directly rather than through parte, so a workbook without shared strings records
    // no error.
    const QStringList compartilhados = m_partes.contains(QStringLiteral("xl/sharedStrings.xml"))
        ? textosCompartilhados(m_partes.value(QStringLiteral("xl/sharedStrings.xml")))
        : QStringList();

    QMap<QString, QString> alvos; // relationship id -> part
    // Targets are relative to xl/, e.g. worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml.
    QXmlStreamReader rel(parte(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rel.atEnd())
        if (rel.readNext() == QXmlStreamReader::StartElement && rel.name() == u"Relationship")
            alvos.insert(rel.attributes().value(QLatin1String("Id")).toString(),
                         QStringLiteral("xl/") + rel.attributes().value(QLatin1String("Target")).toString());
    QXmlStreamReader livro(parte(QStringLiteral("xl/workbook.xml")));
    while (!livro.atEnd()) {
        if (livro.readNext() != QXmlStreamReader::StartElement || livro.name() != u"sheet")
            continue;
        FolhaLida f;
        f.nome = livro.attributes().value(QLatin1String("name")).toString();
        // The sheet's id attribute lives in the relationships namespace, so it is found by
        // namespace URI, whatever prefix the file uses.
        const QString id = livro.attributes().value(QLatin1String("http://schemas.openxmlformats.org/officeDocument/2006/relationships"), QLatin1String("id")).toString();
        QXmlStreamReader r(parte(alvos.value(id)));
        QPair<int, int> onde;
        CelulaLida celula;
        QString tipo;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                // Frozen rows come from a pane whose state is frozen: its ySplit counts the rows
                // above the split.
                const auto a = r.attributes();
                if (r.name() == u"c") {
                    // The cell is inserted as soon as its c element starts, with its style, so a
                    // styled cell with no v element still appears.
                    onde = posicao(a.value(QLatin1String("r")).toString());
                    tipo = a.value(QLatin1String("t")).toString();
                    // A missing s reads as 0, the first style; an index beyond the list gives a
                    // default Estilo.
                    const Estilo e = estilo.value(a.value(QLatin1String("s")).toInt());
                    celula = CelulaLida{{}, std::nullopt, e.formato, e.negrito, e.alinhamento};
                    f.celulas.insert(onde, celula);
                } else if (r.name() == u"v") {
                    const QString v = r.readElementText();
                    // The v element sits inside its c, so onde and tipo are those of the enclosing
                    // cell.
                    CelulaLida &c = f.celulas[onde];
                    if (tipo == u"s")
                        c.texto = compartilhados.value(v.toInt());
                    else if (tipo.isEmpty() || tipo == u"n") {
                        // A t of "s" indexes the shared strings. No type or "n" means a number
                        // read in the C locale, so "1234.5" reads the same under any system
                        // locale. Any other type keeps v as text.
                        bool ok = false;
                        const double numero = QLocale::c().toDouble(v, &ok);
                        if (ok)
                            c.numero = numero;
                        else
                            c.texto = QStringLiteral("<número ilegível: %1>").arg(v);
                    } else
                        c.texto = v;
                } else if (r.name() == u"pane" && a.value(QLatin1String("state")) == u"frozen")
                    f.linhasFixas = a.value(QLatin1String("ySplit")).toInt();
                else if (r.name() == u"pageSetup") {
                    // Missing attributes give an empty orientation and paper 0.
                    f.orientacao = a.value(QLatin1String("orientation")).toString();
                    f.papel = a.value(QLatin1String("paperSize")).toInt();
                } else if (r.name() == u"col") {
                    // A col element covers columns min to max, counted from 1, all with the same
                    // width and stored from 0: min=2, max=3 gives entries 1 and 2.
                    for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                        f.larguras.insert(c - 1, QLocale::c().toDouble(a.value(QLatin1String("width")).toString()));
                }
            }
        }
        // An XML error ends the sheet's loop early; the sheet is still kept with what was read
        // before it.
        if (r.hasError() && m_erro.isEmpty())
            m_erro = QStringLiteral("XML inválido em %1: %2").arg(f.nome, r.errorString());
        m_folhas.append(f);
    }
}

QStringList LivroLido::nomes() const
{
    QStringList n;
    for (const FolhaLida &f : m_folhas)
        n.append(f.nome);
    return n;
}

// Returns the first sheet with that name, or null when none has it; it points into m_folhas, which
// no shown method changes after the constructor.
const FolhaLida *LivroLido::folha(const QString &nome) const
{
    for (const FolhaLida &f : m_folhas)
        if (f.nome == nome)
            return &f;
    return nullptr;
}

} // namespace ensino::teste
