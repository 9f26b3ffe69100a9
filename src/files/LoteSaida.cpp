/*
 * Writes a batch of outputs together. reserva checks each target and returns an AlvoSaida, written
 * either through a lazily created ArquivoTemporario (dispositivo, grava) or as a file inside a
 * private hidden folder (caminhoProprio), never both. conclui finishes every target, checks each
 * again, and keeps each previous file aside under a hard link. It then renames the new files into
 * place under the temporarios lock, renaming back the ones already done if one fails. Without
 * conclui, the destructor removes the temporary files and the folders the batch created.
 */
#include "files/LoteSaida.h"

#include "base/Erro.h"
#include "files/ArquivoTemporario.h"
#include "files/DestinoSaida.h"
#include "files/MensagensArquivo.h"
#include "files/Temporarios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ensino {

namespace {

// Compares device and inode, so two spellings or hard links of one file match; an empty or missing
// path never matches.
bool mesmoArquivo(const QByteArray &a, const QByteArray &b)
{
    struct stat sa {};
    struct stat sb {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The file a target names, with every link resolved: the existing file, or the canonical path of
// the nearest existing folder followed by the names still to be made.
QByteArray resolvido(const QString &destino)
{
    const QFileInfo info(destino);
    if (info.exists())
        return QFile::encodeName(info.canonicalFilePath());
    QStringList faltam;
    QFileInfo existente(info.absoluteFilePath());
    // For "/home/u/novo/sub/r.pdf" with only "/home/u" existing, faltam becomes novo, sub, r.pdf,
    // which is appended to the canonical "/home/u".
    while (!existente.exists() && !existente.isRoot()) {
        faltam.prepend(existente.fileName());
        existente = QFileInfo(existente.absolutePath());
    }
    return QFile::encodeName(QDir::cleanPath(existente.canonicalFilePath() + QLatin1Char('/') + faltam.join(QLatin1Char('/'))));
}

QByteArray pastaDe(const QByteArray &arquivo)
{
    const qsizetype barra = arquivo.lastIndexOf('/');
    return barra > 0 ? arquivo.left(barra) : QByteArray("/");
}

QByteArray nomeDe(const QByteArray &arquivo)
{
    return arquivo.mid(arquivo.lastIndexOf('/') + 1);
}

// A hidden name beside `arquivo` that nothing has yet: ".<nome>.<aleatório><sufixo>".
QByteArray nomeOculto(const QByteArray &arquivo, const char *sufixo)
{
    // "/tmp/r.pdf" with ".tmp" gives "/tmp/.r.pdf.<base 36 number>.tmp".
    return pastaDe(arquivo) + "/." + nomeDe(arquivo) + '.'
        + QByteArray::number(QRandomGenerator::system()->generate(), 36) + sufixo;
}

// The folder entries of the renamed files reach the disk too; some file systems cannot sync a
// folder, which changes nothing for the files themselves.
void sincronizaPasta(const QByteArray &pasta)
{
    const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

[[noreturn]] void falhaGravacao(const QString &destino, int erroSistema)
{
    throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                   .arg(caminhoLegivel(destino), causaSistema(erroSistema)));
}

} // namespace

AlvoSaida::AlvoSaida(QString destino, TipoSaida tipo, QByteArray final)
    : m_destino(std::move(destino)), m_tipo(tipo), m_final(std::move(final))
{
}

AlvoSaida::~AlvoSaida()
{
    apagaTemporarios();
}

void AlvoSaida::grava(const QByteArray &conteudo)
{
    dispositivo().write(conteudo);
}

QIODevice &AlvoSaida::dispositivo()
{
    if (!m_pastaPropria.isEmpty())
        throw Erro(QStringLiteral("O arquivo \"%1\" já é gravado por um caminho próprio.").arg(caminhoLegivel(m_destino)));
    // Created on first use, so a target written through caminhoProprio never gets a temporary
    // file.
    if (!m_arquivo)
        m_arquivo = std::make_unique<ArquivoTemporario>(m_destino, m_final);
    return *m_arquivo;
}

QString AlvoSaida::caminhoProprio()
{
    if (m_arquivo)
        throw Erro(QStringLiteral("O arquivo \"%1\" já é gravado por um dispositivo.").arg(caminhoLegivel(m_destino)));
    for (int tentativa = 0; m_pastaPropria.isEmpty(); ++tentativa) {
        const QByteArray pasta = nomeOculto(m_final, ".tmp");
        // Mode 0700 keeps the folder to its owner; an existing name is retried, up to 101 tries.
        if (::mkdir(pasta.constData(), 0700) == 0) {
            m_pastaPropria = pasta;
            temporarios::registra(m_pastaPropria);
        } else if (errno != EEXIST || tentativa >= 100) {
            falhaGravacao(m_destino, errno);
        }
    }
    // The file keeps the target's own name inside the hidden folder, so termina knows where to
    // find it.
    return QFile::decodeName(m_pastaPropria + '/' + nomeDe(m_final));
}

QByteArray AlvoSaida::termina()
{
    if (m_arquivo) {
        // fecha raises on a failed write, so the returned path names a complete, synced file.
        m_arquivo->fecha();
        return m_arquivo->caminho();
    }
    const QByteArray feito = m_pastaPropria + '/' + nomeDe(m_final);
    const int fd = m_pastaPropria.isEmpty() ? -1 : ::open(feito.constData(), O_RDONLY | O_CLOEXEC);
    // With no private folder, or nothing written in it, the target received nothing.
    if (fd < 0 && (m_pastaPropria.isEmpty() || errno == ENOENT))
        throw Erro(QStringLiteral("Nada foi gravado no arquivo \"%1\".").arg(caminhoLegivel(m_destino)));
    if (fd < 0)
        falhaGravacao(m_destino, errno);
    struct stat st {};
    // Anything other than a regular file there is reported as EISDIR; a regular file is synced to
    // disk.
    const int erro = ::fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? EISDIR : ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    if (erro != 0)
        falhaGravacao(m_destino, erro);
    struct stat atual {};
    if (::stat(m_final.constData(), &atual) == 0) // the new file keeps the permissions of the one it replaces
        ::chmod(feito.constData(), atual.st_mode & 07777);
    return feito;
}

void AlvoSaida::apagaTemporarios()
{
    // The device's destructor removes its temporary file unless entrega was called.
    m_arquivo.reset();
    if (!m_pastaPropria.isEmpty())
        temporarios::remove(m_pastaPropria);
    m_pastaPropria.clear();
    // Unlinks the hard link conclui made to the replaced file, leaving the target itself in place.
    if (!m_anterior.isEmpty())
        ::unlink(m_anterior.constData());
    m_anterior.clear();
}

LoteSaida::LoteSaida(ArquivosProtegidos protegidos) : m_protegidos(std::move(protegidos)) {}

LoteSaida::~LoteSaida()
{
    if (m_concluido)
        return;
    // Targets are cleared first, so their files and private folders are gone before the created
    // folders. Those folders are removed deepest first, since criaPastas made them parent first.
    m_alvos.clear();
    for (auto pasta = m_pastasCriadas.rbegin(); pasta != m_pastasCriadas.rend(); ++pasta)
        temporarios::remove(*pasta);
}

AlvoSaida &LoteSaida::reserva(const QString &destino, TipoSaida tipo)
{
    if (m_concluido)
        throw Erro(QStringLiteral("As saídas desta execução já foram gravadas."));
    // Every check up to exigeMesmoTipo runs before criaPastas, so a target refused by them leaves
    // no new folder behind.
    exigePastas(destino);
    exigeArquivoComum(destino);
    if (destino.isEmpty() || destino.endsWith(QLatin1Char('/')))
        throw Erro(QStringLiteral("O destino \"%1\" não é o nome de um arquivo.").arg(caminhoLegivel(destino)));
    const QByteArray final = resolvido(destino);
    confere(destino, final);
    exigeMesmoTipo(destino, tipo);
    criaPastas(destino);
    // Write and search rights on the folder are needed to create and rename files there.
    if (::access(pastaDe(final).constData(), W_OK | X_OK) != 0)
        falhaGravacao(destino, errno);
    // The vector holds pointers, so the returned reference stays valid as more targets are
    // reserved.
    m_alvos.push_back(std::unique_ptr<AlvoSaida>(new AlvoSaida(destino, tipo, final)));
    return *m_alvos.back();
}

void LoteSaida::confere(const QString &destino, const QByteArray &final) const
{
    if (mesmoArquivo(final, QFile::encodeName(caminhoDoBanco(m_protegidos.banco))))
        throw Erro(QStringLiteral("O destino \"%1\" é o banco de dados do exercício em uso: ele não será substituído. "
                                  "Escolha outro arquivo.")
                       .arg(caminhoLegivel(destino)));
    if (mesmoArquivo(final, QFile::encodeName(m_protegidos.ini)))
        throw Erro(QStringLiteral("O destino \"%1\" é o arquivo de configuração da suíte em uso: ele não será "
                                  "substituído. Escolha outro arquivo.")
                       .arg(caminhoLegivel(destino)));
    for (const auto &outro : m_alvos)
        if (outro->m_final == final || mesmoArquivo(outro->m_final, final))
            throw Erro(QStringLiteral("O arquivo \"%1\" é o mesmo de outra saída desta execução (\"%2\"): dê um nome a "
                                      "cada uma.")
                           .arg(caminhoLegivel(destino), caminhoLegivel(outro->m_destino)));
}

void LoteSaida::criaPastas(const QString &destino)
{
    QStringList faltam;
    // For "/home/u/a/b/r.pdf" with "/home/u" existing, faltam is "/home/u/a" then "/home/u/a/b",
    // made in that order.
    for (QFileInfo pasta(QFileInfo(destino).absolutePath()); !pasta.exists() && !pasta.isRoot();
         pasta = QFileInfo(pasta.absolutePath()))
        faltam.prepend(pasta.absoluteFilePath());
    for (const QString &pasta : std::as_const(faltam)) {
        const QByteArray nativa = QFile::encodeName(pasta);
        // A mode of 0777 is narrowed by the process umask.
        if (::mkdir(nativa.constData(), 0777) != 0)
            throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\": %2.")
                           .arg(caminhoLegivel(pasta), causaSistema(errno)));
        // Recorded one by one, so a failure midway still leaves the folders already made for the
        // destructor to remove.
        m_pastasCriadas.push_back(nativa);
        temporarios::registraPasta(nativa);
    }
}

