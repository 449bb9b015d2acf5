#include "css/TextStyle.h"

#include "css/Styles.h"
#include "css/Theme.h"

#include <map>
#include <tuple>

namespace {

void apply(const StyleRule& rule, TextStyle& style)
{
    if (rule.size)
        style.font.setPixelSize(*rule.size);
    if (rule.bold)
        style.font.setBold(*rule.bold);
    if (rule.color)
        style.color = QColor(*rule.color);
    if (rule.horizontal)
        style.alignment = (style.alignment & Qt::AlignVertical_Mask) | *rule.horizontal;
    if (rule.vertical)
        style.alignment = (style.alignment & Qt::AlignHorizontal_Mask) | *rule.vertical;
    if (rule.background)
        style.background = QColor(*rule.background);
    if (rule.content) {
        style.contentBackground = QColor(*rule.content);
        style.contentBackground.setAlphaF(rule.contentOpacity);
    }
    if (rule.borderColor)
        style.borderColor = QColor(*rule.borderColor);
    style.hasBorder = rule.border.value_or(style.hasBorder);
    style.padding = {rule.padding.left.value_or(style.padding.left()), rule.padding.top.value_or(style.padding.top()),
                     rule.padding.right.value_or(style.padding.right()),
                     rule.padding.bottom.value_or(style.padding.bottom())};
}

TextStyle resolve(const QString& styleName, ControlKind kind)
{
    TextStyle style;
    style.font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("sans-serif")});
    style.font.setStyleHint(QFont::SansSerif);
    apply(kindRule(kind), style);
    for (const QString& name : styleName.split(u' ', Qt::SkipEmptyParts)) {
        if (const StyleRule* rule = classRule(name)) {
            apply(*rule, style);
            style.hasClassColor |= rule->color.has_value();
        }
    }
    return style;
}

} // namespace

TextStyle TextStyle::aligned(Qt::Alignment horizontal) const
{
    TextStyle style = *this;
    style.alignment = (alignment & Qt::AlignVertical_Mask) | horizontal;
    return style;
}

const TextStyle& textStyle(const QString& styleName, ControlKind kind)
{
    static std::map<std::tuple<Theme, ControlKind, QString>, TextStyle> cache;
    const std::tuple key{currentTheme(), kind, styleName};
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, resolve(styleName, kind)).first;
    return found->second;
}
