#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

class PopUp;
class QAbstractItemView;

// Acting like a user. Every event enters at the window, as the system's do, so a scrim, a disabled control or a
// focus that lies elsewhere stops it. Aiming at something that is not on screen fails the test. Each gesture ends by
// delivering waiting events: what it closed is deleted by then.

/// Shows a top-level widget as the active window.
void showWindow(QWidget& window, QSize size = {1024, 768});
void resizeWindow(QWidget& window, QSize size);

/// Taps the middle of a widget, or a point of it, having scrolled it into view.
void tap(QWidget* widget, std::optional<QPoint> at = {});
/// Touches a widget with a finger and lifts it, at its middle or a point of it, as a touch screen reports it.
void touch(QWidget* widget, std::optional<QPoint> at = {});
/// Two taps in quick succession on the same spot of the screen.
void doubleTap(QWidget* widget, std::optional<QPoint> at = {});
/// Taps the visible button under `root` that has this caption or, for a picture, this description. Of several, the
/// one in the topmost pop-up is meant.
void tapButton(QWidget* root, const QString& caption);
/// Taps the middle of a row, or a point measured from the row's corner.
void tapRow(QAbstractItemView* list, int row, std::optional<QPoint> at = {});
/// Opens a drop-down and taps the entry with this label.
void pick(QWidget* dropDown, const QString& label);
/// Taps the entry with this label in the list of the callout that is open in `widget`'s window.
void pickFromCallout(QWidget* widget, const QString& label);
/// Presses at `from`, moves in small steps and lets go at `to`, both in the widget's coordinates.
void drag(QWidget* widget, QPoint from, QPoint to);
/// Turns the mouse wheel over a widget; positive is towards the end of a list.
void turnWheel(QWidget* widget, int notches);

/// Presses a key in `widget`'s window. It goes wherever the focus is.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Types in `widget`'s window, wherever the focus is.
void typeText(QWidget* widget, const QString& text);
/// Taps a field and types over what it holds.
void typeInto(QWidget* field, const QString& text);

/// What the visible labels, buttons and fields under `root` say, in reading order.
QStringList visibleTexts(const QWidget* root);
/// The display texts of a list's first column.
QStringList rowTexts(const QAbstractItemView* list);
/// The top pop-up or callout of `widget`'s window, or null.
PopUp* topPopUp(const QWidget* widget);
/// The top pop-up's message, or else all its texts, one to a line. Empty when none is open.
QString popUpText(const QWidget* widget);

/// The widget with this `objectName` under `root`; of several, a visible one in the topmost pop-up or screen.
QWidget* namedWidget(const QWidget* root, const QString& name);

/// The same, of a given type. Fails the test and gives null when there is none.
template <typename T = QWidget>
T* named(const QWidget* root, const QString& name)
{
    auto* widget = dynamic_cast<T*>(namedWidget(root, name));
    EXPECT_TRUE(widget) << "no such widget: " << name.toStdString();
    return widget;
}
