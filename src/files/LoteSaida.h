#pragma once
// The one way the program writes a file. A batch ("lote") holds the outputs of one run (a
// statement's PDF, workbook and CSV files, a package, an export, an INI rewrite, the demo year):
//
// - reserva() checks a target before the run and raises Erro when it is the year's database or the
//   suite INI in use, a folder, a device, a FIFO or a socket (or a link to any of them), the same
//   file as another target of the batch (same device and inode, or the same path once resolved),
//   or an existing file of another kind (DestinoSaida.h); then it creates the missing folders on the
//   way and makes sure the folder takes files.
// - The run writes each target to a hidden temporary file beside it (".<nome>.<aleatório>.tmp"),
//   every write, the flush to disk and the close checked: grava() the whole content, dispositivo()
//   a write-only device for writers that stream (QPdfWriter, QImage), or caminhoProprio() a path in a
//   private temporary folder beside the target for a writer that makes the file itself (the database
//   engine, the workbook library; its scratch files may go in that folder too).
// - conclui() renames every target into place together: when one rename fails, the targets already
//   renamed get their previous file back, so the run replaces all of them or none.
// - A batch destroyed before conclui() (an error, a cancel) removes its temporary files and the
//   folders it created: the previous files stay as they were.
//
// Every message is Portuguese and names the file and the cause ("disco cheio", "permissão negada").
// A run killed in the middle leaves the targets untouched and its hidden temporary files.
#include "files/TipoSaida.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

namespace ensino {

class ArquivoTemporario;

// What no output of a run may replace: the year's database (the connection's text, "host:path"
// for a server, whose path is compared when it is a file of this machine) and the suite INI in use.
struct ArquivosProtegidos {
    QString banco;
    QString ini;
};

class AlvoSaida {
public:
    ~AlvoSaida();
    AlvoSaida(const AlvoSaida &) = delete;
    AlvoSaida &operator=(const AlvoSaida &) = delete;

    // As the caller named it.
    const QString &destino() const { return m_destino; }
    TipoSaida tipo() const { return m_tipo; }

    // Writes `conteudo` after what was written before; a failure is reported by conclui(), naming
    // the file and the cause. Raises Erro when the temporary file cannot be made.
    void grava(const QByteArray &conteudo);
    // The temporary file as a write-only device; a failed write is reported by conclui().
    QIODevice &dispositivo();
    // A path for a writer that creates the file itself, in a private folder beside the target (the
    // folder of the path); conclui() renames that file into place. Raises Erro when the folder
    // cannot be made.
    QString caminhoProprio();

private:
    friend class LoteSaida;
    AlvoSaida(QString destino, TipoSaida tipo, QByteArray final);
    // The finished temporary file, flushed to disk; raises Erro naming the target.
    QByteArray termina();
    void apagaTemporarios();

    QString m_destino;
    TipoSaida m_tipo;
    QByteArray m_final; // the file replaced: the target with its links resolved
    std::unique_ptr<ArquivoTemporario> m_arquivo;
    QByteArray m_pastaPropria;
    QByteArray m_anterior; // while conclui renames: a hard link to the file replaced
};

class LoteSaida {
public:
    explicit LoteSaida(ArquivosProtegidos protegidos = {});
    ~LoteSaida();
    LoteSaida(const LoteSaida &) = delete;
    LoteSaida &operator=(const LoteSaida &) = delete;

    // Checks and reserves a target; the reference lives as long as the batch.
    AlvoSaida &reserva(const QString &destino, TipoSaida tipo);
    // Renames every reserved target into place, or none. Raises Erro naming the file and the cause.
    void conclui();

private:
    void confere(const QString &destino, const QByteArray &final) const;
    void criaPastas(const QString &destino);
    void desfaz(size_t renomeados);

    ArquivosProtegidos m_protegidos;
    std::vector<std::unique_ptr<AlvoSaida>> m_alvos;
    std::vector<QByteArray> m_pastasCriadas; // in the order they were made
    bool m_concluido = false;
};

// Removes the temporary files and folders of every batch of the process and makes every later
// conclui() fail: for a run that ends on a signal, from any thread. A batch renaming its targets at
// that moment finishes first.
void descartaSaidasPendentes();

} // namespace ensino
