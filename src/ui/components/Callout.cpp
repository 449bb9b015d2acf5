/*
 * Places a framed pop-up beside an anchor widget and paints it with an arrow towards that anchor.
 * open stores the anchor and hands the callout to the anchor's pop-up layer; placeIn then works
 * out side, size, position and arrow, and paintEvent draws the arrow that placeIn left in m_arrow.
 * An event filter on the anchor and its ancestors places the callout again when they move and
 * closes it when they are hidden.
 */
#include "ui/components/Callout.h"

#include "css/Theme.h"
#include "ui/components/PopUpLayer.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QMargins windowMargins(2, 2, 2, 2);

/// Unlike `std::clamp` this allows a window too small for the range, and then favours its start.
int keepWithin(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

Callout::Callout()
    : m_background(themeColors().surface)
{
    // Set before the first placing because a subclass may read the margins in its constructor, as
    // CallDownList does for its height.
    setContentsMargins(BoxyCalloutSkin::margins(m_arrow));
}

void Callout::open(QWidget* anchor, Modality modality)
{
    open(anchor, QRect(), modality);
}

void Callout::open(QWidget* anchor, const QRect& area, Modality modality)
{
    PopUpLayer* layer = PopUpLayer::of(anchor);
    // Without a layer the callout is never shown, so it disposes of itself. deleteLater keeps the
    // caller's pointer valid until control is back in the event loop.
    if (!layer) {
        deleteLater();
        return;
    }
    m_anchor = anchor;
    m_area = area;
    m_modality = modality;
    // The anchor moves, and is hidden, with any of its ancestors.
    for (QWidget* widget = anchor; !widget->isWindow(); widget = widget->parentWidget())
        widget->installEventFilter(this);
    // destroyed is emitted in the middle of the anchor's destruction; the queued call closes the
    // callout after that is over.
    connect(anchor, &QObject::destroyed, this, &Callout::closePopUp, Qt::QueuedConnection);
    layer->open(this);
}

void Callout::closeWith(const QString& result)
{
    if (!isOpen())
        return;
    // Stored before closing, because handlers of closed read it.
    m_result = result;
    closePopUp();
}

void Callout::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

QPoint Callout::arrowTip() const
{
    return pos() + QPoint(m_arrow.x, m_arrow.pointsUp ? 0 : height());
}

QRect Callout::placeIn(const QRect& window)
{
    if (!m_anchor)
        return geometry();
    const QRect room = window - windowMargins;
    const QRect area = m_area.isNull() ? m_anchor->rect() : m_area;
    const QRect anchor = area.translated(m_anchor->mapTo(parentWidget(), QPoint()));

    QSize size = sizeWithin(room.size());
    const int below = room.bottom() - anchor.bottom();
    const int above = anchor.top() - room.top();
    // A callout 200 high with 150 below and 300 above goes above. With only 120 above it stays
    // below and shrinks to 150, unless its minimum height is larger.
    m_arrow.pointsUp = size.height() <= below || below >= above;
    // Content that can scroll gives way; other content would rather cover the anchor than be cut.
    const int least = std::min(minimumSizeHint().height(), size.height());
    size.setHeight(keepWithin(m_arrow.pointsUp ? below : above, least, size.height()));

    const int left = anchor.center().x() - size.width() / 2;
    const int top = m_arrow.pointsUp ? anchor.bottom() + 1 : anchor.top() - size.height();
    const QPoint corner(keepWithin(left, room.left(), room.right() + 1 - size.width()),
                        keepWithin(top, room.top(), room.bottom() + 1 - size.height()));
    const int inset = BoxyCalloutSkin::cornerRadius + BoxyCalloutArrow::width / 2;
    // The body may be pushed sideways by the window's edge. The tip still follows the anchor's
    // centre, but stops short of the rounded corners by half the arrow's width.
    m_arrow.x = keepWithin(anchor.center().x() - corner.x(), inset, size.width() - inset);
    setContentsMargins(BoxyCalloutSkin::margins(m_arrow));
    update();
    return {corner, size};
}

bool Callout::eventFilter(QObject* watched, QEvent* event)
{
    // HideToParent goes to the widget that is itself hidden, not to its children, hence the check
    // for ancestors. One that no longer contains the anchor is passed over.
    if (event->type() == QEvent::HideToParent && m_anchor
        && (watched == m_anchor || static_cast<QWidget*>(watched)->isAncestorOf(m_anchor)))
        closePopUp();
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        reposition();
    return false;
}

void Callout::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    BoxyCalloutSkin::paint(painter, rect(), m_arrow, m_background);
}
