/*
 * Loads the hand-over secrets from the private INI file. A missing file gives nothing. A file that
 * fails to parse, or has a bad value, raises Erro naming the file and the key but never the value.
 */
#include "handover/SegredosHandover.h"

#include "files/ArquivoPrivado.h"
#include "base/Erro.h"
#include "base/Win1252.h"

#include <QRegularExpression>
#include <QSettings>

namespace ensino {

namespace {

QByteArray chaveDe(const QSettings &ini, const QString &caminho, const QString &nome)
{
    const QString valor = ini.value(nome).toString();
    // A missing key reads as an empty string and fails the size test. Requiring Windows-1252 makes
    // the conversion give exactly 4 bytes.
    if (valor.size() != 4 || !cabeEmWin1252(valor))
        throw Erro(QStringLiteral("O valor \"%1\" do arquivo de configuração da passagem de sessão \"%2\" "
                                  "deve ter 4 caracteres.")
                       .arg(nome, caminho));
    return paraWin1252(valor);
}

} // namespace

QString SegredosHandover::caminhoArquivo()
{
    return caminhoArquivoPrivado();
}

std::optional<SegredosHandover> SegredosHandover::carrega()
{
    const QString caminho = caminhoArquivo();
    if (!arquivoPrivadoDisponivel())
        return std::nullopt;

    QSettings ini(caminho, QSettings::IniFormat);
    // Checked before any key is read, so a broken file gets its own message rather than a
    // missing-value one.
    if (ini.status() != QSettings::NoError)
        throw Erro(QStringLiteral("O arquivo de configuração da passagem de sessão \"%1\" está mal formado.")
                       .arg(caminho));
    ini.beginGroup(QStringLiteral("handover"));
    SegredosHandover s;
    s.chave = chaveDe(ini, caminho, QStringLiteral("Chave"));
    s.chavePadrao = chaveDe(ini, caminho, QStringLiteral("ChavePadrao"));
    const QString verificacao = ini.value(QStringLiteral("TextoVerificacao")).toString();
    // Eighteen upper-case ASCII letters or digits, so the Latin-1 conversion below keeps them byte
    // for byte.
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{18}$"));
    if (!formato.match(verificacao).hasMatch())
        throw Erro(QStringLiteral("O valor \"TextoVerificacao\" do arquivo de configuração da passagem de "
                                  "sessão \"%1\" deve ter 18 letras maiúsculas ou dígitos.")
                       .arg(caminho));
    s.verificacao = verificacao.toLatin1();
    return s;
}

} // namespace ensino
