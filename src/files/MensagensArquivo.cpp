/*
 * Turns a system error number into the Portuguese cause shown in a message, and a path into one
 * line of text with its control characters escaped. The two functions are independent and each
 * returns a new string.
 */
#include "files/MensagensArquivo.h"

#include <cerrno>
#include <cstring>

namespace ensino {

QString causaSistema(int erroSistema)
{
    // Several numbers share one phrase: EACCES and EPERM, EMFILE and ENFILE, and ENOTEMPTY and
    // EEXIST.
    switch (erroSistema) {
    case ENOSPC:
        return QStringLiteral("disco cheio");
    case EDQUOT:
        return QStringLiteral("cota de disco esgotada");
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case EROFS:
        return QStringLiteral("o sistema de arquivos só permite leitura");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("o destino é uma pasta");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case EFBIG:
        return QStringLiteral("o arquivo passou do tamanho máximo permitido");
    case ENAMETOOLONG:
        return QStringLiteral("o nome é longo demais para o sistema");
    case ELOOP:
        return QStringLiteral("links simbólicos demais no caminho");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais no sistema");
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("já existe uma pasta com esse nome");
    case EBUSY:
        return QStringLiteral("o arquivo está em uso pelo sistema");
    case EXDEV:
        return QStringLiteral("o destino está em outro sistema de arquivos");
    default:
        // Any number not listed shows itself and the C library's text in the locale's encoding, so
        // 22 gives "erro 22 do sistema (...)" with the locale's own wording.
        return QStringLiteral("erro %1 do sistema (%2)").arg(erroSistema).arg(QString::fromLocal8Bit(std::strerror(erroSistema)));
    }
}

QString caminhoLegivel(const QString &caminho)
{
    QString legivel;
    // The reserve is only a lower bound, because each escape makes the copy longer than the path.
    legivel.reserve(caminho.size());
    for (const QChar c : caminho) {
        if (c == QLatin1Char('\n'))
            legivel += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            legivel += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            legivel += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            legivel += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else if (c == QChar(0x2028) || c == QChar(0x2029))
            legivel += QStringLiteral("\\u") + QString::number(c.unicode(), 16);
        else
            legivel += c;
    }
    return legivel;
}

} // namespace ensino
