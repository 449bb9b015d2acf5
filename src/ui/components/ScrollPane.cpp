#include "ui/components/ScrollPane.h"

#include <QMouseEvent>
#include <QScroller>

ScrollPane::ScrollPane(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

// Fed by hand, since `QScroller::grabGesture` leaks its recognizer. A finger arrives here as a mouse.
bool ScrollPane::viewportEvent(QEvent* event)
{
    const auto feed = [this, event](QScroller::Input input) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (input == QScroller::InputMove || mouse->button() == Qt::LeftButton)
            QScroller::scroller(viewport())
                ->handleInput(input, mouse->position(), static_cast<qint64>(mouse->timestamp()));
        event->accept();
        return true;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return feed(QScroller::InputPress);
    case QEvent::MouseMove:
        return feed(QScroller::InputMove);
    case QEvent::MouseButtonRelease:
        return feed(QScroller::InputRelease);
    case QEvent::LayoutRequest:
        // The size hint is the content's.
        updateGeometry();
        return QScrollArea::viewportEvent(event);
    default:
        return QScrollArea::viewportEvent(event);
    }
}
