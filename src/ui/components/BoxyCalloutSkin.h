#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>

class QPainter;

/// The arrow of a callout's frame.
struct BoxyCalloutArrow {
    static constexpr int width = 20;
    static constexpr int height = 10;

    /// Up when the callout hangs below its anchor.
    bool pointsUp = true;
    /// The tip's distance from the callout's left edge.
    int x = 0;
};

/// The frame that every callout wears.
namespace BoxyCalloutSkin {

inline constexpr int cornerRadius = 5;
inline constexpr int frameThickness = 5;

/// What frame and arrow take from each side of the callout.
QMargins margins(const BoxyCalloutArrow& arrow);
void paint(QPainter& painter, const QRect& callout, const BoxyCalloutArrow& arrow, const QColor& background);

} // namespace BoxyCalloutSkin
