/*
 * Computes the room a callout's frame needs and paints that frame, box and arrow as one shape.
 * Both functions use the same arrow margins, so content laid out within `margins` stays clear of
 * what `paint` draws.
 */
#include "ui/components/BoxyCalloutSkin.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int borderWidth = 2;
constexpr QRgb borderColor = 0xF7CC55;

QMargins arrowMargins(const BoxyCalloutArrow& arrow)
{
    return arrow.pointsUp ? QMargins(0, BoxyCalloutArrow::height, 0, 0) : QMargins(0, 0, 0, BoxyCalloutArrow::height);
}

} // namespace

QMargins BoxyCalloutSkin::margins(const BoxyCalloutArrow& arrow)
{
    // An arrow pointing up gives 15 at the top, 10 for the arrow and 5 for the frame, and 5 on the
    // other sides.
    return arrowMargins(arrow) + frameThickness;
}

void BoxyCalloutSkin::paint(QPainter& painter, const QRect& callout, const BoxyCalloutArrow& arrow,
                            const QColor& background)
{
    // Pulled in by half the pen's width, so the border is not cut off at the callout's edge.
    const QRectF outline = callout - (QMargins() + borderWidth / 2);
    const QRectF box = outline - QMarginsF(arrowMargins(arrow));
    QPainterPath frame;
    frame.addRoundedRect(box, cornerRadius, cornerRadius);

    // The arrow starts just inside the box, so that the two merge into one outline.
    const qreal base = arrow.pointsUp ? box.top() + 0.1 : box.bottom() - 0.1;
    const qreal half = BoxyCalloutArrow::width / 2.0;
    // `arrow.x` is used as a painter coordinate, so the callout's left edge must lie at 0.
    QPainterPath pointer({arrow.x - half, base});
    pointer.lineTo(arrow.x, arrow.pointsUp ? outline.top() : outline.bottom());
    pointer.lineTo(arrow.x + half, base);
    pointer.closeSubpath();

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(borderColor), borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(background);
    painter.drawPath(frame.united(pointer));
}
