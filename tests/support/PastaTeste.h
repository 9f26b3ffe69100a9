#pragma once
// A private temporary folder per test program, removed at the end unless ENSINO_MANTER is set.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace ensino::teste {

class PastaTeste {
public:
    PastaTeste();
    QString caminho(const QString &nome = {}) const;

private:
    QTemporaryDir m_dir;
};

// The bytes of a file; "<ilegível>" when it cannot be read, so that no expected content matches a
// missing file.
QByteArray conteudo(const QString &caminho);
// Writes a file whole (replacing it; its folder made when missing); false when any byte could not be
// written.
bool grava(const QString &caminho, const QByteArray &bytes);

} // namespace ensino::teste
