/*
 * Animates a change by laying a temporary child widget over the changed one and painting pictures
 * on it. Each effect ends the running one, takes its picture of the new state if it needs one, and
 * supplies a function that paints a given progress. The overlay then drives itself with a timer
 * and disposes of itself.
 */
#include "ui/trading/marketwatch/Transition.h"

#include "common/Clock.h"
#include "css/Theme.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <numbers>

using namespace std::chrono_literals;

namespace {

constexpr auto frameTime = 16ms;
constexpr auto slideTime = 240ms;
constexpr auto flipTime = 400ms;

// Its subject owns it as a child, so it also goes when the subject is destroyed.
class Overlay : public QWidget {
public:
    /// Paints the state at a progress between 0 and 1.
    using Frame = std::function<void(QPainter&, const QRectF&, double)>;

    Overlay(QWidget* subject, std::chrono::milliseconds duration, Frame frame)
        : QWidget(subject)
        , m_duration(duration)
        , m_frame(std::move(frame))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(subject->rect());
        show();
        subject->installEventFilter(this);
        m_timer.repeat(frameTime, [this] { advance(); });
    }

    void finish()
    {
        m_timer.stop();
        hide();
        // Deletion has to wait, because this runs inside the overlay's own timer callback, its
        // event filter or a loop over the subject's children.
        deleteLater();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The pictures were made for the old size, so a resize ends the animation.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Hide)
            finish();
        return false;
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // The division is done in floating point: 120 ms of 240 ms gives 0.5, where whole
        // milliseconds would give 0.
        m_frame(painter, rect(), std::chrono::duration<double>(m_elapsed) / m_duration);
    }

private:
    void advance()
    {
        // Time is counted in ticks and not measured, so late ticks stretch the animation. A slide
        // ends at its 15th tick, as 15 times 16 ms is 240 ms.
        m_elapsed += frameTime;
        if (m_elapsed >= m_duration)
            finish();
        else
            update();
    }

    std::chrono::milliseconds m_duration;
    std::chrono::milliseconds m_elapsed{0};
    Frame m_frame;
    Timer m_timer;
};

void play(QWidget* widget, std::chrono::milliseconds duration, Overlay::Frame frame)
{
    // A widget that is not visible gets no animation and simply has its new state.
    if (widget->isVisible())
        new Overlay(widget, duration, std::move(frame));
}

} // namespace

void Transition::finish(QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (auto* overlay = dynamic_cast<Overlay*>(child))
            overlay->finish();
    }
}

void Transition::slide(QWidget* widget, const QPixmap& before, int distance)
{
    // This must come before grab(), which also renders child widgets and would catch the old
    // overlay in the new picture.
    finish(widget);
    play(widget, slideTime, [=, after = widget->grab()](QPainter& painter, const QRectF&, double progress) {
        // Both pictures move together. With a distance of 300 and 100 moved, the old one is at
        // -100 and the new one at 200. A negative distance moves them to the right.
        const int moved = qRound(distance * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
        painter.drawPixmap(-moved, 0, before);
        painter.drawPixmap(distance - moved, 0, after);
    });
}

void Transition::flip(QWidget* widget, const QPixmap& before)
{
    finish(widget);
    play(widget, flipTime, [=, after = widget->grab()](QPainter& painter, const QRectF& area, double progress) {
        // The cosine runs from 1 to -1 and its sign changes halfway, when the card is edge-on and
        // the faces swap. At a third of the way it is 0.5, so a card 200 wide is inset by 50 on
        // each side and drawn 100 wide.
        const double turned = std::cos(progress * std::numbers::pi);
        const double inset = area.width() * (1 - std::abs(turned)) / 2;
        const QPixmap& face = turned > 0 ? before : after;
        // Covers the live widget, which would otherwise show beside the narrowed card.
        painter.fillRect(area, themeColors().window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(area.adjusted(inset, 0, -inset, 0), face, face.rect());
    });
}

void Transition::fadeIn(QWidget* widget, double fromOpacity, std::chrono::milliseconds duration)
{
    finish(widget);
    play(widget, duration, [=](QPainter& painter, const QRectF& area, double progress) {
        // What fades is a veil in the window colour, not the widget. From an opacity of 0.4 the
        // veil starts at 0.6 and is at 0.3 halfway.
        painter.setOpacity((1 - fromOpacity) * (1 - progress));
        painter.fillRect(area, themeColors().window);
    });
}
