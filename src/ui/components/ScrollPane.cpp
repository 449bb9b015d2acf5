/*
 * Feeds left-button presses, moves and releases to `m_drag`, so that the content scrolls by
 * dragging, and leaves the rest to `QScrollArea`.
 */
#include "ui/components/ScrollPane.h"

#include <QMouseEvent>

ScrollPane::ScrollPane(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    // Must follow `setWidget`, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void ScrollPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.press(*event);
}

void ScrollPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click; without this, a drag could
    // not start from it.
    mousePressEvent(event);
}

void ScrollPane::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(*event);
}

void ScrollPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release(*event);
}

bool ScrollPane::viewportEvent(QEvent* event)
{
    // The size hint is the content's.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
