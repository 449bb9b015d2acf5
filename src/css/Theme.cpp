#include "css/Theme.h"

#include "common/Editions.h"
#include "css/Colors.h"

#include <algorithm>
#include <cmath>

using namespace Constants;

namespace {

const ThemeColors darkColors{
    .window = COLOR_BLACK1D,
    .surface = COLOR_BLACK2e,
    .raised = COLOR_BLUE_BLACK,
    .border = COLOR_GREY4b,
    .selection = COLOR_GREY4b,
    .text = COLOR_WHITE,
    .mutedText = 0xA9B2C0U,
    .faint = 0x7C7F86U,
    .accent = 0x02A7FFU,
    .up = 0x4FD07FU,
    .down = 0xFF7878U,
    .warning = 0xFFB340U,
    .error = 0xFF7878U,
    .primary = 0x0B74C0U,
    .buy = 0x23803FU,
    .sell = 0xC5343EU,
    .header = COLOR_BLUE_MWHeader,
    .onFill = COLOR_WHITE,
    .actionBar = COLOR_BLACK2e,
    .onActionBar = COLOR_WHITE,
    .busyIndicator = 0xFFA210U,
};

ThemeColors lightColors(QRgb window, QRgb surface, QRgb border, QRgb fill)
{
    ThemeColors colors = darkColors;
    colors.window = window;
    colors.surface = surface;
    colors.raised = COLOR_WHITE;
    colors.border = border;
    colors.selection = COLOR_GREYE4;
    colors.text = COLOR_BLACK;
    colors.mutedText = 0x545C6BU;
    colors.faint = 0x9298A4U;
    colors.accent = 0x1F5AC8U;
    colors.primary = colors.header = fill;
    colors.up = 0x0F6E31U;
    colors.down = colors.error = 0xB81D28U;
    colors.warning = 0x925200U;
    return colors;
}

QColor actionBarColor(const QString& edition)
{
    if (edition == CLIENT_RAVO || edition == CLIENT_PEMRIN)
        return 0xFEFEFEU;
    return PerTheme<QRgb>{COLOR_BLACK2e, 0xC2C2C2, 0xD8E4F2}.current();
}

double luminance(const QColor& color)
{
    const auto linear = [](double part) {
        return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

Theme themeInForce = Theme::Default;
ThemeColors colorsInForce = darkColors;

} // namespace

Theme currentTheme()
{
    return themeInForce;
}

void selectTheme(const QString& edition)
{
    themeInForce = edition == CLIENT_BRASK ? Theme::Brask : edition == CLIENT_BRASKI ? Theme::Braski : Theme::Default;
    const PerTheme<ThemeColors> colors{darkColors, lightColors(0xF1F2F5, COLOR_GREYe2, 0xBBBFCC, COLOR_BLUE),
                                       lightColors(COLOR_LoiginGradBRASKIEnd, COLOR_WHITE, 0xBBD0EB, 0x3565B8)};
    colorsInForce = colors.current();
    colorsInForce.actionBar = actionBarColor(edition);
    colorsInForce.onActionBar = readableOn(colorsInForce.actionBar);
}

const ThemeColors& themeColors()
{
    return colorsInForce;
}

QColor mixed(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor readableOn(const QColor& ground)
{
    return contrast(ground, COLOR_WHITE) >= contrast(ground, COLOR_BLACK2e) ? COLOR_WHITE : COLOR_BLACK2e;
}

double contrast(const QColor& first, const QColor& second)
{
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    return std::max(ratio, 1 / ratio);
}
