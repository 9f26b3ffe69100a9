// Reading the XML data packet (PacoteXml.h): a small tokenizer for the packet's markup (elements
// and attributes only, no text content) and the conversion of each row's attributes by field type.
#include "packets/PacoteXml.h"

#include "base/FormatoBrasil.h"
#include "base/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <optional>

namespace ensino {

namespace {

// The raw attribute as it stood in the tag; `posicao` is the byte offset of its name, used in
// error messages.
struct Atributo {
    QByteArray nome;
    QByteArray valor; // as written: entities and references not yet decoded
    qsizetype posicao;
};

// One tag: opening, closing or self-closing. `posicao` is the offset of its "<".
struct Marca {
    enum class Tipo { Abre, Fecha, Vazia };
    Tipo tipo = Tipo::Vazia;
    QByteArray nome;
    QList<Atributo> atributos;
    qsizetype posicao = 0;

    // The name match ignores case. `proxima` rejects repeated names, also ignoring case, so there
    // is at most one match.
    const Atributo *atributo(const char *nome) const
    {
        for (const Atributo &a : atributos)
            if (a.nome.compare(nome, Qt::CaseInsensitive) == 0)
                return &a;
        return nullptr;
    }
};

[[noreturn]] void falha(qsizetype posicao, const QString &texto)
{
    // Offsets start at 0, so the message adds 1.
    throw ErroPacote(QStringLiteral("Pacote XML inválido no caractere %1: %2.").arg(posicao + 1).arg(texto));
}

[[noreturn]] void falha(const QString &texto)
{
    throw ErroPacote(QStringLiteral("Pacote XML inválido: %1.").arg(texto));
}

// A packet beyond the limits of PacoteXml.h.
[[noreturn]] void grandeDemais(qint64 limite, const QString &oque)
{
    falha(QStringLiteral("o pacote passa do limite de %1 %2").arg(brasil::inteiro(limite), oque));
}

QString nomeLegivel(const QByteArray &nome)
{
    return QString::fromLatin1(nome);
}

class Leitor {
public:
    // Keeps a reference to the packet, so the buffer must outlive the reader; `lePacoteXml` keeps
    // it alive throughout.
    explicit Leitor(const QByteArray &x) : m_x(x) {}

    // The next element tag; false at the end. Skips white space, the declaration and comments.
    bool proxima(Marca &m)
    {
        // Declarations and comments may come one after another, so they are skipped in a loop
        // until a real tag or the end is reached.
        for (;;) {
            pulaBrancos();
            if (m_p >= m_x.size())
                return false;
            // The packet has no text content, so any other byte between tags is an error.
            if (m_x[m_p] != '<')
                falha(m_p, QStringLiteral("texto fora de uma marca"));
            if (comeca("<?")) {
                pulaAte("?>", QStringLiteral("declaração sem \"?>\""));
                continue;
            }
            if (comeca("<!--")) {
                pulaAte("-->", QStringLiteral("comentário sem \"-->\""));
                continue;
            }
            break;
        }
        m = Marca();
        m.posicao = m_p++;
        // A closing tag takes only its name, optional spaces and ">"; attributes there fail at
        // `espera`.
        if (m_p < m_x.size() && m_x[m_p] == '/') {
            ++m_p;
            m.tipo = Marca::Tipo::Fecha;
            m.nome = nome();
            pulaBrancos();
            espera('>');
            return true;
        }
        m.nome = nome();
        // Names are stored in upper case, so "a" and "A" count as a repeat.
        QSet<QByteArray> nomes;
        for (;;) {
            // Whether space came before this point; an attribute needs it, so `<ROW a="1"b="2"/>`
            // fails at b.
            const bool separado = pulaBrancos();
            if (m_p >= m_x.size())
                falha(m.posicao, QStringLiteral("a marca <%1> não foi fechada").arg(nomeLegivel(m.nome)));
            if (m_x[m_p] == '/') {
                ++m_p;
                espera('>');
                m.tipo = Marca::Tipo::Vazia;
                return true;
            }
            if (m_x[m_p] == '>') {
                ++m_p;
                m.tipo = Marca::Tipo::Abre;
                return true;
            }
            if (!separado)
                falha(m_p, QStringLiteral("falta um espaço antes do atributo"));
            Atributo a;
            a.posicao = m_p;
            a.nome = nome();
            pulaBrancos();
            espera('=');
            pulaBrancos();
            a.valor = valor();
            if (nomes.contains(a.nome.toUpper()))
                falha(a.posicao, QStringLiteral("atributo %1 repetido").arg(nomeLegivel(a.nome)));
            nomes.insert(a.nome.toUpper());
            m.atributos.append(a);
        }
    }

private:
    bool pulaBrancos()
    {
        // Only space, tab, CR and LF count as white space.
        const qsizetype inicio = m_p;
        while (m_p < m_x.size() && (m_x[m_p] == ' ' || m_x[m_p] == '\t' || m_x[m_p] == '\r' || m_x[m_p] == '\n'))
            ++m_p;
        return m_p > inicio;
    }

