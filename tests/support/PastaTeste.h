#pragma once
// A private temporary folder per test program, removed at the end unless ENSINO_MANTER is set.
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

} // namespace ensino::teste
