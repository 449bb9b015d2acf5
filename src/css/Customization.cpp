/*
 * Fills shared style variables with the values of one theme. Three tables pair the address of a
 * variable with what it should hold under each theme: strings, colours and picture names.
 * setCustomizationConstants selects the theme from the environment's edition, sets a few flags,
 * then walks the tables and writes the current value of each row through its pointer. Code that
 * reads the variables before that call sees whatever they held earlier, and a repeated call
 * overwrites every variable listed in the tables.
 */
#include "css/Customization.h"

#include "common/Environment.h"

using namespace Constants;

namespace {

// One table row: where to write, and what to write under each theme. The two types differ so that
// the table can be a compile-time constant: it holds a plain const char* or QRgb, and the QString
// or QColor is made from it only when the row is applied.
template <typename Target, typename Value>
struct Slot {
    // A constexpr table can only hold addresses of objects with static storage, so this never
    // points at a member of some window or a local. The address is known before the variable
    // itself is constructed, so rows must not be applied during static initialization, when the
    // target may not exist yet.
    Target* target;
    PerTheme<Value> values;
};

// Each target has a single row, so the order of rows does not matter; if one were listed twice,
// the later row would silently win. The three values stand in the order of PerTheme, and as they
// share a type, exchanging two of them still compiles. Text_LoginTitle differs from its neighbours
// in holding a title with a line break under one theme. A new style variable needs a row here, or
// a change of theme leaves it as it was.
constexpr Slot<QString, const char*> textSlots[]{
    {&StyleSymbolMWR, {"sym_fc pA", "sym_fc_brask pA", "sym_fc_brask pA"}},
    {&StyleScripDescMWR, {"sym_fc", "sym_fc_brask", "sym_fc_brask"}},
    {&StyleATPMWR, {"MW_Records", "MW_Records_brask", "MW_Records_brask"}},
    {&StyleLTQMWR, {"fNetChange", "fNetChange_brask", "fNetChange_brask"}},
    {&StyleNetChangeMWR, {"fNetChange", "fNetChange_brask", "fNetChange_brask"}},
    {&StyleVolumeMWR, {"vol_fc", "vol_fc_brask", "vol_fc_brask"}},
    {&Style_MWHeaderTitle, {"", "MW_Records_Header txtbd", "MW_Records_Header txtbd fcW"}},
    {&Style_MWHeaderTitleSmall, {"", "MW_Records_Header_Small txtbd", "MW_Records_Header_Small txtbd fcW"}},
    {&StyleTopGScrip, {"sym_fc", "fcBl txtbd", "fcBl txtbd"}},
    {&StyleHeaderLable, {"fs12 ff txtbd", "fs12 ff txtbd fcGreyBRASK", "fs14 ff txtbd fcBlLight"}},
    {&StyleAlerts, {"txtbd", "txtbd fcW", "txtbd fcW"}},
    {&StyleCDLR, {"fcW", "fcW", "txtbd fcBl"}},
    {&StyleCDLR_BRASK, {"fcW", "fcBl", "fcBl"}},
    {&SolidColor_CBTSFont, {"fcW", "fcGreyBRASK", "txtbd fcW"}},
    {&StyleB5Lbl, {"txtCenter txtbd", "txtCenter txtbd fcBl", "txtCenter txtbd fcBl"}},
    {&StyleB5G, {"txtbd txtCenter fcW", "txtbd txtCenter fcW", "txtbd txtCenter fcW"}},
    {&StyleB5MoreInfo, {"bgB5 fcW fs12 pA1", "fcBl fs12 pA2", "bgG5 fcBl fs12 pA1"}},
    {&StyleExhNameITO, {"fs8 fcW", "fs8 fcW", "fs8 fcBlLight"}},
    {&StyleOELabel, {"fs12", "fs12 fcBlue", "fs14 txtbd fcW"}},
    {&StyleOELabelBld, {"pA2 fs12 txtbd", "pA2 fs12 txtbd fcBlue", "pA2 fs14 txtbd fcW"}},
    {&Style16BldFairVal, {"fs16 txtbd", "fs16 fcBlue txtbd", "fs16 fcBlue txtbd"}},
    {&StyleAbt12PreLogin, {"fs12 fcW", "fs12 fcBl", "fs12 fcBl"}},
    {&StyleAbt14PreLogin, {"fs14 fcW", "fs14 fcBl", "fs14 fcBl"}},
    {&StyleAbt14BldPreLogin, {"fs14 txtbd fcW", "fs14 txtbd fcBl", "fs14 txtbd fcBl"}},
    {&StyleAbt12PostLogin, {"fs12 fcW", "fs12 fcBl", "fs12 fcBl"}},
    {&StyleAbt14PostLogin, {"fs14 fcW", "fs14 fcBl", "fs14 fcBl"}},
    {&StyleAbt14BldPostLogin, {"fs14 txtbd fcW", "fs14 txtbd fcBl", "fs14 txtbd fcBl"}},
    {&StyleAbtG12, {"fs12 fcW", "fs12 fcW", "fs12 fcW"}},
    {&StyleAbtG14, {"fs14 fcW", "fs14 fcW", "fs14 fcW"}},
    {&StyleAbtG14Bld, {"fs14 fcW txtbd", "fcW txtbd", "fcW txtbd"}},
    {&StyleAbtG12W, {"fs12 fcW", "fs12 fcW", "fs12 fcBl"}},
    {&StyleAbtG12WBld, {"fs12 txtbd fcBl", "fs12 fcW txtbd", "fs12 txtbd"}},
    {&StyleAbtG12Bld, {"fs12 fcW txtbd", "fs12 fcBl txtbd", "fs12 fcBl txtbd"}},
    {&StyleAbtG12Grey, {"", "fs12 fcG", "fs12 fcG"}},
    {&Style16Bld, {"fs16 fcW txtbd", "fs16 fcW txtbd", "fs16 fcW txtbd"}},
    {&StyleExchTimG14Bld, {"fs14 txtbd fcW", "fs14 txtbd fcBl", "fs14 txtbd fcBl"}},
    {&StyleExchTimG12, {"fs12 fcW", "fs12 fcBl", "fs12 fcBl"}},
    {&StyleNoData, {"fs12 txtbd fcW", "fs12 txtbd fcBl", "fs12 txtbd fcBl"}},
    {&StyleExchMsg, {"labelDefaultStyle", "labelBlackStyle", "labelBlackStyle"}},
    {&StyleROMRenderer, {"fs12 fcG", "fs12", "fs12"}},
    {&StyleDrkTxtBox, {"darkTxtBox", "darkTxtBox_brask", "darkTxtBox_brask"}},
    {&StyleMSD, {"fcW", "fcW", "fcBl"}},
    {&Style12SktV, {"", "fcW", "fcW"}},
    {&Text_LoginTitle, {"Login", "Brask Trading Terminal\nBrask Securities", "Login"}},
    {&Style_LoginTitle, {"fs20 txtbd darkLabel", "fs16 txtbd fcBlue", "fs16 txtbd darkLabel"}},
    {&StyleLightHeaderLogin, {"lightHeaderLabel", "fcAbout", "fcAbout"}},
};

// The two order-entry colours are named the wrong way round; screens use `ThemeColors::buy` and `sell` instead.
constexpr Slot<QColor, QRgb> colorSlots[]{
    {&SolidColor_LTPNoChange, {COLOR_WHITE, COLOR_BLACK, COLOR_BLACK}},
    {&SolidColor_MWListHeader, {COLOR_BLUE_MWHeader, COLOR_BLUE, COLOR_BLUE}},
    {&SolidColor_ScripMW, {COLOR_BLACK2e, COLOR_WHITE, COLOR_WHITE}},
    {&SolidColor_SelectionGrey, {COLOR_GREY4b, COLOR_GREY4b, COLOR_GREY4b}},
    {&SolidColor_BGRECT, {COLOR_BLUE_BLACK, COLOR_WHITE, COLOR_WHITE}},
    {&SolidColor_BGRECTLinks, {COLOR_BLUE_BLACK, COLOR_BLUE, COLOR_CallDownGradBRASKIStart}},
    {&SolidColor_BLINE1, {COLOR_BLACK1D, COLOR_BLUE, COLOR_BLUE}},
    {&SolidColor_HLBG, {COLOR_BLACK2e, COLOR_BLUE, COLOR_CallDownGradBRASKIStart}},
    {&SolidColor_HRect, {COLOR_BLACK, COLOR_BLUE, COLOR_BLUE}},
    {&SolidColor_SelBorder, {COLOR_BLACK2e, COLOR_GREYE4, COLOR_GREYE4}},
    {&SolidColor_TLBG, {COLOR_BLACK2e, COLOR_GREYe2, COLOR_WHITE}},
    {&SolidColor_Links, {COLOR_WHITE, COLOR_GREYe2, COLOR_GREYe2}},
    {&SolidColor_NetPosBG, {COLOR_BLACK2e, COLOR_GREYe2, COLOR_GREYe2}},
    {&SolidColor_Alert, {COLOR_BLACK2e, COLOR_BLUE, COLOR_CallDownGradBRASKIStart}},
    {&SolidColor_CDLR, {COLOR_BLACK, COLOR_WHITE, COLOR_WHITE}},
    {&SolidColor_CDLRBlue, {COLOR_BLACK, COLOR_BLUE, COLOR_CDBluei}},
    {&SolidColor_CBTSGredientStart, {COLOR_BLACK0b, COLOR_BLUE, COLOR_CallDownGradBRASKIStart}},
    {&SolidColor_CBTSGredientEnd, {COLOR_BLACK35, COLOR_BLUE, COLOR_CallDownGradBRASKIEnd}},
    {&SolidColor_B5G, {COLOR_GREY4b, COLOR_WHITE, COLOR_WHITE}},
    {&SolidColor_b5BuyGradStart, {COLOR_BLACK, COLOR_B5GradBStart, COLOR_B5GradBStart_braski}},
    {&SolidColor_b5BuyGradEnd, {COLOR_BLACK, COLOR_B5GradBEnd, COLOR_B5GradBEnd_braski}},
    {&SolidColor_b5SellGradStart, {COLOR_BLACK, COLOR_B5GradSStart, COLOR_B5GradSStart_braski}},
    {&SolidColor_b5SellGradEnd, {COLOR_BLACK, COLOR_B5GradSEnd, COLOR_B5GradSEnd_braski}},
    {&SolidColor_ITOVal, {COLOR_WHITE, COLOR_WHITE, COLOR_BLACK}},
    {&SolidColor_ITOGreen, {COLOR_GREENb8, COLOR_GREENb8, COLOR_GREEN20}},
    {&SolidColor_OESell, {COLOR_Sell, COLOR_Sell, COLOR_B5GradBStart_braski}},
    {&SolidColor_OEBuy, {COLOR_Buy, COLOR_Buy, COLOR_B5GradSStart_braski}},
    {&SolidColor_FV, {COLOR_WHITE, COLOR_BLACK1D, COLOR_BLACK1D}},
    {&SolidColor_FVHeaderTitle, {COLOR_WHITE, COLOR_BLUE, COLOR_BLUE}},
    {&SolidColor_FVHeader, {COLOR_BLUE10, COLOR_GREYe2, COLOR_GREYe2}},
    {&SolidColor_FVHeader1, {COLOR_BLUE2d, COLOR_GREYe2, COLOR_GREYe2}},
    {&SolidColor_AbtLoginBG, {COLOR_GREY5d, COLOR_GREY5d, COLOR_GREY5d}},
    {&SolidColor_LoiginBGGradStart, {COLOR_BLACK, COLOR_LoiginGradBRASKStart, COLOR_LoiginGradBRASKIStart}},
    {&SolidColor_LoiginBGGradEnd, {COLOR_BLACK, COLOR_LoiginGradBRASKEnd, COLOR_LoiginGradBRASKIEnd}},
    {&COLOR_ALT_ARR[0], {COLOR_BLACK1D, COLOR_WHITE, COLOR_WHITE}},
    {&COLOR_ALT_ARR[1], {COLOR_BLACK2e, COLOR_GREYE4, COLOR_GREYE4}},
    {&COLOR_ALT_ARR_FV[0], {COLOR_GREY33, COLOR_WHITE, COLOR_WHITE}},
    {&COLOR_ALT_ARR_FV[1], {COLOR_GREY5d, COLOR_WHITE, COLOR_WHITE}},
};

/// For each theme, the suffix of the picture set that a slot draws from; null for no picture.
using PictureSets = PerTheme<const char*>;

// Stores the base name once and varies only the suffix, where a Slot would have to repeat the full
// name for each theme.
struct PictureSlot {
    QString* target;
    // Given separately because it cannot be derived from the variable: Img_login_changePswd uses
    // "login_changePassword", and Img_AppBG and Img_AppBG_Login share "AppBG".
    const char* name;
    // Used by rows that give only a target and a name. A row that lists its own sets replaces all
    // three together, so it must spell out even those that match the default.
    PictureSets sets{"", "_BRASK", "_BRASK"};
};

// Rows with a third part are the exceptions to the default sets. Img_login_txt and Img_login_btn,
// for instance, use "_BRASK" for the first two themes and "_BRASKI" for the third.
// Img_login_memid_bg has no picture under the first theme.
constexpr PictureSlot pictureSlots[]{
    {&Img_refresh, "refresh"},
    {&Img_flip, "flip"},
    {&Img_Historic, "Historic"},
    {&Img_Intraday, "Intraday"},
    {&Img_min, "min"},
    {&Img_max, "max"},
    {&Img_editProfile, "editProfile"},
    {&Img_cancel, "cancel"},
    {&Img_save, "save"},
    {&Img_add, "add"},
    {&Img_delete_up, "delete_up"},
    {&Img_delete_small, "delete_small"},
    {&Img_ReOrder, "ReOrder"},
    {&Img_edit_up, "edit_up"},
    {&Img_menu, "menu"},
    {&Img_close, "close"},
    {&Img_ok, "ok"},
    {&Img_lookup, "lookup"},
    {&Img_more, "more"},
    {&Img_more_small, "more_small"},
    {&Img_buy_sell, "buy_sell"},
    {&Img_buy_sell_pressed, "buy_sell_pressed"},
    {&Img_ArrowDown, "ArrowDown"},
    {&Img_ArrowUp, "ArrowUp"},
    {&Img_alertNull, "alertNull"},
    {&Img_alertSet, "alertSet"},
    {&Img_alertTriggered, "alertTriggered"},
    {&Img_alertDisable, "alertDisable"},
    {&Img_newsBlue, "newsBlue"},
    {&Img_newsGreen, "newsGreen"},
    {&Img_newsRed, "newsRed"},
    {&Img_newsWhite, "newsWhite"},
    {&Img_newsNull, "newsNull"},
    {&Img_btn_alert, "btn_alert"},
    {&Img_btn_news, "btn_news"},
    {&Img_previous, "previous"},
    {&Img_next, "next"},
    {&Img_login_txt, "login_txt", {"_BRASK", "_BRASK", "_BRASKI"}},
    {&Img_login_btn, "login_btn", {"_BRASK", "_BRASK", "_BRASKI"}},
    {&Img_login_memid_bg, "login_memid_bg", {nullptr, "_BRASK", "_BRASKI"}},
    {&Img_login_changePswd, "login_changePassword", {"", "", "_BRASKI"}},
    {&Img_login_forgotPswd, "login_forgotPassword", {"", "", "_BRASKI"}},
    {&Img_login_settings, "login_settings", {"", "", "_BRASKI"}},
    {&Img_AppBG, "AppBG", {"", "", "_BRASKI"}},
    {&Img_AppBG_Login, "AppBG", {"", "_BRASK", "_BRASKI"}},
};

} // namespace

