#pragma once
// The indices at one date: a point of the trend; the last point is the panel.
#include "indices/IndiceEducacao.h"

#include <QDate>
#include <QVector>

namespace ensino {

struct PontoIndices {
    QDate data;
    QVector<IndiceEducacao> indices;
};

} // namespace ensino
