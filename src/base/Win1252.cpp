/*
 * Converts between QString and Windows-1252 bytes one UTF-16 unit at a time. Units below 0x80 and
 * from 0xA0 to 0xFF map to the byte of the same value; only bytes 0x80..0x9F go through the
 * kFaixa80 table. Encoding raises Erro on the first unit that has no byte, naming the character
 * and the whole text, while cabeEmWin1252 answers the same question without throwing.
 */
#include "base/Win1252.h"

#include "base/Erro.h"

namespace ensino {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which are read as the C1 control of the same value.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

int byteDe(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // Linear search over the 32 entries; a zero entry matches the C1 control of its own value, so
    // encoding and decoding stay inverse for those five bytes.
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == u || (kFaixa80[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray paraWin1252(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const int b = byteDe(c.unicode());
        if (b < 0)
            throw Erro(QStringLiteral("O caractere \"%1\" (U+%2) não pode ser gravado: o banco de dados usa o "
                                      "conjunto de caracteres Windows-1252.\nTexto: %3")
                           .arg(c)
                           .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                           .arg(texto));
        r.append(char(b));
    }
    return r;
}

bool cabeEmWin1252(const QString &texto)
{
    for (QChar c : texto)
        if (byteDe(c.unicode()) < 0)
            return false;
    return true;
}

QString deWin1252(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Zero entries fall through to the else branch and decode to the byte's own value.
        if (b >= 0x80 && b < 0xA0 && kFaixa80[b - 0x80] != 0)
            r.append(QChar(kFaixa80[b - 0x80]));
        else
            r.append(QChar(char16_t(b)));
    }
    return r;
}

} // namespace ensino
