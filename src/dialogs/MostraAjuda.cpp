/*
 * Opens the module's help file from the program folder with whatever the desktop associates with
 * it, or warns and returns when no such file is there.
 */
#include "dialogs/MostraAjuda.h"

#include "suite/ArquivoIni.h"
#include "suite/ConfiguracaoSuite.h"
#include "base/Mensagens.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ensino {

void MostraAjuda(const QString &topico, Mensagens &mensagens)
{
    Q_UNUSED(topico);
    const QString arquivo = arquivoNaPasta(pastaPrograma(), QStringLiteral("VEXA_HELP_ENSINO.chm"));
    // isFile is false for a folder of that name too, so that case also gets the warning.
    if (!QFileInfo(arquivo).isFile()) {
        mensagens.aviso(QStringLiteral("Ajuda"),
                        QStringLiteral("A ajuda do Módulo de Ensino não está instalada neste computador: o arquivo "
                                       "VEXA_HELP_ENSINO.chm não está na pasta do programa. Para obtê-la, atualize o "
                                       "item \"Arquivo de Ajuda do Módulo Ensino\" da suíte."),
                        IconeMensagem::Aviso);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

} // namespace ensino
