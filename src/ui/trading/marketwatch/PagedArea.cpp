/*
 * Lays cells out by hand on a viewport, page beside page, and moves them all by one offset while a
 * swipe is under way. An event filter on the whole application feeds press, move and release,
 * which decide whether a drag is a swipe. Until that is decided, the pressed widget gets its
 * events as usual; then its press is taken back and later moves are swallowed. Swipes, the dots
 * and showPage all end in settleOn, which changes the page and starts the slide. Indexes count
 * from 0 inside and from 1 in the public methods.
 */
#include "ui/trading/marketwatch/PagedArea.h"

#include "skins/Skin.h"
#include "ui/components/Dots.h"
#include "ui/components/RowList.h"
#include "ui/components/Transition.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

/// Around every cell, so twice this lies between neighbours.
constexpr int cellMargin = Metrics::gap / 4;
/// A swipe shorter than this springs back.
constexpr int turningPull = 60;

/// Whether the widget, or one around it within `page`, has its own use for a sideways drag.
bool dragsSideways(const QWidget* widget, const QWidget* page)
{
    // The page must lie around the widget, as press makes sure; otherwise the walk would run past
    // the topmost parent.
    for (; widget != page; widget = widget->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget))
            return true;
        const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(widget);
        // A RowList does not hold back a swipe even when it could scroll sideways. Other scroll
        // areas do so only while their bar has somewhere to go.
        if (scrolled && !qobject_cast<const RowList*>(widget) && scrolled->horizontalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

} // namespace

PagedArea::PagedArea(QWidget* parent)
    : QWidget(parent)
    , m_viewport(new QWidget)
    , m_dots(new Dots)
{
    m_dots->setObjectName("dots");
    connect(m_dots, &Dots::picked, this, &PagedArea::showPage);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_viewport, 1);
    column->addWidget(m_dots, 0, Qt::AlignHCenter);

    // Lists and buttons keep their mouse events to themselves.
    qApp->installEventFilter(this);
}

void PagedArea::setPages(QList<Page> pages)
{
    // The first cell stands for its page, so every page needs at least one cell.
    const QWidget* shown = m_pages.isEmpty() ? nullptr : m_pages[m_current].cells.first().widget;
    m_pages = std::move(pages);
    for (const Page& page : std::as_const(m_pages)) {
        for (const Cell& cell : page.cells) {
            if (cell.widget->parentWidget() != m_viewport)
                cell.widget->setParent(m_viewport);
        }
    }
    // A widget now on page 3 gives index 2. One that is no longer there gives 0 - 1, which is
    // raised to the first page.
    m_current = std::max(pageOf(shown) - 1, 0);
    m_dots->setCount(pageCount());
    arrange();
}

int PagedArea::pageOf(const QWidget* widget) const
{
    for (int index = 0; index < pageCount(); ++index) {
        for (const Cell& cell : m_pages[index].cells) {
            if (cell.widget == widget || cell.widget->isAncestorOf(widget))
                return index + 1;
        }
    }
    return 0;
}

void PagedArea::showPage(int page)
{
    if (page >= 1 && page <= pageCount())
        settleOn(page - 1);
}

void PagedArea::setPagingEnabled(bool enabled)
{
    // Read at the next press, so a swipe already under way goes on. showPage works regardless.
    m_pagingEnabled = enabled;
    m_dots->setEnabled(enabled);
}

void PagedArea::setIndicatorVisible(bool visible)
{
    m_dots->setVisible(visible);
}

void PagedArea::arrange()
{
    for (int index = 0; index < pageCount(); ++index)
        placePage(index);
    m_dots->setCurrent(currentPage());
}

void PagedArea::placePage(int index)
{
    const Page& page = m_pages[index];
    const bool sideBySide = page.direction == Qt::Horizontal;
    const auto lengthOf = [&](QSize size) { return sideBySide ? size.width() : size.height(); };
    const auto wishOf = [&](const Cell& cell) { return lengthOf(cell.widget->sizeHint()) + 2 * cellMargin; };

    // Cells with share 0 take their wish first, and the others divide what is left. In a width of
    // 600, one wish of 100 leaves 500, which shares of 1 and 3 split into 125 and 375.
    int room = lengthOf(m_viewport->size());
    int shares = 0;
    for (const Cell& cell : page.cells) {
        shares += cell.share;
        room -= cell.share == 0 ? wishOf(cell) : 0;
    }

    const int width = m_viewport->width();
    // With a width of 400, page index 1 shown and a pull of -100, the pages of index 0, 1 and 2
    // start at -500, -100 and 300. The first is out of sight, the other two are visible.
    QRect place((index - m_current) * width + m_pull, 0, width, m_viewport->height());
    // The current page is named apart because the comparison fails for it while the width is still
    // 0.
    const bool inSight = index == m_current || std::abs(place.left()) < width;
    for (const Cell& cell : page.cells) {
        const int length = cell.share == 0 || shares == 0 ? wishOf(cell) : room * cell.share / shares;
        place.setSize(sideBySide ? QSize(length, place.height()) : QSize(width, length));
        cell.widget->setGeometry(place.marginsRemoved(QMargins() + cellMargin));
        cell.widget->setVisible(inSight);
        place.translate(sideBySide ? QPoint(length, 0) : QPoint(0, length));
    }
}

