#pragma once

#include <QPixmap>

#include <chrono>

class QWidget;

/// Short animations that only change what is seen. The change itself has happened by then, and input reaches it.
/// None plays on a widget that is not visible.
namespace Transition {

inline constexpr std::chrono::milliseconds fadeTime{150};

/// For a widget that has just been shown.
void fadeIn(QWidget* widget, double fromOpacity = 0, std::chrono::milliseconds duration = fadeTime);
/// For a widget that is about to be hidden or deleted: paints it once more, and lets that picture fade in its place.
void fadeOut(QWidget* widget, std::chrono::milliseconds duration = fadeTime);

/// From `before` to what the widget now shows, moving `distance` pixels to the left.
void slide(QWidget* widget, const QPixmap& before, int distance);
/// From `before` to what the widget now shows, as the two faces of a turning card.
void flip(QWidget* widget, const QPixmap& before);

/// Ends every animation of the widget and of what it holds.
void finish(QWidget* widget);

} // namespace Transition
