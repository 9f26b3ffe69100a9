/*
 * Runs the start-up in order: the data module comes before the analytics session and the main
 * window, and any start-up failure returns 1 before the message loop.
 */
#include "app/Programa.h"

#include "analytics/TGoogleAnalyticsFactory.h"
#include "app/MensagensCaixa.h"
#include "app/TFrmPrincipalEnsino.h"
#include "app/TraducoesQt.h"
#include "dialogs/MostraErro.h"
#include "suite/Tdm.h"

#include <QApplication>

namespace ensino {

int executaPrograma(QApplication &app, const AoMostrarPrincipal &aoMostrar)
{
    QApplication::setApplicationName(tituloAplicacao());
    instalaTraducoesQt(app);
    MensagensCaixa mensagens;

    Tdm dm(mensagens);
    try {
        if (!dm.DataModuleCreate(app.arguments().mid(1)))
            return 1;
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        return 1;
    }
    // Sets the login and place a client made later takes; a client already made only gets the
    // login.
    TGoogleAnalyticsFactory::DefineSessao(dm.getVEXA_Login(), dm.CADCLI->CIDADE(), dm.CADCLI->Estado());

    TFrmPrincipalEnsino principal(dm.Conexao, mensagens, app.arguments());
    if (!principal.FormCreate())
        return 1;
    principal.showMaximized();

    // Declared after principal, so what aoMostrar returns is destroyed before the main window.
    std::unique_ptr<QObject> depois;
    if (aoMostrar)
        depois = aoMostrar(principal);
    return app.exec();
}

} // namespace ensino
