/*
 * Adds an outline to a finished PDF by appending to it, leaving the earlier bytes unchanged.
 * LeitorPdf follows startxref to the last cross-reference table, maps object numbers to byte
 * offsets and keeps the trailer; acrescentaMarcadores then reads the catalogue and the page tree
 * through it. The new objects take numbers from the old /Size on and are written after the old
 * end, next to a copy of the catalogue. A new xref section and a trailer whose /Prev points at the
 * old table close the update. Any structure the reader does not expect raises Erro through
 * naoReconhecido.
 */
#include "report/MarcadoresPdf.h"

#include "base/Erro.h"

#include <QMap>
#include <QRegularExpression>

namespace ensino {

namespace {

[[noreturn]] void naoReconhecido(const char *motivo)
{
    throw Erro(QStringLiteral("Não foi possível acrescentar os marcadores ao PDF: %1.").arg(QLatin1String(motivo)));
}

// Each QChar is written as one UTF-16 code unit, high byte first, so "Aé" becomes <FEFF004100E9>.
QByteArray doTexto(const QString &texto) // a PDF text string: UTF-16BE with its byte-order mark, in hex
{
    QByteArray bytes("\xFE\xFF");
    for (const QChar c : texto) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The body of a dictionary that starts at `inicio` ("<<"), nested dictionaries included.
QByteArray dicionario(const QByteArray &pdf, qsizetype inicio)
{
    // inicio is -1 when the caller's indexOf found no "<<"; that case is rejected here.
    if (inicio < 0 || pdf.mid(inicio, 2) != "<<")
        naoReconhecido("dicionário esperado");
    // "<<" raises the level and ">>" lowers it, and both brackets are skipped. For "<< /A << /B 1
    // >> >>" the level goes 1, 2, 1, 0, and the text between the outer brackets is returned.
    int nivel = 0;
    for (qsizetype i = inicio; i + 1 < pdf.size(); ++i) {
        if (pdf[i] == '<' && pdf[i + 1] == '<') {
            ++nivel;
            ++i;
        } else if (pdf[i] == '>' && pdf[i + 1] == '>') {
            if (--nivel == 0)
                return pdf.mid(inicio + 2, i - inicio - 2);
            ++i;
        }
    }
    naoReconhecido("dicionário sem fim");
}

// Returns the object number of "/chave n g R" and ignores the generation, or -1 when the key is
// absent. "/Root 1 0 R" gives 1.
int referencia(const QByteArray &dic, const char *chave)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+\\d+\\s+R").arg(QLatin1String(chave)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dic));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class LeitorPdf {
public:
    explicit LeitorPdf(const QByteArray &pdf) : m_pdf(pdf)
    {
        // The number after the last startxref is read from the first line of the next 32 bytes. It
        // must point at the word "xref", so only a classic table is accepted.
        const qsizetype marca = m_pdf.lastIndexOf("startxref");
        if (marca < 0)
            naoReconhecido("sem startxref");
        bool ok = false;
        m_xref = m_pdf.mid(marca + 9, 32).trimmed().split('\n').first().trimmed().toLongLong(&ok);
        if (!ok || m_pdf.mid(m_xref, 4) != "xref")
            naoReconhecido("tabela de referências cruzadas não encontrada");
        leTabela();
    }

    QByteArray trailer() const { return m_trailer; }
    qsizetype xref() const { return m_xref; }

    QByteArray objeto(int numero) const
    {
        if (!m_posicoes.contains(numero))
            naoReconhecido("objeto ausente");
        const qsizetype inicio = m_pdf.indexOf("obj", m_posicoes.value(numero));
        const qsizetype dic = m_pdf.indexOf("<<", inicio);
        return dicionario(m_pdf, dic);
    }

    // The page objects in order, through the page tree.
    void paginas(int no, QVector<int> &saida, int profundidade = 0) const
    {
        // The depth is capped at 32, so a tree that loops back ends in Erro instead of recursing
        // without end.
        if (profundidade > 32)
            naoReconhecido("árvore de páginas profunda demais");
        const QByteArray dic = objeto(no);
        // A node without /Kids counts as a page. Any other node recurses into each reference
        // between the brackets of /Kids, in order.
        if (!dic.contains("/Kids")) {
            saida.append(no);
            return;
        }
        const qsizetype abre = dic.indexOf('[', dic.indexOf("/Kids"));
        const qsizetype fecha = dic.indexOf(']', abre);
        static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+\\d+\\s+R"));
        for (const QRegularExpressionMatch &m : ref.globalMatch(QString::fromLatin1(dic.mid(abre, fecha - abre))))
            paginas(m.captured(1).toInt(), saida, profundidade + 1);
    }

private:
    void leTabela()
    {
        const qsizetype fim = m_pdf.indexOf("trailer", m_xref);
        if (fim < 0)
            naoReconhecido("sem trailer");
        // The section is flattened into tokens. Each subsection header gives its first number and
        // a count, and each entry takes three tokens. Only entries marked n get an offset: with "0
        // 2 0000000000 65535 f 0000000017 00000 n", object 1 maps to 17.
        const QList<QByteArray> linhas = m_pdf.mid(m_xref + 4, fim - m_xref - 4).simplified().split(' ');
        for (qsizetype i = 0; i + 1 < linhas.size();) {
            const int primeiro = linhas[i].toInt();
            const int quantos = linhas[i + 1].toInt();
            i += 2;
            for (int k = 0; k < quantos && i + 2 < linhas.size(); ++k, i += 3)
                if (linhas.value(i + 2) == "n")
                    m_posicoes.insert(primeiro + k, linhas[i].toLongLong());
        }
        m_trailer = dicionario(m_pdf, m_pdf.indexOf("<<", fim));
        // Only this one table is read, so a trailer that already chains updates or declares
        // encryption is refused.
        if (m_trailer.contains("/Prev") || m_trailer.contains("/Encrypt"))
            naoReconhecido("PDF já atualizado ou cifrado");
    }

    const QByteArray &m_pdf;
    qsizetype m_xref = 0;
    QByteArray m_trailer;
    QMap<int, qsizetype> m_posicoes;
};

} // namespace

QByteArray acrescentaMarcadores(const QByteArray &pdf, const QVector<MarcadorPdf> &marcadores)
{
    if (marcadores.isEmpty())
        return pdf;
    const LeitorPdf leitor(pdf);
    const QByteArray trailer = leitor.trailer();
    const int raiz = referencia(trailer, "Root");
    const QRegularExpressionMatch tamanho =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
    if (raiz < 0 || !tamanho.hasMatch())
        naoReconhecido("trailer sem /Root ou /Size");
    QByteArray catalogo = leitor.objeto(raiz);
    // The copied catalogue appends /Outlines and /PageMode after its old body, so a catalogue that
    // has either key already is refused.
    if (catalogo.contains("/Outlines") || catalogo.contains("/PageMode"))
        naoReconhecido("o PDF já tem marcadores");
    QVector<int> paginas;
    leitor.paginas(referencia(catalogo, "Pages"), paginas);

    // /Size is one past the highest object number. With /Size 20 and three bookmarks, the outline
    // is object 20 and the items are 21 to 23.
    const int primeiro = tamanho.captured(1).toInt(); // the outline's dictionary; its items follow
    const int n = int(marcadores.size());
    QByteArray saida = pdf;
    if (!saida.endsWith('\n'))
        saida.append('\n');
    QMap<int, qsizetype> novos;
    // Records each object's offset for its xref entry. The catalogue is written again under its
    // old number, so its new entry overrides the old one.
    const auto escreve = [&](int numero, const QByteArray &corpo) {
        novos.insert(numero, saida.size());
        saida += QByteArray::number(numero) + " 0 obj\n<<" + corpo + ">>\nendobj\n";
    };
    escreve(raiz, catalogo + "\n/Outlines " + QByteArray::number(primeiro) + " 0 R\n/PageMode /UseOutlines\n");
    escreve(primeiro, "\n/Type /Outlines\n/First " + QByteArray::number(primeiro + 1) + " 0 R\n/Last "
                          + QByteArray::number(primeiro + n) + " 0 R\n/Count " + QByteArray::number(n) + "\n");
    // The items form a linked list under the outline: item i is object primeiro+i+1. With primeiro
    // 20, item 1 is 22, with /Prev 21 and /Next 23.
    for (int i = 0; i < n; ++i) {
        const MarcadorPdf &m = marcadores[i];
        if (m.pagina < 0 || m.pagina >= paginas.size())
            throw Erro(QStringLiteral("O marcador \"%1\" aponta para a página %2, que o PDF não tem.")
                           .arg(m.titulo)
                           .arg(m.pagina + 1));
        QByteArray corpo = "\n/Title " + doTexto(m.titulo) + "\n/Parent " + QByteArray::number(primeiro) + " 0 R\n";
        if (i > 0)
            corpo += "/Prev " + QByteArray::number(primeiro + i) + " 0 R\n";
        if (i + 1 < n)
            corpo += "/Next " + QByteArray::number(primeiro + i + 2) + " 0 R\n";
        corpo += "/Dest [" + QByteArray::number(paginas[m.pagina]) + " 0 R /Fit]\n";
        escreve(primeiro + i + 1, corpo);
    }

    const qsizetype xref = saida.size();
    saida += "xref\n";
    // Each run of consecutive object numbers becomes one subsection. The keys come sorted, so
    // catalogue 1 and outline objects 20–23 give "1 1" and "20 4". Every entry is 20 bytes.
    for (auto it = novos.constBegin(); it != novos.constEnd();) {
        auto fim = it; // a run of consecutive numbers is one subsection
        int quantos = 0;
        while (fim != novos.constEnd() && fim.key() == it.key() + quantos) {
            ++fim;
            ++quantos;
        }
        saida += QByteArray::number(it.key()) + ' ' + QByteArray::number(quantos) + '\n';
        for (; it != fim; ++it)
            saida += QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n\r\n";
    }
    // /Size grows to cover the new objects and /Info is carried over. /Prev leads readers back to
    // the old table for every older object.
    QByteArray novoTrailer = "\n/Size " + QByteArray::number(primeiro + n + 1) + "\n/Root " + QByteArray::number(raiz)
        + " 0 R\n";
    if (const int info = referencia(trailer, "Info"); info >= 0)
        novoTrailer += "/Info " + QByteArray::number(info) + " 0 R\n";
    novoTrailer += "/Prev " + QByteArray::number(leitor.xref()) + '\n';
    saida += "trailer\n<<" + novoTrailer + ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return saida;
}

} // namespace ensino
