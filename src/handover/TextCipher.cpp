/*
 * Enciphers text by reversing its bytes and XORing each one with a key byte plus its position.
 * Deciphering applies the same XOR and then reverses. The set* methods keep the text, binary and
 * hex forms of one value in step, and setKey empties them when the key changes.
 */
#include "handover/TextCipher.h"

#include "base/Erro.h"
#include "base/Win1252.h"

#include <algorithm>
#include <cctype>

namespace ensino {

namespace {

QByteArray emHex(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

} // namespace

TTextCipher::TTextCipher(QByteArray chavePadrao) : m_chavePadrao(std::move(chavePadrao)) {}

// Position i (from 1) of the text is XORed with (K[(i mod n) + 1] + i) mod 256, K counted from 1.
QByteArray TTextCipher::aplicaChave(QByteArray bytes) const
{
    // A non-empty key set by setKey takes the place of the default key. When both are empty, the
    // call raises Erro.
    const QByteArray &chave = m_key.isEmpty() ? m_chavePadrao : m_key;
    if (chave.isEmpty())
        throw Erro(QStringLiteral("A chave de cifragem da passagem de sessão está vazia."));
    const qsizetype n = chave.size();
    for (qsizetype i = 1; i <= bytes.size(); ++i) {
        // Example with key bytes 10, 20, 30, 40: position 1 uses 20 + 1 = 21, and position 4 wraps
        // to 10 + 4 = 14.
        const auto k = static_cast<unsigned char>(chave[i % n]);
        bytes[i - 1] = char(static_cast<unsigned char>(bytes[i - 1]) ^ ((k + i) & 0xFF));
    }
    return bytes;
}

QByteArray TTextCipher::TextToCriptoBin(const QByteArray &texto) const
{
    QByteArray invertido = texto;
    std::reverse(invertido.begin(), invertido.end());
    return aplicaChave(std::move(invertido));
}

QByteArray TTextCipher::TextToCriptoHex(const QByteArray &texto) const
{
    return emHex(TextToCriptoBin(texto));
}

QByteArray TTextCipher::CriptoHexToText(const QByteArray &hex) const
{
    const bool valido = hex.size() % 2 == 0
        && std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!valido)
        throw Erro(QStringLiteral("Texto cifrado inválido: esperava dígitos hexadecimais em pares."));
    return CriptoBinToText(QByteArray::fromHex(hex));
}

QByteArray TTextCipher::CriptoBinToText(const QByteArray &cifrado) const
{
    // XOR undoes itself, so deciphering applies the same key stream first and then reverses, the
    // opposite order of TextToCriptoBin.
    QByteArray texto = aplicaChave(cifrado);
    std::reverse(texto.begin(), texto.end());
    return texto;
}

QByteArray TTextCipher::textoParaHex(const QString &texto) const
{
    return TextToCriptoHex(paraWin1252(texto));
}

QString TTextCipher::hexParaTexto(const QByteArray &hex) const
{
    return deWin1252(CriptoHexToText(hex));
}

void TTextCipher::setKey(const QByteArray &key)
{
    // An unchanged key keeps the cached forms, since they still match it.
    if (key == m_key)
        return;
    m_key = key;
    m_text.clear();
    m_criptoBin.clear();
    m_criptoHex.clear();
}

void TTextCipher::setText(const QByteArray &text)
{
    // The cipher runs before any member is assigned, so an empty-key error leaves the cached forms
    // as they were.
    m_criptoBin = TextToCriptoBin(text);
    m_criptoHex = emHex(m_criptoBin);
    m_text = text;
}

void TTextCipher::setCriptoBin(const QByteArray &criptoBin)
{
    m_text = CriptoBinToText(criptoBin);
    m_criptoHex = emHex(criptoBin);
    m_criptoBin = criptoBin;
}

void TTextCipher::setCriptoHex(const QByteArray &criptoHex)
{
    m_text = CriptoHexToText(criptoHex);
    m_criptoBin = QByteArray::fromHex(criptoHex);
    m_criptoHex = criptoHex;
}

} // namespace ensino
