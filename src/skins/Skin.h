#pragma once

#include <QColor>

class QWidget;

/// Sizes that keep the screens in step with each other, in pixels.
namespace Metrics {
inline constexpr int controlHeight = 32;
inline constexpr int headerHeight = 32;
inline constexpr int iconSize = 20;
inline constexpr int radius = 5;
/// Between neighbouring controls.
inline constexpr int gap = 8;
/// Between a panel's edge and its content.
inline constexpr int margin = 16;
inline constexpr double disabledOpacity = 0.5;
} // namespace Metrics

/// Dresses the application's standard controls in the current theme. Call it after the theme is set.
void applySkin();

/// Declares the colour that reads on a container's fill. Glyphs and uncoloured labels inside it take that colour.
void setInk(QWidget* container, const QColor& ink);
/// The ink of the nearest container that declared one, otherwise the theme's text colour.
QColor inkColor(const QWidget* widget);

/// Whether the window that `widget` is in is higher than wide.
bool isPortrait(const QWidget* widget);

/// The line over a table's headings, which in one theme have the colour of the panel header above them.
QColor headingRule();

/// A colour as a Qt style sheet spells it, opacity included.
QString sheetColor(const QColor& color);
