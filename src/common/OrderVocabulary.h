/*
 * Holds the codes and texts that describe an order and declares the functions that translate
 * between them. Codes are plain ints and texts are Latin-1 views, so the compiler does not stop a
 * code of one group from being passed where another is meant. Several groups use the same small
 * numbers, and some repeat a number or a text within the group, so a value has a meaning only
 * within its group and sometimes its segment. Hence the segment id that some functions take beside
 * the code.
 */
#pragma once

#include <QStringList>

#include <optional>

namespace Constants {

// Sides.
inline constexpr int C_V_ORDER_BUY = 1;
inline constexpr int C_V_ORDER_SELL = 2;
inline constexpr QLatin1StringView C_S_ORDER_BUY_TEXT{"BUY"};
inline constexpr QLatin1StringView C_S_ORDER_SELL_TEXT{"SELL"};

// Order types. The trading sell-out auction and the call auction share 11.
inline constexpr int C_V_ORDER_REGULARLOT = 1;
inline constexpr int C_V_ORDER_REGULARLOT_MARKET = 2;
inline constexpr int C_V_ORDER_STOPLOSS = 3;
inline constexpr int C_V_ORDER_STOPLOSS_MARKET = 4;
inline constexpr int C_V_ORDER_AUCBI = 8;
inline constexpr int C_V_ORDER_AUCSO = 9;
inline constexpr int C_V_ORDER_AUCTBI = 10;
inline constexpr int C_V_ORDER_AUCTSI = 11;
// Equal to C_V_ORDER_AUCTSI, so the two cannot be separate case labels in one switch, and a
// comparison with either one accepts both. Telling them apart takes something besides the number,
// such as the segment.
inline constexpr int C_V_ORDER_CALLAUCTION = 11;
inline constexpr int C_V_ORDER_CALLAUCTION2 = 12;
inline constexpr QLatin1StringView C_S_ORDER_REGULARLOT_TEXT{"RL"};
inline constexpr QLatin1StringView C_S_ORDER_REGULARLOT_MARKET_TEXT{"RL MKT"};
inline constexpr QLatin1StringView C_S_ORDER_STOPLOSS_TEXT{"SL"};
inline constexpr QLatin1StringView C_S_ORDER_STOPLOSS_MARKET_TEXT{"SL MKT"};
inline constexpr QLatin1StringView C_S_ORDER_CALLAUCTION_TEXT{"CA"};
inline constexpr QLatin1StringView C_S_ORDER_CALLAUCTION2_TEXT{"CB"};

// Validities.
inline constexpr int C_V_ORDER_VALID_TILL_DAY = 1;
inline constexpr int C_V_ORDER_GTD = 2;
inline constexpr int C_V_ORDER_GTC = 3;
inline constexpr int C_V_ORDER_IOC = 4;
inline constexpr int C_V_ORDER_EOS = 5;
inline constexpr int C_V_ORDER_FOK = 6;
inline constexpr int C_V_ORDER_GTT = 7;
inline constexpr int C_V_ORDER_FAK = 8;
inline constexpr int C_V_ORDER_GTM = 9;
inline constexpr int C_V_ORDER_GTW = 10;
inline constexpr QLatin1StringView C_S_VALUE_DAY{"DAY"};
inline constexpr QLatin1StringView C_S_VALUE_GTD{"GTD"};
inline constexpr QLatin1StringView C_S_VALUE_GTC{"GTC"};
inline constexpr QLatin1StringView C_S_VALUE_IOC{"IOC"};
inline constexpr QLatin1StringView C_S_VALUE_EOS{"EOS"};
// FOK is the one validity with two texts, the long form here and the short one below. They are
// different strings, so a text comparison has to use the form that the other side was given.
inline constexpr QLatin1StringView C_S_VALUE_FOK_TEXT{"Fill or Kill"};
inline constexpr QLatin1StringView C_S_VALUE_FOK{"FOK"};
inline constexpr QLatin1StringView C_S_VALUE_GTT{"GTT"};
inline constexpr QLatin1StringView C_S_VALUE_FAK{"FAK"};
inline constexpr QLatin1StringView C_S_VALUE_GTM{"GTM"};
inline constexpr QLatin1StringView C_S_VALUE_GTW{"GTW"};

// BSE cash gives the first three validities meanings of its own.
inline constexpr int C_V_ORDER_EOSESS = 1;
// Overlaps C_V_ORDER_GTD: a validity of 2 is EOTODY on BSE cash and GTD elsewhere. From 4 upward
// the numbers have no second meaning here, so just 1 to 3 depend on the segment.
inline constexpr int C_V_ORDER_EOTODY = 2;
inline constexpr int C_V_ORDER_EOSTLM = 3;
inline constexpr QLatin1StringView C_S_VALUE_EOSESS{"EOSESS"};
inline constexpr QLatin1StringView C_S_VALUE_EOTODY{"EOTODY"};
inline constexpr QLatin1StringView C_S_VALUE_EOSTLM{"EOSTLM"};

// The ticket's fill choices. These ids never travel: on the wire AON is "1" and AT BEST is "2".
inline constexpr int C_V_ORDER_AON = 11;
// 11 and 12 lie just above the validities, which end at 10, so a fill choice cannot be mistaken
// for a validity. They do equal the call auction order types, so the two groups must stay in
// separate fields.
inline constexpr int C_V_ORDER_ATBEST = 12;
inline constexpr QLatin1StringView C_S_VALUE_SELECT{"Select"};
inline constexpr QLatin1StringView C_S_VALUE_AON{"AON"};
inline constexpr QLatin1StringView C_S_VALUE_ATBEST{"AT BEST"};

// Product types on the wire.
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MARGIN_VALUE{"M"};
// Same wire text as margin, so "M" alone does not say whether an order is margin or OFS; reading
// it back needs the segment.
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_OFS_VALUE{"M"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_DELIVERY_VALUE{"D"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MTF_VALUE{"MF"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MP_VALUE{"MP"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_PTST_VALUE{"PT"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_MARGIN_VALUE{"AM"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE{"AD"};

// Product types as shown.
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MARGIN_TEXT{"MARGIN"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_INTRADAY_TEXT{"INTRADAY"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_OFS_TEXT{"OFS"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_DELIVERY_TEXT{"DELIVERY"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_CARRYFORWARD_TEXT{"CARRYFORWARD"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MTF_TEXT{"MTF"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_MP_TEXT{"MARGINPLUS"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_PTST_TEXT{"PTST"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_MARGIN_TEXT{"AMO MARGIN"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT{"AMO INTRADAY"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT{"AMO DELIVERY"};
inline constexpr QLatin1StringView C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT{"AMO CARRYFORWARD"};

// Order statuses.
inline constexpr int C_V_ORDERSTATUS_DEVICEXMITTED = 1;
// The numbers run without a gap from 1 to 22 but are no measure of progress: cancelled is 6,
// executed is 7, and 8 is a pending state again. Compare with single statuses, not with ranges.
inline constexpr int C_V_ORDERSTATUS_GATEWAYXMITTED = 2;
inline constexpr int C_V_ORDERSTATUS_OMSXMITTED = 3;
inline constexpr int C_V_ORDERSTATUS_EXCHANGEXMITTED = 4;
inline constexpr int C_V_ORDERSTATUS_PENDING = 5;
inline constexpr int C_V_ORDERSTATUS_CANCELLED = 6;
inline constexpr int C_V_ORDERSTATUS_EXECUTED = 7;
inline constexpr int C_V_ORDERSTATUS_ADMINPENDING = 8;
inline constexpr int C_V_ORDERSTATUS_GATEWAYREJECT = 9;
inline constexpr int C_V_ORDERSTATUS_OMSREJECT = 10;
inline constexpr int C_V_ORDERSTATUS_ORDERERROR = 11;
inline constexpr int C_V_ORDERSTATUS_FROZEN = 12;
inline constexpr int C_V_ORDERSTATUS_MINIADMINPENDING = 13;
inline constexpr int C_V_ORDERSTATUS_ADMINACCEPT = 14;
inline constexpr int C_V_ORDERSTATUS_ADMINREJECT = 15;
inline constexpr int C_V_ORDERSTATUS_ADMINMODIFY = 16;
inline constexpr int C_V_ORDERSTATUS_ADMINCANCEL = 17;
inline constexpr int C_V_ORDERSTATUS_AMOSUBMITTED = 18;
inline constexpr int C_V_ORDERSTATUS_AMOCANCELLED = 19;
inline constexpr int C_V_ORDERSTATUS_OMSMODIFYXMITTED = 20;
inline constexpr int C_V_ORDERSTATUS_OMSCANCELXMITTED = 21;
inline constexpr int C_V_ORDERSTATUS_ACKNOWLEDGEERROR = 22;

inline constexpr QLatin1StringView C_S_ORDERSTATUS_DEVICEXMITTE_TEXT{"CLIENT XMITTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_GATEWAYXMITTED_TEXT{"GATEWAY XMITTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_OMSXMITTED_TEXT{"OMS XMITTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_EXCHANGEXMITTED_TEXT{"EXCHANGE XMITTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_PENDING_TEXT{"PENDING"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_CANCEL_TEXT{"CANCELLED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_EXECUTED_TEXT{"EXECUTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ADMINPENDING_TEXT{"ADMIN PENDING"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_GATEWAYREJECT_TEXT{"GATEWAY REJECT"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_OMSREJECT_TEXT{"OMS REJECT"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ORDERERROR_TEXT{"E.REJECT"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_FROZEN_TEXT{"FROZEN"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_MINIADMINPENDING_TEXT{"M.PENDING"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ADMINACCEPT_TEXT{"A.ACCEPT"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ADMINREJECT_TEXT{"A.REJECT"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ADMINMODIFY_TEXT{"A.MODIFY"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ADMINCANCEL_TEXT{"A.CANCEL"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_AMOSUBMITTED_TEXT{"AMO SUBMITTED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_AMOCANCELLED_TEXT{"AMO CANCELLED"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_OMS_MODIFY_XMITTED{"OMS Modify Xmitted"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_OMS_CANCEL_XMITTED{"OMS Cancel Xmitted"};
inline constexpr QLatin1StringView C_S_ORDERSTATUS_ACKNOWLEDGEERROR_TEXT{"Order Error"};

// What an order action asks for and its answer reports. 4 is a square-off in a request, a refusal in an answer.
inline constexpr int C_V_ORDER_REQUEST_ENTRY = 1;
inline constexpr int C_V_ORDER_REQUEST_MODIFY = 2;
inline constexpr int C_V_ORDER_REQUEST_CANCEL = 3;
inline constexpr int C_V_ORDER_REQUEST_SQUAREOFF = 4;
inline constexpr int C_V_ORDER_RESPONSE_ERROR = 4;
// A failure is numbered three above the request it answers: 2 and 5 for modify, 3 and 6 for
// cancel.
inline constexpr int C_V_ORDER_REQUEST_MODIFY_ERROR = 5;
inline constexpr int C_V_ORDER_REQUEST_CANCEL_ERROR = 6;
// These four are texts in spite of the C_V_ prefix, which marks ints elsewhere in this file. Their
// wording is that of an answer, such as "Confirmed" for an entry, not of a request.
inline constexpr QLatin1StringView C_V_ORDER_REQUEST_ENTRY_TEXT{"Confirmed"};
inline constexpr QLatin1StringView C_V_ORDER_REQUEST_MODIFY_TEXT{"Modify Confirmed"};
inline constexpr QLatin1StringView C_V_ORDER_REQUEST_CANCEL_TEXT{"Cancelled"};
inline constexpr QLatin1StringView C_V_ORDER_REQUEST_REJECTED_TEXT{"Rejected"};

// Pre-order kinds.
inline constexpr int C_V_PREOPEN_LMT = 1;
inline constexpr int C_V_PREOPEN_MKT = 2;
inline constexpr int C_V_SPOS_PREOPEN_LMT = 3;
inline constexpr int C_V_SPOS_PREOPEN_MKT = 4;
// The order flips here: limit comes before market in 1 and 2 and in 3 and 4, but market is 5 and
// limit is 6. Odd or even therefore does not tell limit from market.
inline constexpr int C_V_PCA_MKT = 5;
inline constexpr int C_V_PCA_LMT = 6;

// The channels from which an order can be placed or changed.
inline constexpr QLatin1StringView C_S_ADMIN_TEXT{"ADMIN"};
inline constexpr QLatin1StringView C_S_ZUNO_TEXT{"Zuno"};
// Shows the same text as the channel above, so the two cannot be told apart once only the text is
// kept. The other DMA entry repeats its neighbour in the same way.
inline constexpr QLatin1StringView C_S_ZUNO_DMA_TEXT{"Zuno"};
inline constexpr QLatin1StringView C_S_TESSAN_TEXT{"TESSAN"};
inline constexpr QLatin1StringView C_S_KVR_TEXT{"KVR"};
inline constexpr QLatin1StringView C_S_DMQ_TEXT{"DMQ"};
inline constexpr QLatin1StringView C_S_CALL_N_TRADE_TEXT{"Zuzo R Uruva"};
inline constexpr QLatin1StringView C_S_MIVO_TEXT{"Mivo"};
inline constexpr QLatin1StringView C_S_NRI_TEXT{"NRI"};
inline constexpr QLatin1StringView C_S_ZAVIZADOR_TEXT{"Zavizador"};
inline constexpr QLatin1StringView C_S_ZAVIZADOR_DMA_TEXT{"Zavizador"};
inline constexpr QLatin1StringView C_S_TESSANPLUS_WEB_TEXT{"TESSAN+ WEB"};
inline constexpr QLatin1StringView C_S_TESSANPLUS_EXE_TEXT{"TESSAN+ EXE"};
inline constexpr QLatin1StringView C_S_MEMBER_TEXT{"MEMBER"};
inline constexpr QLatin1StringView C_S_BO_ENGINE_TEXT{"BO Engine"};
inline constexpr QLatin1StringView C_S_API_MOBILE_TEXT{"API Mobile"};

} // namespace Constants

// A code or text outside its table gives the empty text, unless said otherwise.
namespace Utilities {

QString getOrderSideText(int side);

// The segment is needed because 11 is two types at once. The way back, getOrderType, takes the
// text alone, and its 0 for a miss cannot clash with a type, as the types start at 1.
QString getOrderTypeText(int orderType, int segmentId);
/// 0 for an unknown text.
int getOrderType(const QString& text);

// Give the segment of the order whenever it may be BSE cash: 1 reads as EOSESS there and as DAY
// elsewhere. With the default of 0 the call does not carry that information.
QString GetValidityName(int validity, int segmentId = 0);
/// -1 for an unknown text.
int GetValidityValue(const QString& text);

/// Takes the id of a ticket choice, so it is not the inverse of getFillTypeValueFromText.
QString getFillTypeTextFromValue(const QString& code, bool longForm = false);
/// Gives the wire value.
QString getFillTypeValueFromText(const QString& text);

// Takes the segment since one wire value can stand for several texts, as "M" does for margin and
// OFS.
QString getProductTypeText(const QString& wireValue, int segmentId);
// Needs no segment, as the display texts differ from each other even where the wire values do not.
QString getShortProductTypeValue(const QString& text);
/// A segment's product texts joined by "$", out of the user's entries ("1:MARGIN=...$DELIVERY=...").
/// "-1" without a list or a segment; empty when the list has no entry for the segment.
QString getAllowedProductType(const std::optional<QStringList>& allowedProducts, int segmentId = 0);

QString getOrderStatus(int status);
// Expects the code of an answer, where 4 is a refusal; a request's code must not be passed, since
// there 4 is a square-off.
QString getOrderResponseType(int responseType);

/// The channel that one character of an order's user remarks stands for.
QString getUserRemarks(const QString& source);

} // namespace Utilities
