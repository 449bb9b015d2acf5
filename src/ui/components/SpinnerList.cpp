/*
 * Draws a window of five rows onto a circular list and moves the selection instead of the rows.
 * Keys, drags, taps and the wheel are each reduced to a number of steps for `turn`, where a
 * positive number goes forward in the list. `wrapped` keeps the result in range, and needs at
 * least one item, as it divides by the count.
 */
#include "ui/components/SpinnerList.h"

#include "css/TextStyle.h"
#include "css/Theme.h"
#include "skins/Skin.h"

#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 36;
/// How many items show on each side of the selected one.
constexpr int reach = 2;

} // namespace

SpinnerList::SpinnerList(PickList items, QWidget* parent)
    : QWidget(parent)
    , m_items(std::move(items))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(2 * rowHeight);
    setFixedHeight((2 * reach + 1) * rowHeight);
}

void SpinnerList::setSelectedIndex(int index)
{
    m_selected = index >= 0 && index < m_items.size() ? index : 0;
    update();
}

int SpinnerList::wrapped(int index) const
{
    const int count = static_cast<int>(m_items.size());
    // In C++ the remainder of a negative number is negative or zero, hence the added count: with 5
    // items, -1 gives -1, then 4.
    return (index % count + count) % count;
}

void SpinnerList::turn(int steps)
{
    setSelectedIndex(wrapped(m_selected + steps));
}

void SpinnerList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        turn(event->key() == Qt::Key_Up ? -1 : 1);
    else
        QWidget::keyPressEvent(event);
}

void SpinnerList::mousePressEvent(QMouseEvent* event)
{
    m_dragY = event->pos().y();
    m_dragged = false;
}

void SpinnerList::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragY)
        return;
    // Dragging up goes forward, one step per full row. From 100 to 20 is 80 pixels, so 2 steps;
    // `m_dragY` becomes 28, and the 8 pixels left over count towards the next step.
    const int steps = (*m_dragY - event->pos().y()) / rowHeight;
    *m_dragY -= steps * rowHeight;
    m_dragged |= steps != 0;
    turn(steps);
}

void SpinnerList::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that turned nothing is a tap, and brings the tapped row to the middle: y 150 is in
    // row 4, so 2 steps forward; the middle row gives 0.
    if (std::exchange(m_dragY, std::nullopt) && !m_dragged && rect().contains(event->pos()))
        turn(event->pos().y() / rowHeight - reach);
}

void SpinnerList::wheelEvent(QWheelEvent* event)
{
    // Three deltas of -50 add up to 150, which at 120 a step makes one step forward and leaves 30.
    m_wheelRest -= event->angleDelta().y();
    turn(m_wheelRest / QWheelEvent::DefaultDeltasPerStep);
    m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
}

void SpinnerList::paintEvent(QPaintEvent* /*event*/)
{
    const ThemeColors& colors = themeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? colors.accent : colors.border);
    painter.setBrush(colors.window);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Metrics::radius, Metrics::radius);
    painter.fillRect(1, reach * rowHeight, width() - 2, rowHeight, colors.primary);

    for (int offset = -reach; offset <= reach; ++offset) {
        painter.setFont(textStyle(offset == 0 ? u"fs16 txtbd"_s : u"fs14"_s).font);
        painter.setPen(offset == 0 ? colors.onFill : std::abs(offset) < reach ? colors.text : colors.mutedText);
        // With fewer than five items the wrapping shows some of them more than once.
        painter.drawText(QRect(0, (offset + reach) * rowHeight, width(), rowHeight), Qt::AlignCenter,
                         m_items[wrapped(m_selected + offset)].label);
    }
}
