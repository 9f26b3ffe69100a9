#pragma once
// Windows-1252, the character set of the suite's database and of its hand-over records.
#include <QByteArray>
#include <QString>

namespace ensino {

// Raises Erro (in Portuguese) for a character that Windows-1252 cannot hold.
QByteArray paraWin1252(const QString &texto);
QString deWin1252(const QByteArray &bytes);
bool cabeEmWin1252(const QString &texto);

} // namespace ensino
