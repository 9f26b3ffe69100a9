#include "dialogs/MostraErro.h"

#include "host/Erro.h"
#include "host/Mensagens.h"

namespace ensino {

QString tituloAplicacao()
{
    return QStringLiteral("Módulo Ensino (Plano de Contas Corvex)");
}

void mostraErro(Mensagens &mensagens, const std::exception &erro)
{
    const auto *nosso = dynamic_cast<const Erro *>(&erro);
    const QString texto = nosso ? nosso->mensagem() : QString::fromUtf8(erro.what());
    mensagens.aviso(tituloAplicacao(), texto, IconeMensagem::Erro);
}

} // namespace ensino
