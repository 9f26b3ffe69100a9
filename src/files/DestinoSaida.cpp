#include "files/DestinoSaida.h"

#include "files/ArquivoSeguro.h"
#include "base/Erro.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace ensino {

namespace {

bool mesmoArquivo(const QString &a, const QString &b)
{
    struct stat sa {};
    struct stat sb {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &sa) == 0
        && ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The path of "host:path" (or "host/port:path"); a local path as it stands.
QString caminhoDoBanco(const QString &banco)
{
    static const QRegularExpression servidor(QStringLiteral("^[^:/\\\\]{2,}(/[0-9]+)?:(.+)$"));
    const QRegularExpressionMatch m = servidor.match(banco);
    return m.hasMatch() ? m.captured(2) : banco;
}

// A header line of field names between `separador`s: what gravaCsv (",") and the spreadsheets of
// the origins (";", after a byte-order mark) write first.
bool ehCsvDeTabela(QByteArray inicio, QChar separador)
{
    const QString nome = QStringLiteral("[A-Za-z_][A-Za-z0-9_]*");
    const QRegularExpression cabecalho(QStringLiteral("^%1(%2%1)*\r?$").arg(nome, QRegularExpression::escape(separador)));
    if (inicio.startsWith("\xEF\xBB\xBF"))
        inicio.remove(0, 3);
    const qsizetype quebra = inicio.indexOf('\n');
    return !inicio.contains('\0') && quebra > 0 && cabecalho.match(QString::fromLatin1(inicio.left(quebra))).hasMatch();
}

// The folders on the way to the target must be folders (the missing ones are created later).
void exigePastas(const QString &destino)
{
    for (QFileInfo pasta(QFileInfo(destino).absolutePath()); !pasta.isRoot(); pasta = QFileInfo(pasta.absolutePath())) {
        if (pasta.exists() && !pasta.isDir())
            throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\": \"%2\" não é uma pasta.")
                           .arg(QFileInfo(destino).path(), pasta.filePath()));
        if (pasta.exists())
            return;
    }
}

} // namespace

void verificaDestinoSaida(const QString &destino, TipoSaida tipo, const QString &banco, const QString &ini)
{
    if (mesmoArquivo(destino, caminhoDoBanco(banco)))
        throw Erro(QStringLiteral("O destino \"%1\" é o banco de dados do exercício em uso: ele não será substituído. "
                                  "Escolha outro arquivo.")
                       .arg(destino));
    if (mesmoArquivo(destino, ini))
        throw Erro(QStringLiteral("O destino \"%1\" é o arquivo de configuração da suíte em uso: ele não será "
                                  "substituído. Escolha outro arquivo.")
                       .arg(destino));
    exigePastas(destino);
    ArquivoSeguro::exigeArquivoComum(destino);
    QFile existente(destino);
    if (!existente.exists() || existente.size() == 0)
        return;
    if (!existente.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não pode ser lido para conferir o que ele contém: ele "
                                  "não será substituído.")
                       .arg(destino));
    const QByteArray inicio = existente.read(64 * 1024);
    if (tipo == TipoSaida::Pdf && !inicio.startsWith("%PDF-"))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não é um PDF: ele não será substituído. Escolha outro "
                                  "nome.")
                       .arg(destino));
    if (tipo == TipoSaida::Planilha && !(inicio.startsWith("PK\x03\x04") && inicio.contains("xl/")))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não é uma planilha do Excel (.xlsx): ele não será "
                                  "substituído. Escolha outro nome.")
                       .arg(destino));
    if (tipo == TipoSaida::Csv && !ehCsvDeTabela(inicio, QLatin1Char(',')))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não é um CSV de quadro: ele não será substituído. "
                                  "Escolha outra pasta.")
                       .arg(destino));
    if (tipo == TipoSaida::PlanilhaCsv && !ehCsvDeTabela(inicio, QLatin1Char(';')))
        throw Erro(QStringLiteral("O arquivo \"%1\" já existe e não é uma planilha CSV: ele não será substituído. "
                                  "Escolha outro nome.")
                       .arg(destino));
}

} // namespace ensino