    bool comeca(const char *texto) const { return QByteArrayView(m_x).sliced(m_p).startsWith(texto); }

    void pulaAte(const char *fim, const QString &erro)
    {
        const qsizetype achado = m_x.indexOf(fim, m_p);
        if (achado < 0)
            falha(m_p, erro);
        // Moves past the terminator, not just onto it.
        m_p = achado + qsizetype(qstrlen(fim));
    }

    void espera(char c)
    {
        if (m_p >= m_x.size() || m_x[m_p] != c)
            falha(m_p, QStringLiteral("esperava \"%1\"").arg(QLatin1Char(c)));
        ++m_p;
    }

    // ASCII letters, "_" and ":" may start a name; digits, "." and "-" only follow. Bytes above
    // 127 never belong to a name.
    static bool letraDeNome(char c, bool primeira)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':')
            return true;
        return !primeira && ((c >= '0' && c <= '9') || c == '.' || c == '-');
    }

    QByteArray nome()
    {
        const qsizetype inicio = m_p;
        while (m_p < m_x.size() && letraDeNome(m_x[m_p], m_p == inicio))
            ++m_p;
        if (m_p == inicio)
            falha(m_p, QStringLiteral("esperava um nome"));
        return m_x.mid(inicio, m_p - inicio);
    }

    QByteArray valor()
    {
        if (m_p >= m_x.size() || (m_x[m_p] != '"' && m_x[m_p] != '\''))
            falha(m_p, QStringLiteral("valor de atributo sem aspas"));
        const char aspa = m_x[m_p];
        const qsizetype inicio = ++m_p;
        // The value ends at the next quote of the same kind, so the other kind may appear inside
        // it.
        const qsizetype fim = m_x.indexOf(aspa, inicio);
        if (fim < 0)
            falha(inicio - 1, QStringLiteral("valor de atributo sem a aspa final"));
        // only within the value: a search to the next "<" of the packet would read a long tag again
        // for each of its attributes
        if (const void *menor = std::memchr(m_x.constData() + inicio, '<', size_t(fim - inicio)))
            falha(static_cast<const char *>(menor) - m_x.constData(), QStringLiteral("\"<\" dentro de um valor de atributo"));
        // Returns the bytes between the quotes undecoded; `decodifica` resolves them later.
        m_p = fim + 1;
        return m_x.mid(inicio, fim - inicio);
    }

    const QByteArray &m_x;
    qsizetype m_p = 0;
};

