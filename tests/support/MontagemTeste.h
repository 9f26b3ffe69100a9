#pragma once
// File systems that fail on purpose, for the tests of the writers: a small tmpfs that is full, a
// tmpfs mounted read-only. Mounting needs root; the test process first moves into a mount namespace
// of its own, so its mounts (seen by its child processes too) go away with it.
#include <QString>

namespace ensino::teste {

// True when this process may mount (root) and now has private mounts.
bool montagensProprias();

// Mounts an empty tmpfs of `kib` KiB on the folder `pasta` (created when missing).
bool montaTmpfs(const QString &pasta, int kib);
bool remontaSomenteLeitura(const QString &pasta);
// Makes a file a mount point of its own (bound onto itself): the system does not replace it.
bool prendeArquivo(const QString &arquivo);
// Unmounts what montaTmpfs and prendeArquivo mounted, so that the test folder can be removed.
void desmontaTudo();
// Fills the file system of `pasta` with a file named `nome` until no byte is left.
bool enche(const QString &pasta, const QString &nome = QStringLiteral("enchimento"));

} // namespace ensino::teste
