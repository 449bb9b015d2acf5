#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

enum class ControlKind { Label, Button, Choice, TextInput, TextArea, Chart, DataTip };

/// What a list of style classes comes to on one kind of control. A colour that no rule sets is invalid.
struct TextStyle {
    QFont font;
    QColor color;
    /// Whether a class chose `color`, rather than the rule for the kind of control.
    bool hasClassColor = false;
    QColor background;
    /// The fill behind a text box's text, with its opacity.
    QColor contentBackground;
    QColor borderColor;
    bool hasBorder = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QMargins padding;

    /// The same style with another horizontal alignment.
    TextStyle aligned(Qt::Alignment horizontal) const;
};

/// Resolves a style name such as "fs12 txtbd pA" in the current theme. Of two classes that set one property the later
/// wins; an unknown class adds nothing. The result is cached, and the reference stays valid.
const TextStyle& textStyle(const QString& styleName = {}, ControlKind kind = ControlKind::Label);
