#pragma once
// Moving a file aside under a new name in the same folder, never over another file.
#include <QString>

namespace ensino {

// Renames `de` to `para` when nothing is at `para` (checked by the system in the same step).
// Returns 0, or the system error number (EEXIST when `para` is taken); causaSistema tells it.
int mudaNomeSemSubstituir(const QString &de, const QString &para);

} // namespace ensino
