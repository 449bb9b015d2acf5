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
    /// The same, but a text that is too long is set smaller before any of it gives way to an ellipsis.
    static void drawFitted(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style);
    /// A price or a quantity: fitted, and right-aligned, with a gap on its left that nothing before it can close. It is
    /// never cut short.
    static void drawFigure(QPainter& painter, const QRect& cell, const QString& text, const TextStyle& style,
                           const QColor& color = {});
    /// The style with the largest font, up to its own, at which each text fits its cell as `drawFigure` draws it, so
    /// that figures that belong together come out at one size.
    static TextStyle fittedTogether(TextStyle style, const QList<std::pair<QRect, QString>>& figures);

    /// The narrowest cell in which `drawFigure` shows the text at the style's own size.
    static int figureWidth(const QString& text, const TextStyle& style);

    /// Cuts an area into columns, left to right, whose widths are in the given proportions.
    static QList<QRect> columns(const QRect& area, const QList<int>& weights);
};
