/*
 * Passes mouse events by hand to an area's `QScroller` and decides whether each gesture was a tap
 * or a scroll. A press starts as a tap, unless it catches a gliding area, and becomes a scroll
 * once the pointer has gone the platform's drag distance; moves before that are held back from the
 * scroller. `release` gives the verdict, so the calls must come as press, moves, release.
 */
#include "ui/components/DragScroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScroller>

#include <utility>

namespace {

void feed(QWidget* area, QScroller::Input input, const QMouseEvent& event)
{
    QScroller::scroller(area)->handleInput(input, event.position(), static_cast<qint64>(event.timestamp()));
}

} // namespace

DragScroll::DragScroll(QAbstractScrollArea* area)
    : m_area(area)
{
    QScrollerProperties properties;
    const auto never = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, never);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, never);
    // The metric is in metres, so the scroller itself starts to drag after 2 mm.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.002);
    QScroller::scroller(area)->setScrollerProperties(properties);
}

void DragScroll::press(const QMouseEvent& event)
{
    m_pressPosition = event.pos();
    // A press that catches a gliding area is not meant for what lies under it.
    m_gesture = isGliding() ? Gesture::Scroll : Gesture::Tap;
    feed(m_area, QScroller::InputPress, event);
}

void DragScroll::move(const QMouseEvent& event)
{
    if (m_gesture == Gesture::Tap
        && (event.pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
        m_gesture = Gesture::Scroll;
    if (m_gesture == Gesture::Scroll)
        feed(m_area, QScroller::InputMove, event);
}

bool DragScroll::release(const QMouseEvent& event)
{
    // The gesture ends here whatever it was, so a second release returns false and stray moves do
    // nothing until the next press.
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::Scroll)
        feed(m_area, QScroller::InputRelease, event);
    else if (gesture == Gesture::Tap)
        QScroller::scroller(m_area)->stop();
    return gesture == Gesture::Tap;
}

bool DragScroll::isGliding() const
{
    return QScroller::scroller(m_area)->state() == QScroller::Scrolling;
}
