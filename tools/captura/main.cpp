// ensino-captura: the desktop program driven by its capture script (RoteiroCaptura.h), for the
// README's pictures under Xvfb. Started like the program itself ("ok" as argument 1, the user's
// name as argument 3); the pictures go to $ENSINO_CAPTURA (default: ./capturas).
#include "RoteiroCaptura.h"
#include "app/Programa.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString pasta = qEnvironmentVariable("ENSINO_CAPTURA");
    if (pasta.isEmpty())
        pasta = QStringLiteral("capturas");
    return ensino::executaPrograma(app, [&](ensino::TFrmPrincipalEnsino &principal) {
        return std::make_unique<ensino::RoteiroCaptura>(principal, pasta);
    });
}
