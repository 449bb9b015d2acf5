/*
 * Draws a row of small squares, one for each page, with the current one filled. setCount and
 * setCurrent turn their numbers into whole pages, counted from 1, and rebuild applies m_next and
 * asks for a new layout and painting. Painting and presses share dotRect.
 */
#include "ui/components/Dots.h"

#include "skins/Skin.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int spacing = 12;
constexpr int verticalSpace = 5;

/// Anything that is not a positive number is no page at all.
int wholePages(double pages)
{
    constexpr double mostPages = 1000;
    return pages > 0 ? static_cast<int>(std::min(pages, mostPages)) : 0;
}

} // namespace

Dots::Dots(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void Dots::setCount(double count)
{
    // A page begun counts in full, so 2.3 gives three dots, whereas setCurrent rounds down.
    m_count = wholePages(std::ceil(count));
    rebuild();
}

void Dots::setCurrent(double current)
{
    m_current = wholePages(current);
    rebuild();
}

void Dots::rebuild()
{
    m_look = m_next;
    updateGeometry();
    update();
}

QRect Dots::dotRect(int page) const
{
    // The hint counts one spacing too many, which is added back here. Three dots of size 8 in a
    // width of 100 start at (100 - 60 + 12) / 2 = 26 and end at 74.
    const int left = (width() - sizeHint().width() + spacing) / 2 + (page - 1) * (m_look.size + spacing);
    return {left, (height() - m_look.size) / 2, m_look.size, m_look.size};
}

QSize Dots::sizeHint() const
{
    return {m_count * (m_look.size + spacing), m_look.size + 2 * verticalSpace};
}

void Dots::paintEvent(QPaintEvent*)
{
    const QColor color = m_look.color.isValid() ? m_look.color : inkColor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color);
    for (int page = 1; page <= m_count; ++page) {
        painter.setBrush(page == m_current ? QBrush(color) : QBrush());
        painter.drawRect(QRectF(dotRect(page)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void Dots::mousePressEvent(QMouseEvent* event)
{
    for (int page = 1; page <= m_count && event->button() == Qt::LeftButton; ++page) {
        // Half the spacing on either side makes neighbouring areas meet, so a press between two
        // dots still picks one.
        if (dotRect(page).adjusted(-spacing / 2, -height(), spacing / 2, height()).contains(event->pos())) {
            emit picked(page);
            return;
        }
    }
    event->ignore();
}
