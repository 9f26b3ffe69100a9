#pragma once
// The hidden temporary file (".<nome>.<aleatório>.tmp") beside a target of a batch of outputs
// (LoteSaida.h). A write-only QIODevice, so that writers that take a device (QPdfWriter, QImage)
// write through it; a failed write is remembered and reported by fecha() even when the writer
// ignored it. Removed on destruction unless its name was handed over (entrega). Internal to the gate.
#include <QIODevice>
#include <QString>

namespace ensino {

class ArquivoTemporario : public QIODevice {
public:
    // Created beside `final` (the file it will replace, links resolved), with the permissions of the
    // file there when there is one. `destino` is the target as the caller named it, for messages.
    // Raises Erro when the folder does not take it.
    ArquivoTemporario(const QString &destino, const QByteArray &final);
    ~ArquivoTemporario() override;

    const QByteArray &caminho() const { return m_caminho; }
    // Writes what is pending, flushes it to disk and closes; raises Erro naming the target and the cause.
    void fecha();
    // The file is no longer removed on destruction: it was renamed into place.
    void entrega() { m_caminho.clear(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *dados, qint64 tamanho) override;

private:
    bool despeja();
    [[noreturn]] void falha(int erroSistema);

    QString m_destino;
    QByteArray m_caminho;
    int m_fd = -1;
    int m_erro = 0; // the first failed write
    QByteArray m_pendente;
};

} // namespace ensino
