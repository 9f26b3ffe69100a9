#pragma once
#include <QString>

namespace ensino {

// The password of the suite's database user: a setting of the module's private configuration
// (section [banco], key Senha), "trub" when not set. Never logged or shown.
QString senhaBanco();

} // namespace ensino