// The attribute's text: entities and character references resolved. In a single-byte text a
// reference up to 255, like a byte outside ASCII, is a Windows-1252 byte.
QString decodifica(const Atributo &a, bool umByte)
{
    QString r;
    const QByteArray &v = a.valor;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // Every byte at or above 0x80 is read as one Windows-1252 byte, whatever the field type.
        const auto b = uchar(v[i]);
        if (b >= 0x80) {
            r += deWin1252(QByteArray(1, char(b)));
            continue;
        }
        if (b == 0)
            falha(a.posicao + a.nome.size() + 2 + i, QStringLiteral("caractere nulo num valor de atributo"));
        if (b != '&') {
            r += QLatin1Char(char(b));
            continue;
        }
        // An entity runs to the next ";". Without one, the entity is empty and reaches the failure
        // branch below.
        const qsizetype fim = v.indexOf(';', i);
        const QByteArray entidade = fim < 0 ? QByteArray() : v.mid(i + 1, fim - i - 1);
        const qsizetype onde = a.posicao + a.nome.size() + 2 + i;
        if (entidade == "amp")
            r += QLatin1Char('&');
        else if (entidade == "lt")
            r += QLatin1Char('<');
        else if (entidade == "gt")
            r += QLatin1Char('>');
        else if (entidade == "quot")
            r += QLatin1Char('"');
        else if (entidade == "apos")
            r += QLatin1Char('\'');
        else if (entidade.startsWith('#')) {
            bool ok = false;
            // "&#xE9;" is read in hex as 0xE9, and "&#233;" in decimal as 233.
            const bool hexa = entidade.size() > 1 && (entidade[1] == 'x' || entidade[1] == 'X');
            const uint codigo = hexa ? entidade.mid(2).toUInt(&ok, 16) : entidade.mid(1).toUInt(&ok, 10);
            // Empty or non-numeric digits, zero, values past the Unicode range and surrogate code
            // points are all rejected.
            if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
                falha(onde, QStringLiteral("referência de caractere inválida \"&%1;\"").arg(QString::fromLatin1(entidade)));
            // This mirrors the writer: in a single-byte text a reference up to 255 is a
            // Windows-1252 byte, so it maps through that table instead of Latin-1.
            if (umByte && codigo <= 0xFF) {
                r += deWin1252(QByteArray(1, char(codigo)));
            } else {
                const char32_t c = codigo;
                r += QString::fromUcs4(&c, 1);
            }
        } else {
            falha(onde, fim < 0 ? QStringLiteral("\"&\" sem \";\"")
                                : QStringLiteral("entidade desconhecida \"&%1;\"").arg(QString::fromLatin1(entidade)));
        }
        // Reached only when a ";" was found, since every other path threw; the loop's increment
        // then steps past it.
        i = fim;
    }
    return r;
}

