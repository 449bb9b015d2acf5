#include "ui/components/Transition.h"

#include "common/Clock.h"
#include "css/Theme.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace {

constexpr auto frameTime = 10ms;
constexpr auto slideTime = 240ms;
constexpr auto flipTime = 400ms;

/// Runs from 0 to 1 on the clock.
class Animation {
public:
    explicit Animation(std::chrono::milliseconds duration)
        : m_duration(duration)
    {
        m_timer.repeat(frameTime, [this] {
            m_elapsed += frameTime;
            if (m_elapsed < m_duration)
                showFrame();
            else
                finish();
        });
    }
    virtual ~Animation() = default;

    void finish()
    {
        m_timer.stop();
        remove();
    }

protected:
    double progress() const { return std::chrono::duration<double>(m_elapsed) / m_duration; }
    virtual void showFrame() = 0;
    /// May delete the animation.
    virtual void remove() = 0;

private:
    std::chrono::milliseconds m_duration;
    std::chrono::milliseconds m_elapsed{0};
    Timer m_timer;
};

/// A moving picture over part of its parent.
class Overlay : public QWidget, public Animation {
public:
    /// Paints the state at a progress between 0 and 1.
    using Frame = std::function<void(QPainter&, const QRectF&, double)>;

    Overlay(QWidget* parent, const QRect& area, std::chrono::milliseconds duration, Frame frame)
        : QWidget(parent)
        , Animation(duration)
        , m_frame(std::move(frame))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(area);
        show();
    }

protected:
    void showFrame() override { update(); }

    void remove() override
    {
        hide();
        deleteLater();
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Hide)
            finish();
        return false;
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        m_frame(painter, rect(), progress());
    }

private:
    Frame m_frame;
};

class FadeIn : public QGraphicsOpacityEffect, public Animation {
public:
    FadeIn(QWidget* widget, double fromOpacity, std::chrono::milliseconds duration)
        : QGraphicsOpacityEffect(widget)
        , Animation(duration)
        , m_from(std::max(fromOpacity, faintest))
    {
        setOpacity(m_from);
        widget->setGraphicsEffect(this);
    }

protected:
    void showFrame() override { setOpacity(std::lerp(m_from, 1.0, progress())); }
    void remove() override { static_cast<QWidget*>(parent())->setGraphicsEffect(nullptr); }

private:
    /// What takes input already is never wholly unseen.
    static constexpr double faintest = 0.1;

    double m_from;
};

/// Hides the whole widget behind the frames, until they end or no longer fit it.
void cover(QWidget* widget, std::chrono::milliseconds duration, Overlay::Frame frame)
{
    if (widget->isVisible())
        widget->installEventFilter(new Overlay(widget, widget->rect(), duration, std::move(frame)));
}

bool isInFadingParent(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && (parent->graphicsEffect() || isInFadingParent(parent));
}

/// Unlike `grab`, this leaves clear what the widget does not paint, such as its rounded corners.
QPixmap pictureOf(QWidget* widget)
{
    QPixmap picture(widget->size() * widget->devicePixelRatioF());
    picture.setDevicePixelRatio(widget->devicePixelRatioF());
    picture.fill(Qt::transparent);
    widget->render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

} // namespace

void Transition::fadeIn(QWidget* widget, double fromOpacity, std::chrono::milliseconds duration)
{
    finish(widget);
    // Qt cannot paint one effect inside another.
    if (widget->isVisible() && duration > 0ms && !isInFadingParent(widget))
        new FadeIn(widget, fromOpacity, duration);
}

void Transition::fadeOut(QWidget* widget, std::chrono::milliseconds duration)
{
    // What had yet to appear must not flash up as it goes.
    const bool appearing = widget->graphicsEffect() != nullptr;
    finish(widget);
    if (appearing || !widget->isVisible() || widget->size().isEmpty() || duration <= 0ms)
        return;
    auto* overlay = new Overlay(widget->parentWidget(), widget->geometry(), duration,
                                [picture = pictureOf(widget)](QPainter& painter, const QRectF&, double progress) {
                                    painter.setOpacity(1 - progress);
                                    painter.drawPixmap(0, 0, picture);
                                });
    overlay->stackUnder(widget);
}

void Transition::slide(QWidget* widget, const QPixmap& before, int distance)
{
    finish(widget);
    cover(widget, slideTime, [=, after = widget->grab()](QPainter& painter, const QRectF&, double progress) {
        const int moved = qRound(distance * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
        painter.drawPixmap(-moved, 0, before);
        painter.drawPixmap(distance - moved, 0, after);
    });
}

void Transition::flip(QWidget* widget, const QPixmap& before)
{
    finish(widget);
    cover(widget, flipTime, [=, after = widget->grab()](QPainter& painter, const QRectF& area, double progress) {
        const double turned = std::cos(progress * std::numbers::pi);
        const double inset = area.width() * (1 - std::abs(turned)) / 2;
        const QPixmap& face = turned > 0 ? before : after;
        painter.fillRect(area, themeColors().window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(area.adjusted(inset, 0, -inset, 0), face, face.rect());
    });
}

void Transition::finish(QWidget* widget)
{
    for (QObject* child : widget->findChildren<QObject*>()) {
        if (auto* animation = dynamic_cast<Animation*>(child))
            animation->finish();
    }
}
