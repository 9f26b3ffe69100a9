#pragma once
// A file written whole or not at all. The bytes go to a temporary file in the target's folder;
// every write, the flush to disk and the close are checked, and only then the temporary file is
// renamed over the target. On any failure the target keeps what it had, the temporary file is
// removed and Erro names the file and the cause ("disco cheio", "permissão negada", ...).
// A run killed in the middle leaves the target untouched (and a hidden ".<nome>.*.tmp" beside it).
//
// It is a write-only QIODevice, so writers that take a device (QPdfWriter) write through it; a
// failed write is remembered and reported by conclui() even when the writer ignored it.
#include <QIODevice>
#include <QString>

namespace ensino {

class ArquivoSeguro : public QIODevice {
public:
    // Creates the temporary file. Raises Erro when the folder cannot take it, or when the target
    // exists and is not a regular file (a folder, a device).
    explicit ArquivoSeguro(const QString &destino);
    ~ArquivoSeguro() override;

    const QString &destino() const { return m_destino; }
    // Writes what is pending, flushes it to disk, closes and renames over the target.
    void conclui();

    // The whole content at once.
    static void grava(const QString &destino, const QByteArray &conteudo);
    // Raises Erro when `destino` exists and is not a regular file (a folder, a device): such a
    // target is never replaced.
    static void exigeArquivoComum(const QString &destino);

    // The Portuguese text of a system error number ("disco cheio" for ENOSPC).
    static QString causa(int erroSistema);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *dados, qint64 tamanho) override;

private:
    bool despeja();
    [[noreturn]] void falha(int erroSistema);

    QString m_destino;    // as the caller named it, for messages
    QByteArray m_final;   // the file that is replaced (symbolic links resolved)
    QByteArray m_temporario;
    int m_fd = -1;
    int m_erro = 0;       // first failed write
    QByteArray m_pendente;
};

} // namespace ensino
