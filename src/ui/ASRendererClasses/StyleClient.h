#pragma once

#include "css/TextStyle.h"

#include <QList>
#include <QRect>

class QPainter;

/// Draws the theme's text styles by hand, the way a `Label` would show them. An invalid `color` keeps the style's.
class StyleClient {
public:
    /// One line, aligned and padded as the style says; it ends in an ellipsis if it is too long.
    static void drawText(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style,
                         const QColor& color = {});
    /// A price or a quantity: right-aligned. One that is too long is set smaller before any digit gives way to an
    /// ellipsis.
    static void drawFigure(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style,
                           const QColor& color = {});

    /// Cuts an area into columns, left to right, whose widths are in the given proportions.
    static QList<QRect> columns(const QRect& area, const QList<int>& weights);
};
