#pragma once
// The properties of an item or a band that before-print handlers may change while a report is
// prepared. The engine saves them before a preparation and restores them afterwards (and when
// it rolls back a group to keep it together), so that preparing twice gives the same pages.
#include "report/Fonte.h"

#include <QString>

namespace ensino {

struct EstadoItem {
    bool visivel = true;
    QString texto;          // caption of a label
    Fonte fonte;            // texts
    QString ultimoImpresso; // texts that suppress repeated values
    bool imprimiu = false;
};

} // namespace ensino
