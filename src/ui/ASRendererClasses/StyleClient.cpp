#include "ui/ASRendererClasses/StyleClient.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr int smallestPixelSize = 8;
/// A figure keeps this much of its cell clear on its left, so that even at its longest it never runs into what ends
/// where the cell begins: a figure of the column before, or a caption.
constexpr int figureGap = 8;

/// Paints what is behind the text, sets the pen and font, and returns the room for the text.
QRect prepare(QPainter& painter, const QRect& cell, const TextStyle& style, const QColor& color)
{
    if (style.background.isValid())
        painter.fillRect(cell, style.background);
    painter.setFont(style.font);
    painter.setPen(color.isValid() ? color : style.color);
    return cell.marginsRemoved(style.padding);
}

bool fits(const QPainter& painter, const QRect& area, const QString& text)
{
    return painter.fontMetrics().horizontalAdvance(text) <= area.width();
}

void shrinkToFit(QPainter& painter, const QRect& area, const QString& text, QFont font)
{
    while (font.pixelSize() > smallestPixelSize && !fits(painter, area, text)) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
    }
}

void drawLine(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text)
{
    painter.drawText(area, alignment.toInt() | Qt::TextSingleLine | Qt::TextDontClip,
                     fits(painter, area, text) ? text
                                               : painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
}

} // namespace

void StyleClient::drawText(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style,
                           const QColor& color)
{
    drawLine(painter, prepare(painter, cell, style, color), style.alignment, text);
}

void StyleClient::drawFitted(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style)
{
    const QRect area = prepare(painter, cell, style, {});
    shrinkToFit(painter, area, text, style.font);
    drawLine(painter, area, style.alignment, text);
}

void StyleClient::drawFigure(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style,
                             const QColor& color)
{
    const QRect area = prepare(painter, cell, style, color).adjusted(figureGap, 0, 0, 0);
    shrinkToFit(painter, area, text, style.font);
    // A figure with an ellipsis reads as another figure: one that is still too long at the smallest size runs into its
    // gap on the left, whole, rather than lose its last digits.
    painter.drawText(area,
                     ((style.alignment & Qt::AlignVertical_Mask) | Qt::AlignRight).toInt() | Qt::TextSingleLine
                         | Qt::TextDontClip,
                     text);
}

TextStyle StyleClient::fittedTogether(TextStyle style, const QList<std::pair<QRect, QString>>& figures)
{
    const auto allFit = [&] {
        const QFontMetrics metrics(style.font);
        return std::all_of(figures.begin(), figures.end(), [&](const std::pair<QRect, QString>& figure) {
            const QRect area = figure.first.marginsRemoved(style.padding).adjusted(figureGap, 0, 0, 0);
            return metrics.horizontalAdvance(figure.second) <= area.width();
        });
    };
    while (style.font.pixelSize() > smallestPixelSize && !allFit())
        style.font.setPixelSize(style.font.pixelSize() - 1);
    return style;
}

int StyleClient::figureWidth(const QString& text, const TextStyle& style)
{
    return style.padding.left() + figureGap + QFontMetrics(style.font).horizontalAdvance(text) + style.padding.right();
}

QList<QRect> StyleClient::columns(const QRect& area, const QList<int>& weights)
{
    const int total = std::max(1, std::accumulate(weights.begin(), weights.end(), 0));
    QList<QRect> cells;
    cells.reserve(weights.size());
    int used = 0;
    int left = area.left();
    for (const int weight : weights) {
        used += weight;
        const int next = area.left() + area.width() * used / total;
        cells.append({left, area.top(), next - left, area.height()});
        left = next;
    }
    return cells;
}
