// EnsinoCorvex2022: the education module's desktop program, started by the suite's main program
// with "ok" as argument 1 and the user's name as argument 3.
//
// ENSINO_CAPTURA=<folder> runs the capture script (RoteiroCaptura.h) after the main window shows:
// it walks through a Quadro 1 run, saves a picture of each step into the folder and ends.
#include "analytics/TGoogleAnalyticsFactory.h"
#include "app/AssinaturaNaTela.h"
#include "app/EsperaNaTela.h"
#include "app/MensagensCaixa.h"
#include "app/RoteiroCaptura.h"
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/MostraErro.h"
#include "suite/Tdm.h"

#include <QApplication>

using namespace ensino;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tituloAplicacao());
    MensagensCaixa mensagens;
    EsperaNaTela::instala();

    Tdm dm(mensagens);
    try {
        if (!dm.DataModuleCreate(app.arguments().mid(1)))
            return 1;
    } catch (const std::exception &e) {
        mostraErro(mensagens, e);
        return 1;
    }
    TGoogleAnalyticsFactory::DefineSessao(dm.getVEXA_Login(), dm.CADCLI->CIDADE(), dm.CADCLI->Estado());

    TFrmPrincipalEnsino principal(dm.Conexao, mensagens, app.arguments());
    if (!principal.FormCreate())
        return 1;
    instalaAssinaturaNaTela(*principal.AcDefineAssina, mensagens);
    principal.showMaximized();

    const QString captura = qEnvironmentVariable("ENSINO_CAPTURA");
    std::unique_ptr<RoteiroCaptura> roteiro;
    if (!captura.isEmpty())
        roteiro = std::make_unique<RoteiroCaptura>(principal, captura);
    return app.exec();
}
