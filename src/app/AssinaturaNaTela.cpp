#include "app/AssinaturaNaTela.h"

#include "base/Mensagens.h"
#include "printouts/InteracaoAssinatura.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace ensino {

void instalaAssinaturaNaTela(QAction &AcDefineAssina, Mensagens &mensagens)
{
    const QPointer<QAction> acao(&AcDefineAssina);
    defineInteracaoAssinatura(
        {[acao](const QString &pergunta) {
             // The question's line breaks are carriage returns.
             QMessageBox caixa(QMessageBox::Question, QStringLiteral("Definir Assinaturas?"),
                               QString(pergunta).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                               QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
             caixa.setDefaultButton(QMessageBox::No);
             if (caixa.exec() != QMessageBox::Yes)
                 return false;
             if (acao)
                 acao->trigger();
             return true;
         },
         [&mensagens](const QString &texto) { mensagens.aviso(QStringLiteral("Atenção"), texto, IconeMensagem::Aviso); }});
}

} // namespace ensino
