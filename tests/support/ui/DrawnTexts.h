#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

class QWidget;

/// A text as it came out on the screen.
struct DrawnText {
    QString text;
    /// Where its glyphs fell, in the coordinates of the widget that was painted.
    QRect ink;
    /// The part of that widget it was allowed to show in.
    QRect room;
    QFont font;
};

/// Paints a widget, with all it holds, as it would show, and gives what texts it drew, in the order of drawing.
QList<DrawnText> drawnTexts(QWidget& widget);

/// Whether each text shows whole or with an ellipsis, and stands at least `gap` pixels clear of every other one on its
/// line, so that two texts never read as one.
testing::AssertionResult standApart(const QList<DrawnText>& texts, int gap = 4);
