/*
 * Defines the numbers and wordings of price alerts, and the lookups between them. Parameters run
 * from 0 to 24 and operators from 0 to 4, so the ranges overlap and an id has meaning only
 * together with its kind. Ids and texts are separate constants that the lookup tables join, and a
 * new one needs an id, a text and a table row.
 */
#pragma once

#include <QString>

namespace Constants {

// What an alert watches or compares with. USEVALUE stands for a number typed by the user.
inline constexpr int C_V_SETALERTS_LTP = 0;
// Alert records hold these ids, so giving one a new number would change what an existing record
// means.
inline constexpr int C_V_SETALERTS_BID = 1;
inline constexpr int C_V_SETALERTS_OFFER = 2;
inline constexpr int C_V_SETALERTS_LTQ = 3;
inline constexpr int C_V_SETALERTS_BIDQTY = 4;
inline constexpr int C_V_SETALERTS_OFFERQTY = 5;
inline constexpr int C_V_SETALERTS_VOLUME = 6;
inline constexpr int C_V_SETALERTS_VALUE = 7;
inline constexpr int C_V_SETALERTS_PERCENTCHANGE = 8;
inline constexpr int C_V_SETALERTS_ATP = 9;
inline constexpr int C_V_SETALERTS_OPENINTEREST = 10;
// Pairs with `C_S_SETALERTS_OICHANGE`, whose name lacks the "PERC" although its wording has the
// "%".
inline constexpr int C_V_SETALERTS_OIPERCCHANGE = 11;
inline constexpr int C_V_SETALERTS_PREVCLOSE = 12;
inline constexpr int C_V_SETALERTS_HIGH = 13;
// A previous value has no fixed distance from its current one: high goes from 13 to 14, but volume
// from 6 to 19 and open interest from 10 to 23.
inline constexpr int C_V_SETALERTS_PREVHIGH = 14;
inline constexpr int C_V_SETALERTS_LOW = 15;
inline constexpr int C_V_SETALERTS_PREVLOW = 16;
inline constexpr int C_V_SETALERTS_OPENPRICE = 17;
inline constexpr int C_V_SETALERTS_PREVOPEN = 18;
inline constexpr int C_V_SETALERTS_PREVVOLUME = 19;
inline constexpr int C_V_SETALERTS_PREVVALUE = 20;
inline constexpr int C_V_SETALERTS_52WEEKLOW = 21;
inline constexpr int C_V_SETALERTS_52WEEKHIGH = 22;
inline constexpr int C_V_SETALERTS_PREVOI = 23;
// The odd one out, as it names no market figure.
inline constexpr int C_V_SETALERTS_USEVALUE = 24;

// The wordings stand in the order of the ids, but nothing depends on that, because the tables pair
// them by name.
inline constexpr QLatin1StringView C_S_SETALERTS_LTP{"Last Traded Price"};
inline constexpr QLatin1StringView C_S_SETALERTS_BID{"Bid Price"};
inline constexpr QLatin1StringView C_S_SETALERTS_OFFER{"Offer Price"};
inline constexpr QLatin1StringView C_S_SETALERTS_LTQ{"Last Traded Quantity"};
inline constexpr QLatin1StringView C_S_SETALERTS_BIDQTY{"Bid Quantity"};
inline constexpr QLatin1StringView C_S_SETALERTS_OFFERQTY{"Offer Quantity"};
inline constexpr QLatin1StringView C_S_SETALERTS_VOLUME{"Volume"};
inline constexpr QLatin1StringView C_S_SETALERTS_VALUE{"Value"};
inline constexpr QLatin1StringView C_S_SETALERTS_PERCENTCHANGE{"% Change"};
inline constexpr QLatin1StringView C_S_SETALERTS_ATP{"Average Traded Price"};
inline constexpr QLatin1StringView C_S_SETALERTS_OPENINTEREST{"Open Interest"};
inline constexpr QLatin1StringView C_S_SETALERTS_OICHANGE{"Open Interest % Change"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVCLOSE{"Previous Close"};
inline constexpr QLatin1StringView C_S_SETALERTS_HIGH{"High"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVHIGH{"Previous High"};
inline constexpr QLatin1StringView C_S_SETALERTS_LOW{"Low"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVLOW{"Previous Low"};
inline constexpr QLatin1StringView C_S_SETALERTS_OPENPRICE{"Open Price"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVOPEN{"Previous Open"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVVOLUME{"Previous Volume"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVVALUE{"Previous Value"};
// One wording serves both the 52-week and the life time low, so the text does not tell which is
// meant.
inline constexpr QLatin1StringView C_S_SETALERTS_52WEEKLOW{"52Week Low/Life Time Low"};
inline constexpr QLatin1StringView C_S_SETALERTS_52WEEKHIGH{"52Week High/Life Time High"};
inline constexpr QLatin1StringView C_S_SETALERTS_PREVOI{"Previous OI"};
inline constexpr QLatin1StringView C_S_SETALERTS_USEVALUE{"Use Value"};

// Operators.
inline constexpr int C_V_GREATER_THAN_EQUAL_TO_STR_ID = 0;
// As a parameter, the same 1 would mean the bid price.
inline constexpr int C_V_LESS_THAN_EQUAL_TO_STR_ID = 1;
inline constexpr int C_V_GREATER_THAN_STR_ID = 2;
inline constexpr int C_V_LESS_THAN_STR_ID = 3;
inline constexpr int C_V_EQUAL_TO_STR_ID = 4;

// `getOperatorID` finds an id by these signs, so they are lookup keys as well as display texts,
// and each must stay distinct.
inline constexpr QLatin1StringView C_S_GREATER_THAN_EQUAL_TO_STR{">="};
inline constexpr QLatin1StringView C_S_LESS_THAN_EQUAL_TO_STR{"<="};
inline constexpr QLatin1StringView C_S_GREATER_THAN_STR{">"};
inline constexpr QLatin1StringView C_S_LESS_THAN_STR{"<"};
// A single character; "==" is not in the table.
inline constexpr QLatin1StringView C_S_EQUAL_TO_STR{"="};

} // namespace Constants

// Ids are passed as text, as alert records hold them. Anything outside the tables gives the text "null".
namespace Utilities {

// "10" gives "Open Interest", and "25", one past the last id, gives "null".
QString getParamString(const QString& parameterId);
// "<=" gives the text "1". Check for "null" before using the result as a number.
QString getOperatorID(const QString& sign);
// Reverses `getOperatorID` for the five signs: "1" gives "<=" again.
QString getOperatorString(const QString& operatorId);

} // namespace Utilities
