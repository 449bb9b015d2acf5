/*
 * Turns mouse and key input on a list into scrolling, taps or the reordering of rows. A press
 * either starts a reorder, when it hits a drag handle, or goes to `m_drag`; moves and the release
 * then follow the path that `m_reordering` records. Pressed and target rows are held as persistent
 * indexes, since the model may change during a gesture. While reordering, `paintEvent` marks both
 * rows, and the model itself is left to whoever receives `rowDropped`.
 */
#include "ui/components/RowList.h"

#include "css/Customization.h"
#include "skins/Skin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int wheelStep = 20;

} // namespace

RowList::RowList(QWidget* parent)
    : QListView(parent)
{
    setEditTriggers(NoEditTriggers);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(wheelStep);
}

void RowList::setRenderer(BaseRenderer* renderer)
{
    if (!renderer->parent())
        renderer->setParent(this);
    m_renderer = renderer;
    setItemDelegate(renderer);
}

void RowList::setNoDataText(const QString& text)
{
    m_noDataText = text;
    viewport()->update();
}

QRect RowList::areaRect(int row, const QString& area) const
{
    const QModelIndex index = model() ? model()->index(row, 0) : QModelIndex();
    if (!index.isValid() || !m_renderer)
        return {};
    if (area.isEmpty())
        return visualRect(index);
    for (const HitArea& candidate : m_renderer->hitAreas(visualRect(index), index)) {
        if (candidate.name == area)
            return candidate.rect;
    }
    return {};
}

// The first area that contains the point wins; elsewhere the result has an empty name and the
// whole row as its rectangle.
HitArea RowList::hitAt(const QModelIndex& index, QPoint position) const
{
    const QRect row = visualRect(index);
    if (m_renderer && index.isValid()) {
        for (const HitArea& area : m_renderer->hitAreas(row, index)) {
            if (area.rect.contains(position))
                return area;
        }
    }
    return {{}, row};
}

void RowList::mousePressEvent(QMouseEvent* event)
{
    // Once a row is picked up, further presses are ignored, so they cannot replace `m_pressed`
    // halfway.
    if (event->button() != Qt::LeftButton || m_reordering)
        return;
    m_pressed = indexAt(event->pos());
    // While the list still glides, even a press on a handle goes to the scrolling and picks
    // nothing up.
    if (m_drag.isGliding() || hitAt(m_pressed, event->pos()).name != dragHandle) {
        m_drag.press(*event);
        return;
    }
    m_reordering = true;
    m_dropTarget = m_pressed;
    // Kept so that `dropRow` can restore the policy after the bar has been hidden for the reorder.
    m_scrollBarPolicy = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->update();
}

void RowList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // If the first click removed its row, the second must not act on the row that moved up.
    if (m_pressed == indexAt(event->pos()))
        mousePressEvent(event);
}

void RowList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_reordering)
        dragRowTo(event->pos());
    else
        m_drag.move(*event);
}

void RowList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The flag is cleared before the drop is handled, so listeners of `rowDropped` find the list
    // out of its reordering state.
    if (std::exchange(m_reordering, false)) {
        dropRow();
    } else if (m_drag.release(*event) && m_pressed.isValid() && m_pressed == indexAt(event->pos())) {
        // Rows come and go under the pointer; a tap counts only on the row that was pressed.
        tap(m_pressed, hitAt(m_pressed, m_drag.pressPosition()));
    }
}

void RowList::keyPressEvent(QKeyEvent* event)
{
    const bool presses =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (!presses || !currentIndex().isValid())
        QListView::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        tap(currentIndex(), {{}, visualRect(currentIndex())});
}

void RowList::tap(const QModelIndex& index, const HitArea& area)
{
    // Selecting scrolls a half-hidden row into view, and its listeners may change the model.
    const QPersistentModelIndex row = index;
    // The area was measured before the selection scrolled the list, so it is shifted by the row's
    // own movement: a row whose top goes from -10 to 0 moves the area down by 10.
    const int topBefore = visualRect(row).top();
    setCurrentIndex(row);
    if (row.isValid())
        emit tapped(row.row(), area.name, area.rect.translated(0, visualRect(row).top() - topBefore));
}

void RowList::dragRowTo(QPoint position)
{
    if (!m_pressed.isValid())
        return;
    // Rounding down matters above the pressed row. With rows 40 high and the row's top at 120, a
    // pointer at 110 gives -0.25 and so -1, the row above, where a plain cast would give 0. At 205
    // it gives 2. The top is read anew on each move, so scrolling is accounted for.
    const int rowsMoved =
        static_cast<int>(std::floor(double(position.y() - visualRect(m_pressed).top()) / m_renderer->rowHeight()));
    m_dropTarget = model()->index(std::clamp(m_pressed.row() + rowsMoved, 0, model()->rowCount() - 1), 0);
    scrollTo(m_dropTarget);
    viewport()->update();
}

void RowList::dropRow()
{
    setVerticalScrollBarPolicy(m_scrollBarPolicy);
    viewport()->update();
    // Nothing is reported if the row was let go over itself or if either row has left the model
    // meanwhile.
    if (m_pressed.isValid() && m_dropTarget.isValid() && m_pressed != m_dropTarget)
        emit rowDropped(m_pressed.row(), m_dropTarget.row());
}

void RowList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    QPainter painter(viewport());
    if (!model() || model()->rowCount() == 0) {
        const TextStyle& style = textStyle(Constants::StyleNoData);
        painter.setFont(style.font);
        painter.setPen(style.color);
        painter.drawText(viewport()->rect().adjusted(Metrics::margin, 0, -Metrics::margin, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, m_noDataText);
    } else if (m_reordering) {
        QColor lifted = themeColors().accent;
        lifted.setAlphaF(0.2F);
        painter.fillRect(visualRect(m_pressed), lifted);
        const QRect target = visualRect(m_dropTarget);
        // The line marks where the row will land: under the target when moving down, above it when
        // moving up. Starting at `bottom() - 1`, its two pixels stay inside the target.
        const int edge = m_dropTarget.row() > m_pressed.row() ? target.bottom() - 1 : target.top();
        painter.fillRect(target.left(), edge, target.width(), 2, themeColors().accent);
    }
}
