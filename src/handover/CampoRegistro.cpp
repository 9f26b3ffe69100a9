/*
 * Reads and writes one fixed-offset field of a hand-over record. Writing enciphers the text to hex
 * and stores the hex length in the byte just before it. Reading checks that byte against the
 * capacity and deciphers only the bytes it counts.
 */
#include "handover/CampoRegistro.h"

#include "base/Erro.h"
#include "handover/TextCipher.h"

namespace ensino {

void CampoRegistro::grava(QByteArray &registro, const QByteArray &texto, const TTextCipher &cifra) const
{
    Q_ASSERT(posicao + 1 + capacidade <= registro.size());
    const QByteArray hex = cifra.TextToCriptoHex(texto).left(capacidade);
    // The length byte holds the hex count actually stored, at most capacidade. With a capacity of
    // 100 at posicao 101 the hex fills bytes 102..201, so the next field starts at 202.
    registro[posicao] = char(hex.size());
    registro.replace(posicao + 1, hex.size(), hex);
}

QByteArray CampoRegistro::le(const QByteArray &registro, const TTextCipher &cifra) const
{
    if (posicao + 1 + capacidade > registro.size())
        throw Erro(QStringLiteral("Registro da passagem de sessão curto demais para o campo da posição %1.")
                       .arg(posicao));
    const auto tamanho = static_cast<unsigned char>(registro[posicao]);
    if (tamanho > capacidade)
        throw Erro(QStringLiteral("Campo da posição %1 do registro da passagem de sessão declara %2 "
                                  "caracteres; cabem %3.")
                       .arg(posicao)
                       .arg(tamanho)
                       .arg(capacidade));
    return cifra.CriptoHexToText(registro.mid(posicao + 1, tamanho)).left(mantido);
}

} // namespace ensino
