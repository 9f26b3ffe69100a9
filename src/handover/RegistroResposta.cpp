/*
 * Lays out and parses the 991-byte answer from one table of offsets, capacities and member
 * pointers, so monta and le always agree on the layout.
 */
#include "handover/RegistroResposta.h"

#include "handover/CampoRegistro.h"
#include "base/Erro.h"

namespace ensino {

namespace {

struct CampoResposta {
    CampoRegistro campo;
    QByteArray RegistroResposta::*valor;
};

// Each offset follows the previous field's length byte plus its capacity, e.g. 121 = 0 + 1 + 120.
// After logado (747 + 1 + 100 = 848) the table skips to 859. baseEntidade ends at 890 + 1 + 100 =
// 991.
constexpr CampoResposta kCampos[] = {
    {{0, 120, 120}, &RegistroResposta::login},
    {{121, 100, 100}, &RegistroResposta::valor121},
    {{222, 120, 120}, &RegistroResposta::usuario},
    {{343, 100, 100}, &RegistroResposta::codigo},
    {{444, 100, 3}, &RegistroResposta::valor444},
    {{545, 100, 100}, &RegistroResposta::valor545},
    {{646, 100, 100}, &RegistroResposta::eco},
    {{747, 100, 10}, &RegistroResposta::logado},
    {{859, 30, 30}, &RegistroResposta::permissao},
    {{890, 100, 11}, &RegistroResposta::baseEntidade},
};

} // namespace

QByteArray RegistroResposta::monta(const TTextCipher &cifra) const
{
    QByteArray registro(Tamanho, '\0');
    for (const CampoResposta &c : kCampos)
        c.campo.grava(registro, this->*c.valor, cifra);
    return registro;
}

RegistroResposta RegistroResposta::le(const QByteArray &registro, const TTextCipher &cifra)
{
    if (registro.size() != Tamanho)
        throw Erro(QStringLiteral("Resposta do Módulo Principal com %1 bytes; esperava %2.")
                       .arg(registro.size())
                       .arg(Tamanho));
    RegistroResposta r;
    for (const CampoResposta &c : kCampos)
        r.*c.valor = c.campo.le(registro, cifra);
    return r;
}

} // namespace ensino
