#pragma once

#include <QPixmap>

#include <chrono>

class QWidget;

/// Short animations that are only pictures laid over a widget. The change itself has happened by then, and input goes
/// through to it. A widget has one at a time, which ends early when the widget is resized or hidden.
namespace Transition {

/// From `before` to what the widget now shows, moving `distance` pixels to the left.
void slide(QWidget* widget, const QPixmap& before, int distance);
/// From `before` to what the widget now shows, as the two faces of a turning card.
void flip(QWidget* widget, const QPixmap& before);
void fadeIn(QWidget* widget, double fromOpacity, std::chrono::milliseconds duration);
void finish(QWidget* widget);

} // namespace Transition
