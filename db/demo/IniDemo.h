#pragma once
// The suite configuration file of the demo folder: VEXA.INI pointing at the demo year.
#include <QByteArray>
#include <QString>

namespace ensino::db::demo {

// The text of `pasta`/VEXA.INI (Windows-1252, CRLF). `pasta` is absolute.
QByteArray textoIniDemo(const QString &pasta, int ano);

} // namespace ensino::db::demo
