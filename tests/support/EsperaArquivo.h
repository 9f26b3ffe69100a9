#pragma once
// Watching a folder while a child process runs (inotify): for the tests that act the moment a run
// starts writing its files.
#include <QByteArray>
#include <QString>

#include <functional>

class QProcess;

namespace ensino::teste {

// True as soon as an entry of `pasta` whose name `procura` accepts is created (or written, with
// `escrita`); false when the process ended first or `ms` passed.
bool esperaEntrada(const QString &pasta, const std::function<bool(const QByteArray &nome)> &procura, QProcess &p, int ms,
                   bool escrita = false);

} // namespace ensino::teste
