/*
 * Writes one file atomically. The constructor resolves the target and creates a hidden temporary
 * file beside it with O_EXCL. Bytes collect in m_pendente and are written in batches of at least
 * 64 KiB by despeja, and conclui flushes, syncs, closes and renames. The first write error is kept
 * in m_erro, so later writes fail and conclui reports it. falha closes the descriptor, removes the
 * temporary file and resets the device before throwing; the destructor unlinks any temporary file
 * that was never renamed.
 */
#include "files/ArquivoSeguro.h"

#include "base/Erro.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

// Pending bytes are written once they reach 64 KiB: three 30 KiB writes leave 60 KiB pending, then
// 90 KiB go out in one call.
constexpr qsizetype kBloco = 64 * 1024;

// Writes everything or answers the system error number.
int escreveTudo(int fd, const char *dados, qsizetype tamanho)
{
    while (tamanho > 0) {
        const ssize_t escritos = ::write(fd, dados, size_t(tamanho));
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write of zero bytes would loop forever, so it is reported as EIO.
        if (escritos == 0)
            return EIO;
        dados += escritos;
        tamanho -= escritos;
    }
    return 0;
}

// The folder entry of the renamed file reaches the disk too; some file systems cannot sync a
// folder, which changes nothing for the file itself.
void sincronizaPasta(const QByteArray &arquivo)
{
    const qsizetype barra = arquivo.lastIndexOf('/');
    // "/tmp/a.pdf" gives "/tmp"; "/a.pdf" has its slash at 0 and gives "/".
    const QByteArray pasta = barra > 0 ? arquivo.left(barra) : QByteArray("/");
    const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString ArquivoSeguro::causa(int erroSistema)
{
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
        return QStringLiteral("o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais no sistema");
    default:
        // Any other number gives its value and the C library text.
        return QStringLiteral("erro %1 do sistema (%2)").arg(erroSistema).arg(QString::fromLocal8Bit(std::strerror(erroSistema)));
    }
}

ArquivoSeguro::ArquivoSeguro(const QString &destino) : m_destino(destino)
{
    const QFileInfo info(destino);
    // A link is followed only when its target exists; a dangling link is itself the file replaced.
    const QString final = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    m_final = QFile::encodeName(final);
    exigeArquivoComum(destino);
    struct stat atual {};
    const bool existe = ::stat(m_final.constData(), &atual) == 0;

    const QFileInfo alvo(final);
    // For "/home/u/rel.pdf" the names are "/home/u/.rel.pdf.<base 36 number>.tmp".
    const QByteArray prefixo = QFile::encodeName(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName()) + '.';
    // O_EXCL never takes a name another file holds. After 101 tries, or on any error other than
    // EEXIST, falha throws out of the constructor. The destructor then does not run, so falha has
    // to clean up by itself.
    for (int tentativa = 0; m_fd < 0; ++tentativa) {
        const QByteArray nome = prefixo + QByteArray::number(QRandomGenerator::system()->generate(), 36) + ".tmp";
        m_fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            m_temporario = nome;
        else if (errno != EEXIST || tentativa >= 100)
            falha(errno);
    }
    if (existe) // the new file keeps the permissions of the one it replaces
        ::fchmod(m_fd, atual.st_mode & 07777);
    // Sets only the base device state so that write() reaches writeData; the descriptor is already
    // open.
    QIODevice::open(QIODevice::WriteOnly);
}

ArquivoSeguro::~ArquivoSeguro()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporario.isEmpty())
        ::unlink(m_temporario.constData());
}

qint64 ArquivoSeguro::writeData(const char *dados, qint64 tamanho)
{
    if (m_erro != 0 || m_fd < 0)
        return -1;
    m_pendente.append(dados, qsizetype(tamanho));
    if (m_pendente.size() >= kBloco && !despeja())
        return -1;
    return tamanho;
}

bool ArquivoSeguro::despeja()
{
    if (m_erro == 0 && !m_pendente.isEmpty())
        m_erro = escreveTudo(m_fd, m_pendente.constData(), m_pendente.size());
    // Cleared even after a failure; m_erro keeps the first error.
    m_pendente.clear();
    return m_erro == 0;
}

void ArquivoSeguro::falha(int erroSistema)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporario.isEmpty())
        ::unlink(m_temporario.constData());
    m_temporario.clear();
    if (isOpen())
        QIODevice::close();
    throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(m_destino, causa(erroSistema)));
}

void ArquivoSeguro::conclui()
{
    // A second conclui, or one after a failure, raises here.
    if (m_fd < 0)
        throw Erro(QStringLiteral("O arquivo \"%1\" já foi concluído.").arg(m_destino));
    if (!despeja())
        falha(m_erro);
    // EINVAL means this file cannot be synced, which is not taken as a failure.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        falha(errno);
    const int fd = m_fd;
    // Cleared before close so that a falha below does not close the descriptor twice.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        falha(errno);
    QIODevice::close();
    if (::rename(m_temporario.constData(), m_final.constData()) != 0)
        falha(errno);
    // Cleared after the rename so that neither the destructor nor a later falha unlinks that name.
    m_temporario.clear();
    sincronizaPasta(m_final);
}

void ArquivoSeguro::exigeArquivoComum(const QString &destino)
{
    struct stat atual {};
    if (::stat(QFile::encodeName(destino).constData(), &atual) == 0 && !S_ISREG(atual.st_mode))
        throw Erro(QStringLiteral("O destino \"%1\" não é um arquivo comum (é uma pasta ou um dispositivo): ele não "
                                  "será substituído.")
                       .arg(destino));
}

void ArquivoSeguro::grava(const QString &destino, const QByteArray &conteudo)
{
    ArquivoSeguro arquivo(destino);
    arquivo.write(conteudo);
    arquivo.conclui();
}

} // namespace ensino