void LoteSaida::conclui()
{
    if (m_concluido)
        throw Erro(QStringLiteral("As saídas desta execução já foram gravadas."));
    if (temporarios::descartados()) // a signal ends the run (checked again before the renames)
        throw Erro(QStringLiteral("A execução foi interrompida: nenhum arquivo foi gravado."));
    std::vector<QByteArray> novos;
    // Every termina runs before any rename, so a write failure anywhere raises with no target
    // touched.
    for (const auto &alvo : m_alvos)
        novos.push_back(alvo->termina());
    // what a target became since it was reserved
    for (const auto &alvo : m_alvos) {
        // A target may have turned into a folder, a device or another kind of file while the batch
        // was written.
        exigeArquivoComum(alvo->m_destino);
        exigeMesmoTipo(alvo->m_destino, alvo->m_tipo);
    }

    // The targets with their previous file kept aside first: a target whose previous file cannot be
    // kept (a file system without hard links) is renamed last, when every other one is in place.
    std::vector<size_t> ordem;
    std::vector<size_t> semCopia;
    for (size_t i = 0; i < m_alvos.size(); ++i) {
        AlvoSaida &alvo = *m_alvos[i];
        struct stat st {};
        if (::stat(alvo.m_final.constData(), &st) != 0) {
            ordem.push_back(i);
            continue;
        }
        const QByteArray anterior = nomeOculto(alvo.m_final, ".anterior.tmp");
        // A hard link under a hidden name keeps the previous content reachable after the rename
        // replaces it.
        if (::link(alvo.m_final.constData(), anterior.constData()) == 0) {
            alvo.m_anterior = anterior;
            ordem.push_back(i);
        } else {
            semCopia.push_back(i);
        }
    }
    // For targets A (new), B (kept) and C (no link), ordem is A, B, then C.
    ordem.insert(ordem.end(), semCopia.begin(), semCopia.end());

    {
        // The interruption check and the renames run under one lock from temporarios::trava.
        const std::unique_lock<std::mutex> trava = temporarios::trava();
        if (temporarios::descartados())
            throw Erro(QStringLiteral("A execução foi interrompida: nenhum arquivo foi gravado."));
        for (size_t n = 0; n < ordem.size(); ++n) {
            const AlvoSaida &alvo = *m_alvos[ordem[n]];
            if (::rename(novos[ordem[n]].constData(), alvo.m_final.constData()) != 0) {
                const int erro = errno;
                // Undoes the renames already done: a target with a kept previous file gets it
                // back, and any other is unlinked.
                for (size_t desfeito = 0; desfeito < n; ++desfeito) {
                    const AlvoSaida &renomeado = *m_alvos[ordem[desfeito]];
                    if (!renomeado.m_anterior.isEmpty())
                        ::rename(renomeado.m_anterior.constData(), renomeado.m_final.constData());
                    else
                        ::unlink(renomeado.m_final.constData());
                }
                falhaGravacao(alvo.m_destino, erro);
            }
        }
        // novos and m_alvos share indexes. A renamed device file is forgotten by temporarios and
        // handed over, so no destructor removes it.
        for (size_t i = 0; i < m_alvos.size(); ++i)
            if (m_alvos[i]->m_arquivo) {
                temporarios::esquece(novos[i]);
                m_alvos[i]->m_arquivo->entrega();
            }
        for (const QByteArray &pasta : m_pastasCriadas)
            temporarios::esquece(pasta);
        // Set under the lock, after the temporary files are forgotten, so the destructor leaves
        // the created folders.
        m_concluido = true;
    }
    QSet<QByteArray> pastas;
    for (const auto &alvo : m_alvos) {
        // Removes the kept previous files and the private folders, whose files the renames moved
        // out.
        alvo->apagaTemporarios();
        pastas.insert(pastaDe(alvo->m_final));
    }
    // Each distinct folder is synced once.
    for (const QByteArray &pasta : std::as_const(pastas))
        sincronizaPasta(pasta);
}

} // namespace ensino
