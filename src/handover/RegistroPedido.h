#pragma once
// The request record the module sends to the suite's main window: 303 bytes, three fields.
#include <QByteArray>

namespace ensino {

class TTextCipher;

struct RegistroPedido {
    static constexpr qsizetype Tamanho = 303;

    QByteArray handle;          // decimal handle of the hand-over window
    QByteArray verificacao;     // verification text immediately followed by the handle
    QByteArray codigoSistema;   // the module's system code

    QByteArray monta(const TTextCipher &cifra) const;
    // Raises Erro on a record of another size or with a garbled field.
    static RegistroPedido le(const QByteArray &registro, const TTextCipher &cifra);
};

} // namespace ensino