void PagedArea::settleOn(int index)
{
    const int width = m_viewport->width();
    // What is left to slide: from index 0 to 1 at a width of 400, a pull of -100 leaves 300. A
    // jump over several pages slides by one width only.
    const int distance = std::clamp((index - m_current) * width + m_pull, -width, width);
    // Both tests are needed, since with a width of 0 the distance is 0 even for another page.
    if (distance == 0 && index == m_current)
        return;
    // Must be taken before arrange moves the cells, as the slide starts from this picture.
    const QPixmap before = m_viewport->grab();
    m_current = index;
    m_pull = 0;
    arrange();
    Transition::slide(m_viewport, before, distance);
}

bool PagedArea::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (watched == m_viewport)
            arrange();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType())
            press(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseMove:
        // Returning true keeps the move from the pressed widget, which happens once the drag is a
        // swipe.
        return watched == m_pressed && move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        // The release is swallowed only when it ends a swipe, so an ordinary click still reaches
        // its button.
        return watched->isWidgetType() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && release();
    default:
        return false;
    }
}

void PagedArea::press(QWidget* receiver, const QMouseEvent& event)
{
    // A press that nobody takes comes by again for each ancestor.
    if (event.button() != Qt::LeftButton || !m_viewport->isAncestorOf(receiver) || receiver->childAt(event.pos()))
        return;
    // Null makes the filter let all moves of this press through.
    m_pressed = m_pagingEnabled && !dragsSideways(receiver, m_viewport) ? receiver : nullptr;
    m_pressPosition = event.globalPosition().toPoint();
}

bool PagedArea::move(const QMouseEvent& event)
{
    // The button came up without a release being seen here, so the swipe ends now.
    if (!event.buttons().testFlag(Qt::LeftButton))
        return release();
    const QPoint way = event.globalPosition().toPoint() - m_pressPosition;
    if (!m_swiping) {
        if (way.manhattanLength() < QApplication::startDragDistance())
            return false;
        // A drag that is at least as steep as it is wide belongs to the widget until the next
        // press. With (5, 12) a list can scroll; (12, 5) goes on as a swipe.
        if (std::abs(way.x()) <= std::abs(way.y())) {
            m_pressed = nullptr;
            return false;
        }
        // Must come before m_swiping is set: the release it sends passes through this same filter,
        // which would otherwise swallow it and settle the page.
        takeBackPress(event);
        Transition::finish(m_viewport);
        m_swiping = true;
    }
    // The pressed page stays in sight, since hiding a widget ends its hold on the mouse.
    const int reach = std::max(m_viewport->width() - 1, 0);
    // There is no pull towards a missing neighbour. On the first of several pages, 400 wide, the
    // range is -399 to 0.
    m_pull = std::clamp(way.x(), m_current + 1 < pageCount() ? -reach : 0, m_current > 0 ? reach : 0);
    arrange();
    return true;
}

bool PagedArea::release()
{
    m_pressed = nullptr;
    if (!m_swiping)
        return false;
    m_swiping = false;
    // A pull of -60 goes to the next page and 60 to the previous one, while 59 springs back. The
    // limits in move ensure that the target page exists.
    settleOn(m_current + (m_pull <= -turningPull ? 1 : m_pull >= turningPull ? -1 : 0));
    return true;
}

/// Ends the press far beside the pressed widget, which no control takes for a tap.
void PagedArea::takeBackPress(const QMouseEvent& event)
{
    // Empty while the events are sent, so the filter does not take the made-up move for part of
    // the drag.
    const QPointer<QWidget> pressed = std::exchange(m_pressed, nullptr);
    const QPoint beside(-QWIDGETSIZE_MAX, pressed->mapFromGlobal(m_pressPosition).y());
    const QPoint global = pressed->mapToGlobal(beside);
    QMouseEvent away(QEvent::MouseMove, beside, global, Qt::NoButton, Qt::LeftButton, event.modifiers());
    QMouseEvent letGo(QEvent::MouseButtonRelease, beside, global, Qt::LeftButton, Qt::NoButton, event.modifiers());
    // The move goes first, so that the control sees the pointer leave before the button comes up.
    // The widget may be deleted by the first event, hence the test before each.
    for (QMouseEvent* step : {&away, &letGo}) {
        step->setTimestamp(event.timestamp());
        if (pressed)
            QCoreApplication::sendEvent(pressed, step);
    }
    // Set again so that the filter goes on catching the moves of this drag.
    m_pressed = pressed;
}
