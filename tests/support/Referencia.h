#pragma once
// Golden files: a prepared report's dump compared with a checked-in reference under tests/.
// After a deliberate change, regenerate with ENSINO_GOLDEN=1 and review the difference before
// committing it.
#include <QString>

namespace ensino::teste {

// Empty when `obtido` equals the reference file (path relative to the source tree); otherwise the
// first differing line. With ENSINO_GOLDEN=1 the reference is rewritten and the result is empty.
QString diferencaDaReferencia(const QString &relativo, const QString &obtido);

} // namespace ensino::teste
