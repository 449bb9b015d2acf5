#pragma once

#include <QPoint>

class QAbstractScrollArea;
class QMouseEvent;

/// Lets a drag of the finger or the mouse scroll an area, and tells a drag from a tap. The area hands it the events of
/// the left button: as a gesture recogniser, `QScroller` would hold back every press and replay it later.
class DragScroll {
public:
    explicit DragScroll(QAbstractScrollArea* area);

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    /// Whether the press was a tap.
    bool release(const QMouseEvent& event);

    bool isGliding() const;
    QPoint pressPosition() const { return m_pressPosition; }

private:
    enum class Gesture { None, Tap, Scroll };

    QAbstractScrollArea* m_area;
    Gesture m_gesture = Gesture::None;
    QPoint m_pressPosition;
};