// Writes to shared variables without any locking, so it must not run while another thread reads
// them. It only assigns values: a widget that has already copied a style or colour keeps its copy
// until it reads the variable again.
void Customization::setCustomizationConstants()
{
    // Has to come first. currentTheme() and the current() calls below take no theme as argument,
    // so run earlier they would answer for the previous selection.
    selectTheme(environment().edition);
    isBRASK = currentTheme() == Theme::Brask;
    // Wider than isBRASK: under Theme::Brask both are true, while a theme that is neither Default
    // nor Brask sets only this one.
    isLoginBGVisible = currentTheme() != Theme::Default;
    // A number from 1 to 3, not a yes or no, picked through a temporary PerTheme so that it
    // follows the same lookup as the tables.
    MWHeaderBGVisisble = PerTheme<int>{1, 2, 3}.current();

    // fromLatin1 turns each byte into one character, so the texts in the table must stay within
    // Latin-1; UTF-8 sequences would come out as several wrong characters.
    for (const auto& slot : textSlots)
        *slot.target = QString::fromLatin1(slot.values.current());
    // This QColor constructor ignores the alpha byte, which is zero in the palette constants, so
    // the colours come out opaque.
    for (const auto& slot : colorSlots)
        *slot.target = QColor(slot.values.current());
    for (const auto& slot : pictureSlots) {
        // A null set clears the target, so a picture left by an earlier theme does not stay
        // behind. Otherwise the base name and suffix are joined: "ok" with "_BRASK" gives
        // "Customization_Img_ok_BRASK". Passing both to a single arg call fills the two markers in
        // one pass, so a percent sign in the name could not be mistaken for the second marker.
        const char* set = slot.sets.current();
        *slot.target =
            set ? QStringLiteral("Customization_Img_%1%2").arg(QLatin1StringView(slot.name), QLatin1StringView(set))
                : QString();
    }
}
