/*
 * Finds and loads the hand-over settings file: two 4-character keys and an 18-character
 * verification text from its [handover] group. carrega stats the file first and treats a failed
 * stat as no file. It then requires the file to belong to the current user and be closed to group
 * and others, and only after that does QSettings parse it. Every rule broken raises Erro. The path
 * comes from ENSINO_HANDOVER_INI when that is set, otherwise from the user's generic config
 * folder.
 */
#include "host/SegredosHandover.h"

#include "host/Erro.h"
#include "host/Win1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

void exigeSoDono(const QString &caminho, const struct stat &st)
{
    if (st.st_uid != ::getuid())
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" pertence a outro "
                                  "usuário.")
                       .arg(caminho));
    // 077 masks the group and other permission bits: mode 0640 is refused, while 0600 and 0400
    // pass.
    if ((st.st_mode & 077) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" pode ser lido por "
                                  "outros usuários. Restrinja o acesso ao dono (chmod 600).")
                       .arg(caminho));
}

QByteArray chaveDe(const QSettings &ini, const QString &caminho, const QString &nome)
{
    const QString valor = ini.value(nome).toString();
    // The length is counted in characters before conversion, and Windows-1252 is one byte per
    // character, so each key comes out as exactly 4 bytes.
    if (valor.size() != 4 || !cabeEmWin1252(valor))
        throw Erro(QStringLiteral("O valor \"%1\" do arquivo de configuração da passagem de sessão \"%2\" "
                                  "deve ter 4 caracteres.")
                       .arg(nome, caminho));
    return paraWin1252(valor);
}

} // namespace

QString SegredosHandover::caminhoArquivo()
{
    if (qEnvironmentVariableIsSet("ENSINO_HANDOVER_INI"))
        return qEnvironmentVariable("ENSINO_HANDOVER_INI");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Marovent/VEXA_8/handover.ini");
}

std::optional<SegredosHandover> SegredosHandover::carrega()
{
    const QString caminho = caminhoArquivo();
    struct stat st {};
    // Any stat failure, not only a missing file, yields nullopt.
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return std::nullopt;
    // Ownership and permissions are checked before anything is read from the file.
    exigeSoDono(caminho, st);
    // S_ISREG rejects directories and devices; access tests readability with the real user id.
    if (!S_ISREG(st.st_mode) || ::access(QFile::encodeName(caminho).constData(), R_OK) != 0)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" não pode ser lido.")
                       .arg(caminho));

    QSettings ini(caminho, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" está mal formado.")
                       .arg(caminho));
    ini.beginGroup(QStringLiteral("handover"));
    SegredosHandover s;
    s.chave = chaveDe(ini, caminho, QStringLiteral("Chave"));
    s.chavePadrao = chaveDe(ini, caminho, QStringLiteral("ChavePadrao"));
    const QString verificacao = ini.value(QStringLiteral("TextoVerificacao")).toString();
    // Anchored, so the whole value must be exactly 18 characters from A–Z or 0–9; lowercase is
    // rejected.
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{18}$"));
    if (!formato.match(verificacao).hasMatch())
        throw Erro(QStringLiteral("O valor \"TextoVerificacao\" do arquivo de configuração da passagem de "
                                  "sessão \"%1\" deve ter 18 letras maiúsculas ou dígitos.")
                       .arg(caminho));
    // toLatin1 is lossless here because the pattern admits only ASCII.
    s.verificacao = verificacao.toLatin1();
    return s;
}

} // namespace ensino
