#pragma once
// A page of a prepared report: the paper size in millimetres and what is drawn on it.
#include "report/Primitiva.h"

#include <QSizeF>
#include <QVector>

namespace ensino {

struct PaginaPreparada {
    QSizeF tamanho; // mm
    QVector<Primitiva> primitivas;
};

} // namespace ensino
