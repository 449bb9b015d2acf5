#include "css/Styles.h"

#include "css/Theme.h"

#include <algorithm>

namespace {

struct StyleClass {
    QStringView name;
    StyleRule rule;
};

constexpr StyleClass styleClasses[]{
    // Sizes
    {u"fs8", {.size = 8}},
    {u"fs9", {.size = 9}},
    {u"fs10", {.size = 10}},
    {u"fs11", {.size = 11}},
    {u"fs12", {.size = 12}},
    {u"fs13", {.size = 13}},
    {u"fs14", {.size = 14}},
    {u"fs16", {.size = 16}},
    {u"fs18", {.size = 18}},
    {u"fs20", {.size = 20}},

    // Text colours
    {u"darkLabel", {.color = 0x2E2E2E}},
    {u"fcW", {.color = 0xFFFFFF}},
    {u"fcG", {.color = 0xD8D8D8}},
    {u"fcDB", {.color = 0x00C6FF}},
    {u"fcBl", {.color = 0x000000}},
    {u"fcBlue", {.color = 0x18307B}},
    {u"fcGreyBRASK", {.color = 0xE2E3E8}},
    {u"fcBlLight", {.color = 0x2E2E2E}},

    // Weight, alignment, spacing and border. All text is of one family, so "ff" has nothing to add.
    {u"txtCenter", {.horizontal = Qt::AlignHCenter, .vertical = Qt::AlignVCenter}},
    {u"txtbd", {.bold = true}},
    {u"loginBox", {.size = 12, .bold = true, .horizontal = Qt::AlignHCenter}},
    {u"ff", {}},
    {u"flink", {.size = 10}},
    {u"pA", {.padding = {4, 4, 4, 4}}},
    {u"pA1", {.padding = {1, 1, 1, 1}}},
    {u"pA2", {.padding = {2, 2, 2, 2}}},
    {u"pA3", {.padding = {.left = 3, .right = 3}}},
    {u"bdr", {.border = true, .borderColor = 0x000000}},
    {u"labelDefaultStyle", {.size = 12, .bold = false, .color = 0xFFFFFF}},
    {u"labelBlackStyle", {.size = 12, .bold = false, .color = 0x000000}},

    // Header labels
    {u"darkHeaderLabel", {.color = 0x2E2E2E, .vertical = Qt::AlignBottom, .padding = {.bottom = 15}}},
    {u"lightHeaderLabel", {.color = 0xFFFFFF, .vertical = Qt::AlignBottom, .padding = {.bottom = 15}}},
    {u"lightHeaderLabel_brask", {.color = 0x5D5D5D, .vertical = Qt::AlignBottom, .padding = {.bottom = 15}}},
    {u"greyHeaderLabel", {.color = 0x888888, .vertical = Qt::AlignBottom, .padding = {.bottom = 15}}},
    {u"fcAbout", {.color = 0xFE6700, .vertical = Qt::AlignBottom, .padding = {.bottom = 15}}},

    // Text boxes
    {u"darkTxtBox_login", {.color = 0xFFFFFF, .content = 0x2E2E2E, .contentOpacity = 0, .border = false}},
    {u"darkTxtBox", {.color = 0xCDCDCD, .content = 0x2E2E2E, .contentOpacity = 0.8F}},
    {u"darkTxtBox_brask", {.color = 0x000000, .content = 0xE7E3EF, .contentOpacity = 0.8F}},
    {u"greyTxtBox", {.color = 0xCDCDCD, .content = 0x2E2E2E, .contentOpacity = 0.8F}},

    // Market watch and instruments
    {u"fNetChange", {.size = 10, .horizontal = Qt::AlignRight, .vertical = Qt::AlignVCenter}},
    {u"fNetChange_brask", {.size = 10, .color = 0x000000, .horizontal = Qt::AlignRight, .vertical = Qt::AlignVCenter}},
    {u"MW_Records_Header", {.size = 10, .color = 0xE4D1FF, .horizontal = Qt::AlignHCenter}},
    {u"MW_Records_Header_Small", {.size = 9, .color = 0xE4D1FF, .horizontal = Qt::AlignHCenter}},
    {u"MW_Records", {.size = 10, .horizontal = Qt::AlignHCenter}},
    {u"MW_Records_brask", {.size = 10, .color = 0x000000, .horizontal = Qt::AlignHCenter}},
    {u"sym_desc", {.size = 9, .color = 0x829CC1}},
    {u"sym_fc", {.size = 14, .bold = true, .color = 0x02A7FF, .vertical = Qt::AlignVCenter}},
    {u"sym_fc_brask", {.size = 14, .bold = true, .color = 0x20317F, .vertical = Qt::AlignVCenter}},
    {u"sym_fc_small", {.size = 11, .bold = true, .color = 0x02A7FF, .vertical = Qt::AlignVCenter}},
    {u"vol_fc", {.color = 0x829CC1}},
    {u"vol_fc_brask", {.color = 0x4775B6}},

    // Backgrounds
    {u"fcBuy", {.background = 0x5D9D2F}},
    {u"buyBg", {}},
    {u"fcSell", {.background = 0xDF4D57}},
    {u"sellBg", {}},
    {u"bgB5", {.background = 0x3A3A3A}},
    {u"bgG5", {.background = 0xE4E4E4}},
    {u"txtBRASK", {.color = 0xE2E3E8, .background = 0x18307B}},
};

/// The few values in which the themes' sheets differ.
struct Sheet {
    QRgb labelText;
    std::optional<QRgb> buttonText;
    QRgb inputText;
    QRgb inputContent;
};

constexpr Sheet styles{0xFFFFFF, std::nullopt, 0x000000, 0xFFFFFF};
constexpr Sheet styles_brask{0x000000, 0x18307B, 0xE2E3E8, 0x18307B};
constexpr Sheet styles_braski{0x000000, 0x2E2E2E, 0x000000, 0xBBD0EB};
constexpr PerTheme<Sheet> sheets{styles, styles_brask, styles_braski};

} // namespace

const StyleRule* classRule(QStringView name)
{
    const auto* found = std::ranges::find(styleClasses, name, &StyleClass::name);
    return found == std::end(styleClasses) ? nullptr : &found->rule;
}

StyleRule kindRule(ControlKind kind)
{
    const Sheet& sheet = sheets.current();
    switch (kind) {
    case ControlKind::Label:
        return {.size = 12, .bold = false, .color = sheet.labelText};
    case ControlKind::Button:
        return {.size = 11, .bold = true, .color = sheet.buttonText};
    case ControlKind::Choice:
        // Captions follow the labels beside them: white would vanish on the light themes.
        return {.size = 12, .bold = true, .color = sheet.labelText};
    case ControlKind::TextInput:
        return {.size = 12,
                .color = sheet.inputText,
                .padding = {.left = 1, .right = 1},
                .content = sheet.inputContent,
                .border = true};
    case ControlKind::DataTip:
        return {.size = 8};
    case ControlKind::TextArea:
    case ControlKind::Chart:
        break;
    }
    return {.size = 12};
}
