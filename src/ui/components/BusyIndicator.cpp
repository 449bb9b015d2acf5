/*
 * Draws a ring with a brighter-role arc running round it. A timer advances the angle and asks for
 * a repaint; it runs only between show and hide.
 */
#include "ui/components/BusyIndicator.h"

#include "css/Theme.h"

#include <QPainter>

using namespace std::chrono_literals;

BusyIndicator::BusyIndicator(int size, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(size, size);
}

void BusyIndicator::showEvent(QShowEvent* /*event*/)
{
    // 24 steps of 15 degrees make a turn, which takes about 960 ms.
    m_timer.repeat(40ms, [this] {
        m_degrees = (m_degrees + 15) % 360;
        update();
    });
}

void BusyIndicator::hideEvent(QHideEvent* /*event*/)
{
    m_timer.stop();
}

void BusyIndicator::paintEvent(QPaintEvent* /*event*/)
{
    constexpr int unitsPerDegree = 16;
    const qreal stroke = width() / 10.0;
    const QRectF ring = QRectF(rect()) - (QMarginsF() + stroke);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(themeColors().border, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(themeColors().busyIndicator, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles counter-clockwise in sixteenths of a degree, so the negated start turns
    // the arc clockwise.
    painter.drawArc(ring, -m_degrees * unitsPerDegree, 100 * unitsPerDegree);
}
