#pragma once
// A field of the hand-over records: one length byte, then the enciphered text in hex, zero-padded
// up to the field's capacity.
#include <QByteArray>

namespace ensino {

class TTextCipher;

struct CampoRegistro {
    qsizetype posicao;     // offset of the length byte
    qsizetype capacidade;  // hex characters the field holds
    qsizetype mantido;     // characters kept after deciphering

    // Enciphers `texto` to hex, cuts it to the capacity and writes it into `registro`.
    void grava(QByteArray &registro, const QByteArray &texto, const TTextCipher &cifra) const;
    // Deciphers the field and cuts it to the kept length. Raises Erro on a length byte beyond the
    // capacity or on text that is not hex.
    QByteArray le(const QByteArray &registro, const TTextCipher &cifra) const;
};

} // namespace ensino
