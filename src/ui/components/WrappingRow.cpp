#include "ui/components/WrappingRow.h"

#include <QBoxLayout>

namespace {

int heightAt(const QLayoutItem& item, int width)
{
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

} // namespace

WrappingRow::WrappingRow(QWidget* parent)
    : QLayout(parent)
    , m_leading(new QHBoxLayout)
    , m_trailing(new QHBoxLayout)
{
    for (QHBoxLayout* part : {m_leading, m_trailing}) {
        part->setContentsMargins({});
        addChildLayout(part);
    }
}

void WrappingRow::addLeading(QWidget* widget, int stretch)
{
    m_leading->addWidget(widget, stretch);
}

void WrappingRow::addTrailing(QWidget* widget)
{
    m_trailing->addWidget(widget);
}

void WrappingRow::addItem(QLayoutItem* item)
{
    m_leading->addItem(item);
}

int WrappingRow::count() const
{
    return 2;
}

QLayoutItem* WrappingRow::itemAt(int index) const
{
    return index == 0 ? m_leading : index == 1 ? m_trailing : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int)
{
    // The two parts belong to the row for its whole life.
    return nullptr;
}

Qt::Orientations WrappingRow::expandingDirections() const
{
    return Qt::Horizontal;
}

WrappingRow::Places WrappingRow::placesIn(int width) const
{
    for (QHBoxLayout* part : {m_leading, m_trailing})
        part->setSpacing(spacing());
    const int trailingWidth = m_trailing->sizeHint().width();
    const int trailingHeight = m_trailing->sizeHint().height();
    const int leadingWidth = width - trailingWidth - spacing();
    const int leadingHeight = heightAt(*m_leading, width);
    // Beside the trailing part, a text of the leading part may wrap onto as many lines as the trailing part is high.
    if (leadingWidth >= m_leading->minimumSize().width()) {
        const int besideHeight = heightAt(*m_leading, leadingWidth);
        if (besideHeight <= std::max(leadingHeight, trailingHeight)) {
            const int height = std::max(besideHeight, trailingHeight);
            return {{0, 0, leadingWidth, height}, {width - trailingWidth, 0, trailingWidth, height}};
        }
    }
    return {{0, 0, width, leadingHeight},
            {std::max(0, width - trailingWidth), leadingHeight + spacing(), std::min(width, trailingWidth),
             trailingHeight}};
}

int WrappingRow::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const Places places = placesIn(width - margins.left() - margins.right());
    return places.trailing.united(places.leading).bottom() + 1 + margins.top() + margins.bottom();
}

QSize WrappingRow::minimumSize() const
{
    const QMargins margins = contentsMargins();
    const int width = std::max(m_leading->minimumSize().width(), m_trailing->sizeHint().width());
    // The height of one line: what a narrower width needs more of is told by the height for that width, since a
    // stacked layout takes the minimum height for the least that any width may get.
    return {width + margins.left() + margins.right(), sizeHint().height()};
}

QSize WrappingRow::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = m_leading->sizeHint().width() + spacing() + m_trailing->sizeHint().width();
    return {width + margins.left() + margins.right(), heightForWidth(width + margins.left() + margins.right())};
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const Places places = placesIn(area.width());
    m_leading->setGeometry(places.leading.translated(area.topLeft()));
    m_trailing->setGeometry(places.trailing.translated(area.topLeft()));
}
