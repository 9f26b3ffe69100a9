/*
 * Counts wait windows by filtering every application event. While this object lives, it counts
 * Show and Hide events of widgets named TfrmAguardeVista.
 */
#include "support/EsperasContadas.h"

#include <QCoreApplication>
#include <QEvent>

namespace ensino::teste {

EsperasContadas::EsperasContadas()
{
    QCoreApplication::instance()->installEventFilter(this);
}

EsperasContadas::~EsperasContadas()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EsperasContadas::eventFilter(QObject *objeto, QEvent *evento)
{
    // Each Show adds to both counters, so a window shown twice counts twice in mostradas.
    // Returning false lets every event still reach its target.
    if (objeto->objectName() == QLatin1String("TfrmAguardeVista") && objeto->isWidgetType()) {
        if (evento->type() == QEvent::Show) {
            ++mostradas;
            ++abertas;
        } else if (evento->type() == QEvent::Hide) {
            --abertas;
        }
    }
    return false;
}

} // namespace ensino::teste
