#pragma once
// The demo entity's logo: a simple coat of arms drawn with QPainter, as PNG bytes.
#include <QByteArray>

namespace ensino::db::demo {

QByteArray brasaoPng();

} // namespace ensino::db::demo
