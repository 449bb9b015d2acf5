/*
 * Centres the preferred size in the free area; one dimension too large is enough to take it all.
 */
#include "ui/shell/FirstWindow.h"

QRect firstWindowGeometry(const QRect& freeArea, QSize preferred)
{
    if (preferred.width() > freeArea.width() || preferred.height() > freeArea.height())
        return freeArea;
    QRect geometry(QPoint(), preferred);
    geometry.moveCenter(freeArea.center());
    return geometry;
}
