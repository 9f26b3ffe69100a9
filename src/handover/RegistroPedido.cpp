/*
 * Lays out and parses the 303-byte request. It holds three fields of 100 hex characters, each
 * after its length byte, so the offsets are 0, 101 and 202 and the last field ends at byte 302.
 */
#include "handover/RegistroPedido.h"

#include "handover/CampoRegistro.h"
#include "base/Erro.h"

namespace ensino {

namespace {

constexpr CampoRegistro kHandle{0, 100, 100};
constexpr CampoRegistro kVerificacao{101, 100, 100};
constexpr CampoRegistro kCodigoSistema{202, 100, 100};

} // namespace

QByteArray RegistroPedido::monta(const TTextCipher &cifra) const
{
    QByteArray registro(Tamanho, '\0');
    kHandle.grava(registro, handle, cifra);
    kVerificacao.grava(registro, verificacao, cifra);
    kCodigoSistema.grava(registro, codigoSistema, cifra);
    return registro;
}

RegistroPedido RegistroPedido::le(const QByteArray &registro, const TTextCipher &cifra)
{
    // The size is checked first, so the bounds check in each field's read cannot fail on a short
    // record.
    if (registro.size() != Tamanho)
        throw Erro(QStringLiteral("Pedido da passagem de sessão com %1 bytes; esperava %2.")
                       .arg(registro.size())
                       .arg(Tamanho));
    return {kHandle.le(registro, cifra), kVerificacao.le(registro, cifra), kCodigoSistema.le(registro, cifra)};
}

} // namespace ensino
