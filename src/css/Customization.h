#pragma once

#include "css/Colors.h"
#include "css/Theme.h"

#include <QColor>
#include <QString>

#include <array>

/// The theme slots. A text slot is a list of style classes (see `textStyle`), an `Img_` slot the name of a picture
/// (see `picture`). Read them when building or painting: they are empty until the theme is set.
namespace Constants {

inline bool isBRASK = false;
inline bool isLoginBGVisible = false;
/// Which of the market watch's three list-header backgrounds is shown.
inline int MWHeaderBGVisisble = 0;
/// Alternating row colours of lists, and of the funds view.
inline std::array<QColor, 2> COLOR_ALT_ARR, COLOR_ALT_ARR_FV;

// Market watch and lists
inline QString StyleSymbolMWR, StyleScripDescMWR, StyleATPMWR, StyleLTQMWR, StyleNetChangeMWR, StyleVolumeMWR,
    Style_MWHeaderTitle, Style_MWHeaderTitleSmall, StyleTopGScrip;
inline QColor SolidColor_LTPNoChange, SolidColor_MWListHeader, SolidColor_ScripMW, SolidColor_SelectionGrey;

// Backgrounds, headers and lines
inline QString StyleHeaderLable, StyleAlerts;
inline QColor SolidColor_BGRECT, SolidColor_BGRECTLinks, SolidColor_BLINE1, SolidColor_HLBG, SolidColor_HRect,
    SolidColor_SelBorder, SolidColor_TLBG, SolidColor_Links, SolidColor_NetPosBG, SolidColor_Alert;

// Drop-down selector
inline QString StyleCDLR, StyleCDLR_BRASK, SolidColor_CBTSFont;
inline QColor SolidColor_CDLR, SolidColor_CDLRBlue, SolidColor_CBTSGredientStart, SolidColor_CBTSGredientEnd;

// Best five, index ticker and order entry
inline QString StyleB5Lbl, StyleB5G, StyleB5MoreInfo, StyleExhNameITO, StyleOELabel, StyleOELabelBld, Style16BldFairVal;
inline QColor SolidColor_B5G, SolidColor_b5BuyGradStart, SolidColor_b5BuyGradEnd, SolidColor_b5SellGradStart,
    SolidColor_b5SellGradEnd, SolidColor_ITOVal, SolidColor_ITOGreen, SolidColor_OESell, SolidColor_OEBuy;

// About view, exchange timings and other labels
inline QString StyleAbt12PreLogin, StyleAbt14PreLogin, StyleAbt14BldPreLogin, StyleAbt12PostLogin, StyleAbt14PostLogin,
    StyleAbt14BldPostLogin, StyleAbtG12, StyleAbtG14, StyleAbtG14Bld, StyleAbtG12W, StyleAbtG12WBld, StyleAbtG12Bld,
    StyleAbtG12Grey, Style16Bld, StyleExchTimG14Bld, StyleExchTimG12, StyleNoData, StyleExchMsg, StyleROMRenderer,
    StyleDrkTxtBox, StyleMSD, Style12SktV;

// Funds view and login screen
inline QString Text_LoginTitle, Style_LoginTitle, StyleLightHeaderLogin;
inline QColor SolidColor_FV, SolidColor_FVHeaderTitle, SolidColor_FVHeader, SolidColor_FVHeader1, SolidColor_AbtLoginBG,
    SolidColor_LoiginBGGradStart, SolidColor_LoiginBGGradEnd;

// Pictures
inline QString Img_refresh, Img_flip, Img_Historic, Img_Intraday, Img_min, Img_max, Img_editProfile, Img_cancel,
    Img_save, Img_add, Img_delete_up, Img_delete_small, Img_ReOrder, Img_edit_up, Img_menu, Img_close, Img_ok,
    Img_lookup, Img_more, Img_more_small, Img_buy_sell, Img_buy_sell_pressed, Img_ArrowDown, Img_ArrowUp, Img_alertNull,
    Img_alertSet, Img_alertTriggered, Img_alertDisable, Img_newsBlue, Img_newsGreen, Img_newsRed, Img_newsWhite,
    Img_newsNull, Img_btn_alert, Img_btn_news, Img_previous, Img_next;
inline QString Img_login_txt, Img_login_memid_bg, Img_login_btn, Img_login_changePswd, Img_login_forgotPswd,
    Img_login_settings, Img_AppBG, Img_AppBG_Login;

} // namespace Constants

namespace Customization {

/// Puts the theme of the running edition in force: the slots, the style sheet and `themeColors`.
void setCustomizationConstants();

} // namespace Customization
