/*
 * Builds the signature step's two callbacks: a modal Yes/No question whose default is No, which
 * runs the signature dialog only on Yes, and a warning box for the step's messages.
 */
#include "app/AssinaturaNaTela.h"

#include "base/Mensagens.h"

#include <QApplication>
#include <QMessageBox>

namespace ensino {

InteracaoAssinatura assinaturaNaTela(std::function<void()> defineAssinaturas, Mensagens &mensagens)
{
    return {[defineAssinaturas](const QString &pergunta) {
                // The question's line breaks are carriage returns.
                QMessageBox caixa(QMessageBox::Question, QStringLiteral("Definir Assinaturas?"),
                                  QString(pergunta).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
                caixa.setDefaultButton(QMessageBox::No);
                // Closing the box or choosing No returns false; with no defineAssinaturas, Yes
                // still returns true.
                if (caixa.exec() != QMessageBox::Yes)
                    return false;
                if (defineAssinaturas)
                    defineAssinaturas();
                return true;
            },
            [&mensagens](const QString &texto) { mensagens.aviso(QStringLiteral("Atenção"), texto, IconeMensagem::Aviso); }};
}

} // namespace ensino
