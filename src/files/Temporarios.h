#pragma once
// The temporary files and folders the gate has on disk at this moment, so that a run ended by a
// signal removes them (descartaSaidasPendentes, LoteSaida.h). Internal to the gate.
#include <QByteArray>

#include <mutex>

namespace ensino::temporarios {

// A temporary file, or a private folder removed with what it holds.
void registra(const QByteArray &caminho);
// A folder the gate created on the way to a target: removed only when empty.
void registraPasta(const QByteArray &caminho);
// Removes what was registered under `caminho` and forgets it.
void remove(const QByteArray &caminho);

// Held while a batch renames its targets into place: a discard waits for the renames to end.
std::unique_lock<std::mutex> trava();
// Under trava(): whether the outputs were discarded (no batch may rename anything then), and
// forgetting a path that is no longer temporary (renamed into place, or a folder kept).
bool descartados();
void esquece(const QByteArray &caminho);

} // namespace ensino::temporarios
