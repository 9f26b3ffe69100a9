/*
 * Keeps one process-wide registry, under a single mutex, of the temporary paths on disk and of
 * whether each is a folder removed only when empty. registra and remove keep it current.
 * descartaSaidasPendentes deletes everything listed and sets a flag that a batch reads under
 * trava() before it renames.
 */
#include "files/Temporarios.h"

#include "files/LoteSaida.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace ensino {

namespace {

struct Registro {
    std::mutex trava;
    QHash<QByteArray, bool> caminhos; // true: a folder removed only when empty
    bool descartados = false;
};

Registro &registro()
{
    // A function-local static is built on first use, whatever the order of static initialization.
    static Registro r;
    return r;
}

void apaga(const QByteArray &caminho, bool soVazia)
{
    if (soVazia)
        ::rmdir(caminho.constData());
    else if (::unlink(caminho.constData()) != 0 && errno == EISDIR)
        QDir(QFile::decodeName(caminho)).removeRecursively();
}

} // namespace

void temporarios::registra(const QByteArray &caminho)
{
    const std::lock_guard<std::mutex> trava(registro().trava);
    registro().caminhos.insert(caminho, false);
}

void temporarios::registraPasta(const QByteArray &caminho)
{
    const std::lock_guard<std::mutex> trava(registro().trava);
    registro().caminhos.insert(caminho, true);
}

void temporarios::remove(const QByteArray &caminho)
{
    const std::lock_guard<std::mutex> trava(registro().trava);
    // A path that was never registered is treated as a file or private folder, since the value
    // defaults to false.
    apaga(caminho, registro().caminhos.value(caminho, false));
    registro().caminhos.remove(caminho);
}

std::unique_lock<std::mutex> temporarios::trava()
{
    return std::unique_lock<std::mutex>(registro().trava);
}

bool temporarios::descartados()
{
    // Reads without locking, so the caller must already hold trava(); esquece has the same rule.
    return registro().descartados;
}

void temporarios::esquece(const QByteArray &caminho)
{
    registro().caminhos.remove(caminho);
}

void descartaSaidasPendentes()
{
    const std::lock_guard<std::mutex> trava(registro().trava);
    QList<QByteArray> caminhos = registro().caminhos.keys();
    // files before the folders that hold them, the deepest folders first
    std::sort(caminhos.begin(), caminhos.end(), [](const QByteArray &a, const QByteArray &b) {
        // Sorting by length puts a file ahead of its folder, because a path inside a folder is
        // always longer than the folder's own path.
        return a.size() > b.size();
    });
    for (const QByteArray &caminho : std::as_const(caminhos))
        apaga(caminho, registro().caminhos.value(caminho));
    registro().caminhos.clear();
    registro().descartados = true;
}

} // namespace ensino
