#pragma once

#include "css/TextStyle.h"

#include <optional>

/// One rule of the theme's style sheet. What it leaves out stays as the weaker rules set it.
struct StyleRule {
    struct Padding {
        std::optional<int> left, top, right, bottom;
    };

    std::optional<int> size;
    std::optional<bool> bold;
    std::optional<QRgb> color;
    std::optional<Qt::AlignmentFlag> horizontal;
    std::optional<Qt::AlignmentFlag> vertical;
    Padding padding;
    std::optional<QRgb> background;
    std::optional<QRgb> content;
    float contentOpacity = 0.75F;
    std::optional<bool> border;
    std::optional<QRgb> borderColor;
};

/// The rule of a style class, the same in every theme; null for an unknown name.
const StyleRule* classRule(QStringView name);
/// The current theme's rule for every control of a kind.
StyleRule kindRule(ControlKind kind);