// A FIELD needs attrname and fieldtype. Its metadata is decoded as single-byte text, and WIDTH
// must be a non-negative integer. Every other attribute is kept in `outros` under its name as
// written.
CampoPacote leCampo(const Marca &m)
{
    CampoPacote c;
    const Atributo *nome = m.atributo("attrname");
    const Atributo *tipo = m.atributo("fieldtype");
    if (!nome || !tipo)
        falha(m.posicao, QStringLiteral("FIELD sem attrname ou fieldtype"));
    c.nome = decodifica(*nome, true);
    c.tipo = decodifica(*tipo, true);
    for (const Atributo &a : m.atributos) {
        // Compared by address, so the two attributes already read are skipped whatever their case.
        if (&a == nome || &a == tipo)
            continue;
        const QString valor = decodifica(a, true);
        if (a.nome.compare("WIDTH", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            c.largura = valor.toInt(&ok);
            if (!ok || c.largura < 0)
                falha(a.posicao, QStringLiteral("WIDTH \"%1\" do campo %2 não é um número").arg(valor, c.nome));
        } else {
            c.outros.append({QString::fromLatin1(a.nome), valor});
        }
    }
    // Checked after decoding: an attrname that is present but empty still fails.
    if (c.nome.isEmpty())
        falha(m.posicao, QStringLiteral("campo sem nome"));
    return c;
}

bool igual(const QString &tipo, const char *nome)
{
    return tipo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

QVariant converte(const Atributo &a, const CampoPacote &campo, int linha)
{
    // Only "string" fields decode references as Windows-1252 bytes. Type names match ignoring
    // case. `invalido` always throws, so a failed branch never falls through to the next type.
    const QString texto = decodifica(a, igual(campo.tipo, "string"));
    const auto invalido = [&](const QString &esperado) {
        falha(a.posicao, QStringLiteral("a linha %1 traz no campo %2 o valor \"%3\", que não é %4")
                             .arg(linha)
                             .arg(campo.nome, texto, esperado));
    };
    if (igual(campo.tipo, "boolean")) {
        if (texto.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            return true;
        if (texto.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            return false;
        invalido(QStringLiteral("TRUE nem FALSE"));
    }
    if (igual(campo.tipo, "i4")) {
        bool ok = false;
        // Read as 64-bit, so an "i4" value beyond 32 bits is accepted as it stands.
        const qint64 n = texto.toLongLong(&ok);
        if (!ok)
            invalido(QStringLiteral("um número inteiro"));
        return n;
    }
    if (igual(campo.tipo, "r8")) {
        bool ok = false;
        // Converting through QByteArray reads the C-locale form, with "." as the decimal point,
        // whatever the system locale.
        const double d = texto.toLatin1().toDouble(&ok);
        if (!ok)
            invalido(QStringLiteral("um número"));
        return d;
    }
    if (igual(campo.tipo, "date")) {
        const QDate d = QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            invalido(QStringLiteral("uma data AAAAMMDD"));
        return d;
    }
    if (igual(campo.tipo, "dateTime")) {
        QDateTime d = QDateTime::fromString(texto, QStringLiteral("yyyyMMdd'T'HH:mm:sszzz"));
        if (!d.isValid())
            d = QDateTime::fromString(texto, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
        if (!d.isValid())
            invalido(QStringLiteral("uma data e hora AAAAMMDDTHH:NN:SSmmm"));
        return d;
    }
    // Any other type is kept as decoded text.
    return texto;
}

// Row positions (from 1) that a change log takes out: deleted rows, and the originals that a
// later row replaces. Triples: row, original row or 0, kind (2 deleted).
QSet<int> tiradasPeloRegistro(const Atributo &changeLog)
{
    // `simplified` collapses runs of white space, so the split yields numbers separated by single
    // spaces.
    const QList<QByteArray> numeros = changeLog.valor.simplified().split(' ');
    QList<int> n;
    for (const QByteArray &t : numeros) {
        if (t.isEmpty())
            continue;
        bool ok = false;
        n.append(t.toInt(&ok));
        if (!ok)
            falha(changeLog.posicao, QStringLiteral("CHANGE_LOG com \"%1\", que não é um número").arg(QString::fromLatin1(t)));
    }
    // The numbers must come in whole triples.
    if (n.size() % 3 != 0)
        falha(changeLog.posicao, QStringLiteral("CHANGE_LOG com %1 números, que não formam trincas").arg(n.size()));
    QSet<int> tiradas;
    for (qsizetype i = 0; i < n.size(); i += 3) {
        // The row is dropped when the kind has bit 2; a nonzero second number drops that original.
        // "4 0 2" drops row 4, and "3 1 0" drops row 1.
        if (n[i + 2] & 2)
            tiradas.insert(n[i]);
        if (n[i + 1] > 0)
            tiradas.insert(n[i + 1]);
    }
    return tiradas;
}

// RowState 2 (deleted, possibly with other flags) or exactly 1 (original of a modified row).
bool linhaAtual(const Marca &linha)
{
    const Atributo *estado = linha.atributo("RowState");
    // A row without RowState is current.
    if (!estado)
        return true;
    bool ok = false;
    const int n = estado->valor.trimmed().toInt(&ok);
    if (!ok)
        falha(estado->posicao, QStringLiteral("RowState \"%1\" não é um número").arg(QString::fromLatin1(estado->valor)));
    // 0, 4 and 8 keep the row; 1, 2, 3 and 6 drop it.
    return !(n & 2) && n != 1;
}

bool podeConter(const QByteArray &pai, const QByteArray &filho)
{
    // The allowed parent and child pairs, with an empty parent for the top level; names are
    // compared with case.
    static const QList<QPair<QByteArray, QByteArray>> lugares = {
        {"", "DATAPACKET"},      {"DATAPACKET", "METADATA"}, {"DATAPACKET", "ROWDATA"}, {"METADATA", "FIELDS"},
        {"METADATA", "PARAMS"}, {"FIELDS", "FIELD"},         {"ROWDATA", "ROW"},
    };
    return lugares.contains({pai, filho});
}

} // namespace

void exigeTamanhoDePacote(qint64 tamanho)
{
    // The size is in bytes and is checked before any parsing.
    if (tamanho > kTamanhoMaximoPacote)
        grandeDemais(kTamanhoMaximoPacote, QStringLiteral("bytes"));
}

PacoteDados lePacoteXml(const QByteArray &xml)
{
    exigeTamanhoDePacote(xml.size());
    // Content of white space alone counts as empty.
    if (xml.trimmed().isEmpty())
        falha(QStringLiteral("o conteúdo está vazio"));
    Leitor leitor(xml);
    Marca m;
    QList<QByteArray> abertas;
    bool pacote = false;
    bool metadados = false;
    QList<CampoPacote> campos;
    QList<Marca> linhas;
    std::optional<Atributo> changeLog;
    // `abertas` is the stack of open elements; the innermost is the last.
    while (leitor.proxima(m)) {
        if (m.tipo == Marca::Tipo::Fecha) {
            // A closing tag must match the innermost open element.
            if (!abertas.isEmpty() && abertas.last() == m.nome)
                abertas.removeLast();
            else if (m.nome != "PARAMS") // the stray closing tag of old versions
                falha(m.posicao, QStringLiteral("fechamento </%1> inesperado").arg(nomeLegivel(m.nome)));
            continue;
        }
        const QByteArray pai = abertas.isEmpty() ? QByteArray() : abertas.last();
        // A second DATAPACKET is rejected explicitly, because once the first closes the stack is
        // empty and the top level would allow it again.
        if (!podeConter(pai, m.nome) || (m.nome == "DATAPACKET" && pacote))
            falha(m.posicao, pai.isEmpty() ? QStringLiteral("elemento <%1> fora do pacote").arg(nomeLegivel(m.nome))
                                           : QStringLiteral("elemento <%1> dentro de <%2>")
                                                 .arg(nomeLegivel(m.nome), nomeLegivel(pai)));
        if (m.nome == "DATAPACKET")
            pacote = true;
        else if (m.nome == "METADATA")
            metadados = true;
        else if (m.nome == "FIELD" && campos.size() >= kCamposMaximosPacote)
            grandeDemais(kCamposMaximosPacote, QStringLiteral("campos"));
        else if (m.nome == "FIELD")
            campos.append(leCampo(m));
        else if (m.nome == "ROW" && linhas.size() >= kLinhasMaximasPacote)
            grandeDemais(kLinhasMaximasPacote, QStringLiteral("linhas"));
        else if (m.nome == "ROW" && qint64(linhas.size() + 1) * std::max<qint64>(campos.size(), 1) > kValoresMaximosPacote)
            grandeDemais(kValoresMaximosPacote, QStringLiteral("valores (campos vezes linhas)"));
        else if (m.nome == "ROW")
            linhas.append(m);
        else if (const Atributo *log = m.nome == "PARAMS" ? m.atributo("CHANGE_LOG") : nullptr)
            changeLog = *log;
        // Only opening tags are pushed; self-closing ones have nothing to close.
        if (m.tipo == Marca::Tipo::Abre)
            abertas.append(m.nome);
    }
    if (!pacote)
        falha(QStringLiteral("falta o elemento DATAPACKET"));
    if (!abertas.isEmpty())
        falha(QStringLiteral("o conteúdo termina antes de fechar <%1>").arg(nomeLegivel(abertas.last())));
    if (!metadados)
        falha(QStringLiteral("falta a descrição dos campos (METADATA)"));

    // the fields by name (case-insensitive), so that a row's attributes find theirs at once
    QHash<QString, int> indices;
    // Names are case-folded, so two fields differing only in case count as duplicates.
    for (int i = 0; i < campos.size(); ++i)
        if (indices.contains(campos[i].nome.toCaseFolded()))
            falha(QStringLiteral("o campo %1 aparece duas vezes").arg(campos[i].nome));
        else
            indices.insert(campos[i].nome.toCaseFolded(), i);
    PacoteDados r(campos);
    const QSet<int> tiradas = changeLog ? tiradasPeloRegistro(*changeLog) : QSet<int>();
    for (int i = 0; i < linhas.size(); ++i) {
        const Marca &linha = linhas[i];
        // Change-log positions start at 1 and count every ROW read, dropped rows included.
        if (!linhaAtual(linha) || tiradas.contains(i + 1))
            continue;
        const int n = r.acrescenta();
        for (const Atributo &a : linha.atributos) {
            // Attributes that name no field, such as RowState, are ignored.
            const int c = indices.value(QString::fromLatin1(a.nome).toCaseFolded(), -1);
            if (c >= 0)
                r.define(n, c, converte(a, r.campos()[c], i + 1));
        }
    }
    return r;
}

} // namespace ensino
