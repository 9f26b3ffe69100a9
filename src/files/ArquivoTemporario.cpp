/*
 * Provides the temporary file behind one target of a batch. It follows the same write path as
 * ArquivoSeguro: a 64 KiB buffer, memory of the first error, and fsync before close. It never
 * renames itself. Its name is registered with temporarios and removed through it. fecha only
 * finishes the file, so that the batch can rename it and then call entrega.
 */
#include "files/ArquivoTemporario.h"

#include "base/Erro.h"
#include "files/MensagensArquivo.h"
#include "files/Temporarios.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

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
        if (escritos == 0)
            return EIO;
        dados += escritos;
        tamanho -= escritos;
    }
    return 0;
}

} // namespace

ArquivoTemporario::ArquivoTemporario(const QString &destino, const QByteArray &final) : m_destino(destino)
{
    struct stat atual {};
    const bool existe = ::stat(final.constData(), &atual) == 0;
    const qsizetype barra = final.lastIndexOf('/');
    // For "/home/u/rel.pdf" the prefix is "/home/u/.rel.pdf."; a bare "rel.pdf" has barra -1 and
    // gives ".rel.pdf.".
    const QByteArray prefixo = final.left(barra + 1) + '.' + final.mid(barra + 1) + '.';
    for (int tentativa = 0; m_fd < 0; ++tentativa) {
        const QByteArray nome = prefixo + QByteArray::number(QRandomGenerator::system()->generate(), 36) + ".tmp";
        m_fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_caminho = nome;
            // Registered as soon as it exists; the destructor and falha hand it back to
            // temporarios::remove.
            temporarios::registra(m_caminho);
        } else if (errno != EEXIST || tentativa >= 100) {
            // Throws out of the constructor after cleaning up, so nothing is left open.
            falha(errno);
        }
    }
    if (existe) // the new file keeps the permissions of the one it replaces
        ::fchmod(m_fd, atual.st_mode & 07777);
    QIODevice::open(QIODevice::WriteOnly);
}

ArquivoTemporario::~ArquivoTemporario()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_caminho.isEmpty())
        temporarios::remove(m_caminho);
}

qint64 ArquivoTemporario::writeData(const char *dados, qint64 tamanho)
{
    if (m_erro != 0 || m_fd < 0)
        return -1;
    m_pendente.append(dados, qsizetype(tamanho));
    if (m_pendente.size() >= kBloco && !despeja())
        return -1;
    return tamanho;
}

bool ArquivoTemporario::despeja()
{
    if (m_erro == 0 && !m_pendente.isEmpty())
        m_erro = escreveTudo(m_fd, m_pendente.constData(), m_pendente.size());
    // Pending bytes are dropped even on a failure; m_erro keeps the first error.
    m_pendente.clear();
    return m_erro == 0;
}

void ArquivoTemporario::falha(int erroSistema)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_caminho.isEmpty())
        temporarios::remove(m_caminho);
    m_caminho.clear();
    if (isOpen())
        QIODevice::close();
    throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                   .arg(caminhoLegivel(m_destino), causaSistema(erroSistema)));
}

void ArquivoTemporario::fecha()
{
    // If the file is already closed or has failed, there is nothing more to do, unlike a repeated
    // ArquivoSeguro::conclui.
    if (m_fd < 0)
        return;
    if (!despeja())
        falha(m_erro);
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        falha(errno);
    const int fd = m_fd;
    // Cleared before close so that falha below does not close it twice.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        falha(errno);
    QIODevice::close();
}

} // namespace ensino
