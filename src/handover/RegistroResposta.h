#pragma once
// The answer record the suite's main window sends back. Fields sit at fixed offsets; each is a
// length byte and the enciphered text in hex. Bytes 848..858 belong to no field the module reads.
// The record is 991 bytes: the last field, like the others, holds up to 100 hex characters.
#include <QByteArray>

namespace ensino {

class TTextCipher;

struct RegistroResposta {
    static constexpr qsizetype Tamanho = 991;

    QByteArray login;          // offset 0
    QByteArray valor121;       // offset 121, not used by the module
    QByteArray usuario;        // offset 222
    QByteArray codigo;         // offset 343
    QByteArray valor444;       // offset 444, not used by the module
    QByteArray valor545;       // offset 545, not used by the module
    QByteArray eco;            // offset 646: verification text + the handle the module sent
    QByteArray logado;         // offset 747: "F" when the user has not logged in to the suite
    QByteArray permissao;      // offset 859: "T" when the user may open the module
    QByteArray baseEntidade;   // offset 890: entity database number, blank for none

    QByteArray monta(const TTextCipher &cifra) const;
    // Every field deciphered and cut to its kept length. Raises Erro on a record of another size,
    // a length byte beyond its field or text that is not hex.
    static RegistroResposta le(const QByteArray &registro, const TTextCipher &cifra);
};

} // namespace ensino
