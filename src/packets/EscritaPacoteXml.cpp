// Writing the XML data packet (PacoteXml.h).
#include "packets/PacoteXml.h"

#include "base/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace ensino {

namespace {

bool textoDeUmByte(const CampoPacote &campo)
{
    // Only the "string" type, in any case, counts as single-byte; any other type writes code
    // points in its references.
    return campo.tipo.compare(QLatin1String("string"), Qt::CaseInsensitive) == 0;
}

void referencia(QByteArray &saida, uint codigo)
{
    // Decimal, padded to at least three digits: code 9 becomes "&#009;" and code 233 becomes
    // "&#233;".
    saida += "&#" + QByteArray::number(codigo).rightJustified(3, '0') + ';';
}

// An attribute value: the markup characters as entities, everything outside printable ASCII as a
// character reference (of the Windows-1252 byte in a single-byte text, of the code point otherwise).
void escreveTexto(QByteArray &saida, const QString &texto, const CampoPacote &campo)
{
    const bool umByte = textoDeUmByte(campo);
    // Going through UCS-4 makes a character outside the BMP one code point, and so one reference,
    // not two surrogates.
    for (char32_t c : texto.toUcs4()) {
        switch (c) {
        case U'&': saida += "&amp;"; continue;
        case U'<': saida += "&lt;"; continue;
        case U'>': saida += "&gt;"; continue;
        case U'"': saida += "&quot;"; continue;
        case U'\'': saida += "&apos;"; continue;
        default: break;
        }
        if (c == 0)
            throw Erro(QStringLiteral("O texto do campo %1 contém um caractere nulo, que um pacote XML não guarda.")
                           .arg(campo.nome));
        // Only printable ASCII goes out as is; tab, CR and LF also become references.
        if (c >= 0x20 && c < 0x7F) {
            saida += char(c);
        } else if (!umByte) {
            referencia(saida, uint(c));
        } else {
            const QString caractere = QString::fromUcs4(&c, 1);
            if (!cabeEmWin1252(caractere))
                throw Erro(QStringLiteral("O texto \"%1\" do campo %2 contém o caractere \"%3\", que não existe no "
                                          "conjunto de caracteres Windows-1252 do arquivo.")
                               .arg(texto, campo.nome, caractere));
            // A single-byte text is referenced by its Windows-1252 byte value, not by its Unicode
            // code point.
            referencia(saida, uchar(paraWin1252(caractere).at(0)));
        }
    }
}

void escreveValor(QByteArray &saida, const QVariant &valor, const CampoPacote &campo)
{
    // Chosen by the value's meta type; anything unlisted, such as a QString, goes out as escaped
    // text.
    switch (valor.metaType().id()) {
    case QMetaType::Bool:
        saida += valor.toBool() ? "TRUE" : "FALSE";
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        saida += QByteArray::number(valor.toLongLong());
        break;
    case QMetaType::Double:
        // The shortest form that reads back to the same double; it is ASCII, so the Latin-1
        // conversion loses nothing.
        saida += QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
        break;
    case QMetaType::QDate:
        saida += valor.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        break;
    case QMetaType::QDateTime:
        saida += valor.toDateTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:sszzz")).toLatin1();
        break;
    default:
        escreveTexto(saida, valor.toString(), campo);
        break;
    }
}

void atributo(QByteArray &saida, const QString &nome, const QString &valor, const CampoPacote &campo)
{
    saida += ' ' + nome.toLatin1() + "=\"";
    escreveTexto(saida, valor, campo);
    saida += '"';
}

} // namespace

QByteArray escrevePacoteXml(const PacoteDados &pacote)
{
    QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    // Field metadata is always escaped as a single-byte string, whatever the field's own type.
    const CampoPacote nomes{QString(), QStringLiteral("string")};
    for (const CampoPacote &campo : pacote.campos()) {
        x += "<FIELD";
        atributo(x, QStringLiteral("attrname"), campo.nome, nomes);
        atributo(x, QStringLiteral("fieldtype"), campo.tipo, nomes);
        for (const auto &[nome, valor] : campo.outros)
            atributo(x, nome, valor, nomes);
        // WIDTH is written only when positive.
        if (campo.largura > 0)
            x += " WIDTH=\"" + QByteArray::number(campo.largura) + '"';
        x += "/>";
    }
    x += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (int linha = 0; linha < pacote.linhas(); ++linha) {
        x += "<ROW";
        for (int c = 0; c < pacote.campos().size(); ++c) {
            const QVariant &v = pacote.valor(linha, c);
            // Null values are left out of the row, so reading the packet back leaves those cells
            // null.
            if (!v.isValid())
                continue;
            const CampoPacote &campo = pacote.campos()[c];
            // The field's name is written in Latin-1 as the attribute name, without escaping.
            x += ' ' + campo.nome.toLatin1() + "=\"";
            escreveValor(x, v, campo);
            x += '"';
        }
        x += "/>";
    }
    x += "</ROWDATA></DATAPACKET>";
    return x;
}

} // namespace ensino
