#pragma once
// The suite configuration file of the demo folder: VEXA.INI pointing at the demo year.
#include <QString>

namespace ensino::db::demo {

// Writes `pasta`/VEXA.INI (Windows-1252, CRLF) and returns its path. `pasta` is absolute.
QString escreveIniDemo(const QString &pasta, int ano);

} // namespace ensino::db::demo
