/*
 * Locates the private configuration file and checks it before use.
 */
#include "files/ArquivoPrivado.h"

#include "base/Erro.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

QString caminhoArquivoPrivado()
{
    // A set variable wins even when its value is empty.
    if (qEnvironmentVariableIsSet("ENSINO_HANDOVER_INI"))
        return qEnvironmentVariable("ENSINO_HANDOVER_INI");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Marovent/VEXA_8/handover.ini");
}

bool arquivoPrivadoDisponivel()
{
    const QString caminho = caminhoArquivoPrivado();
    const QByteArray nativo = QFile::encodeName(caminho);
    // stat follows links, so the checks below apply to the file a link points to; a missing file
    // is simply not available.
    struct stat st {};
    if (::stat(nativo.constData(), &st) != 0)
        return false;
    if (st.st_uid != ::getuid())
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" pertence a outro "
                                  "usuário.")
                       .arg(caminho));
    // Any group or other bit fails: 0640 leaves 0040 and raises, while 0600 leaves 0 and passes.
    if ((st.st_mode & 077) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" pode ser lido por "
                                  "outros usuários. Restrinja o acesso ao dono (chmod 600).")
                       .arg(caminho));
    // Readability is checked for the real user ID, the same one the owner check compares with.
    if (!S_ISREG(st.st_mode) || ::access(nativo.constData(), R_OK) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" não pode ser lido.")
                       .arg(caminho));
    return true;
}

} // namespace ensino
