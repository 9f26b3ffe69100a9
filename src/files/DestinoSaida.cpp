/*
 * Checks a target before a batch writes it. exigePastas, exigeArquivoComum and exigeMesmoTipo each
 * look at the file system and raise Erro with the path as caminhoLegivel shows it. exigeMesmoTipo
 * reads at most the first 64 KiB of an existing non-empty file and hands them to doTipo, which
 * picks a content test for each TipoSaida. caminhoDoBanco strips a server prefix from a database
 * text.
 */
#include "files/DestinoSaida.h"

#include "base/Erro.h"
#include "files/MensagensArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace ensino {

namespace {

// A header line of at least two field names between `separador`s: what gravaCsv (",") and the
// spreadsheets (";", after the byte-order mark that only they carry) write first.
bool ehCsvDeTabela(QByteArray inicio, QChar separador)
{
    const QString nome = QStringLiteral("[A-Za-z_][A-Za-z0-9_]*");
    // The header must be the whole first line: "ano,valor" matches, but a single name or a line
    // with a space does not.
    const QRegularExpression cabecalho(QStringLiteral("^%1(%2%1)+\r?$").arg(nome, QRegularExpression::escape(separador)));
    const bool marca = inicio.startsWith("\xEF\xBB\xBF");
    // The mark is required exactly for ';': a comma CSV with the mark, or a ';' one without it,
    // fails.
    if (marca != (separador == QLatin1Char(';')))
        return false;
    if (marca)
        inicio.remove(0, 3);
    const qsizetype quebra = inicio.indexOf('\n');
    // The first line must end inside the bytes read, and the chunk must hold no NUL byte.
    return !inicio.contains('\0') && quebra > 0 && cabecalho.match(QString::fromLatin1(inicio.left(quebra))).hasMatch();
}

// Text with a section header, a key line or a comment among its first lines: an INI file, even
// with a stray line written by hand.
bool ehIni(const QByteArray &inicio)
{
    if (inicio.contains('\0'))
        return false;
    for (const QByteArray &linha : inicio.split('\n')) {
        const QByteArray t = linha.trimmed();
        // An '=' at position 0 does not count, so a key line needs a name before it.
        if ((t.startsWith('[') && t.contains(']')) || t.indexOf('=') > 0 || t.startsWith(';'))
            return true;
    }
    return false;
}

// The header page of a Firebird database: page type 1, and the Firebird flag in the on-disk
// structure's version.
bool ehBancoFirebird(const QByteArray &inicio)
{
    return inicio.size() >= 20 && inicio[0] == 1 && (uchar(inicio[19]) & 0x80) != 0;
}

QString descricao(TipoSaida tipo)
{
    switch (tipo) {
    case TipoSaida::Pdf:
        return QStringLiteral("um PDF");
    case TipoSaida::Csv:
        return QStringLiteral("um CSV de quadro");
    case TipoSaida::Planilha:
        return QStringLiteral("uma planilha do Excel (.xlsx)");
    case TipoSaida::PlanilhaCsv:
        return QStringLiteral("uma planilha CSV");
    case TipoSaida::Ini:
        return QStringLiteral("um arquivo de configuração (INI)");
    case TipoSaida::Banco:
        return QStringLiteral("um banco de dados Firebird");
    case TipoSaida::Imagem:
        return QStringLiteral("uma imagem PNG");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

bool doTipo(const QByteArray &inicio, TipoSaida tipo)
{
    switch (tipo) {
    case TipoSaida::Pdf:
        return inicio.startsWith("%PDF-");
    case TipoSaida::Csv:
        return ehCsvDeTabela(inicio, QLatin1Char(','));
    case TipoSaida::Planilha:
        return inicio.startsWith("PK\x03\x04") && inicio.contains("xl/");
    case TipoSaida::PlanilhaCsv:
        return ehCsvDeTabela(inicio, QLatin1Char(';'));
    case TipoSaida::Ini:
        return ehIni(inicio);
    case TipoSaida::Banco:
        return ehBancoFirebird(inicio);
    case TipoSaida::Imagem:
        return inicio.startsWith("\x89PNG\r\n\x1A\n");
    }
    return false;
}

} // namespace

QString caminhoDoBanco(const QString &banco)
{
    // The host needs two or more characters without ':', '/' or '\': "srv:/dados/x.fdb" and
    // "srv/3050:/dados/x.fdb" give "/dados/x.fdb", while "C:\dados\x.fdb" has a one-letter drive
    // and stays whole.
    static const QRegularExpression servidor(QStringLiteral("^[^:/\\\\]{2,}(/[0-9]+)?:(.+)$"));
    const QRegularExpressionMatch m = servidor.match(banco);
    return m.hasMatch() ? m.captured(2) : banco;
}

void exigePastas(const QString &destino)
{
    // Walks up from the target's folder to the first one that exists. A folder there ends the
    // check and a file raises. Missing folders are skipped, and reaching the root also ends the
    // walk.
    for (QFileInfo pasta(QFileInfo(destino).absolutePath()); !pasta.isRoot(); pasta = QFileInfo(pasta.absolutePath())) {
        if (pasta.exists() && !pasta.isDir())
            throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\": \"%2\" não é uma pasta.")
                           .arg(caminhoLegivel(QFileInfo(destino).path()), caminhoLegivel(pasta.filePath())));
        if (pasta.exists())
            return;
    }
}

void exigeArquivoComum(const QString &destino)
{
    struct stat atual {};
    // A missing target, or a regular file reached through links, passes.
    if (::stat(QFile::encodeName(destino).constData(), &atual) != 0 || S_ISREG(atual.st_mode))
        return;
    const QString oque = S_ISDIR(atual.st_mode)                               ? QStringLiteral("é uma pasta")
                         : S_ISFIFO(atual.st_mode)                            ? QStringLiteral("é um FIFO")
                         : S_ISSOCK(atual.st_mode)                            ? QStringLiteral("é um socket")
                         : S_ISCHR(atual.st_mode) || S_ISBLK(atual.st_mode) ? QStringLiteral("é um dispositivo")
                                                                              : QStringLiteral("é um arquivo especial");
    throw Erro(QStringLiteral("O destino \"%1\" não é um arquivo comum (%2): ele não será substituído.")
                   .arg(caminhoLegivel(destino), oque));
}

void exigeMesmoTipo(const QString &destino, TipoSaida tipo)
{
    QFile existente(destino);
    // A missing or empty file may be replaced without reading it.
    if (!existente.exists() || existente.size() == 0)
        return;
    if (!existente.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não pode ser lido para conferir o que ele contém: ele "
                                  "não será substituído.")
                       .arg(caminhoLegivel(destino)));
    if (!doTipo(existente.read(64 * 1024), tipo))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não é %2: ele não será substituído. %3")
                       .arg(caminhoLegivel(destino), descricao(tipo),
                            tipo == TipoSaida::Csv ? QStringLiteral("Escolha outra pasta.") : QStringLiteral("Escolha outro nome.")));
}

} // namespace ensino
