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
    if (!QFileInfo(arquivo).isFile()) {
        mensagens.aviso(QStringLiteral("Arquivo de Ajuda"),
                        QStringLiteral("O Arquivo de Ajuda do Módulo Ensino (VEXA_HELP_ENSINO.chm), \r\nNão foi "
                                       "Encontrado, uma Atualização do Item \"Arquivo de Ajuda do Módulo Ensino\"."),
                        IconeMensagem::Aviso);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

} // namespace ensino
