#pragma once
// An INI file with the semantics the suite relies on: section and key names are case-insensitive,
// values are trimmed (and lose one pair of enclosing quotes), text is Windows-1252, and writing a
// key rewrites only that key's line, keeping the rest of the file byte for byte (through a batch of
// outputs, LoteSaida.h: whole or not at all). A section named twice is read and written in its first
// occurrence only, as the suite does.
// A file is read once and kept for the whole process; it is read again only when it changed on disk
// (another file, size or modification time) or when this program rewrote it.
#include <QString>

namespace ensino {

class ArquivoIni {
public:
    explicit ArquivoIni(QString caminho);

    const QString &caminho() const { return m_caminho; }
    bool existe() const;

    // Raises Erro when the file exists but cannot be read or is not an INI file.
    QString le(const QString &secao, const QString &chave, const QString &padrao = {}) const;
    // Creates the file, the section or the key when absent. Raises Erro when it cannot write, and
    // for a section, key or value with a line break (or a NUL), which would add lines of its own.
    void grava(const QString &secao, const QString &chave, const QString &valor) const;

private:
    QString m_caminho;
};

// `pasta` + the file whose name matches `nome` regardless of case (the suite was written for a
// file system that ignores case); `pasta` + `nome` when there is none.
QString arquivoNaPasta(const QString &pasta, const QString &nome);

} // namespace ensino
