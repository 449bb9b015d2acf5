/*
 * Notes the widgets painted while an UpdateRequest is handled, and passes them to onPainted once
 * that request has returned.
 */
#include "PaintWatcher.h"

#include <QPaintEvent>
#include <QWidget>

#include <utility>

bool PaintWatcher::notify(QObject* receiver, QEvent* event)
{
    if (m_inFrame && event->type() == QEvent::Paint && receiver->isWidgetType())
        m_painted.emplaceBack(static_cast<QWidget*>(receiver), static_cast<QPaintEvent*>(event)->region());
    if (m_inFrame || !onPainted || event->type() != QEvent::UpdateRequest)
        return QApplication::notify(receiver, event);

    m_inFrame = true;
    const bool handled = QApplication::notify(receiver, event);
    m_inFrame = false;
    // The exchange empties the list before the first callback, so the next frame starts afresh.
    for (const auto& [widget, region] : std::exchange(m_painted, {}))
        onPainted(*widget, region);
    return handled;
}
