/*
 * Shows errors with the application's title and error icon, and runs a dialog's setup so that a
 * thrown error closes the dialog.
 */
#include "dialogs/MostraErro.h"

#include "base/Erro.h"
#include "base/Mensagens.h"

#include <QDialog>
#include <QTimer>

namespace ensino {

QString tituloAplicacao()
{
    return QStringLiteral("Módulo Ensino (Plano de Contas Corvex)");
}

void mostraErro(Mensagens &mensagens, const std::exception &erro)
{
    mensagens.aviso(tituloAplicacao(), textoDoErro(erro), IconeMensagem::Erro);
}

void preparaOuFecha(QDialog &dialogo, Mensagens &mensagens, const std::function<void()> &prepara)
{
    try {
        prepara();
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        // Deferred to the event loop, so the reject runs after the current show handling returns.
        QTimer::singleShot(0, &dialogo, &QDialog::reject);
    }
}

} // namespace ensino
