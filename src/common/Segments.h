#pragma once

#include <QList>
#include <QString>

// A segment is one kind of market on one exchange.
namespace Constants {

// Segment ids, as socket messages and instrument records carry them.
inline constexpr int C_V_NSE_CASH = 1;
inline constexpr int C_V_NSE_DERIVATIVES = 2;
inline constexpr int C_V_BSE_CASH = 3;
inline constexpr int C_V_BSE_DERIVATIVES = 4;
inline constexpr int C_V_MCX_DERIVATIVES = 5;
inline constexpr int C_V_MCX_SPOT = 6;
inline constexpr int C_V_NCDEX_DERIVATIVES = 7;
inline constexpr int C_V_NCDEX_SPOT = 8;
inline constexpr int C_V_NSEL_DERIVATIVES = 9;
inline constexpr int C_V_NSEL_SPOT = 10;
inline constexpr int C_V_MSX_DERIVATIVES = 11;
inline constexpr int C_V_MSX_SPOT = 12;
inline constexpr int C_V_NSX_DERIVATIVES = 13;
inline constexpr int C_V_NSX_SPOT = 14;
inline constexpr int C_V_MSX_CASH = 15;
inline constexpr int C_V_MSX_FAO = 16;
inline constexpr int C_V_DSE_CASH = 17;
inline constexpr int C_V_NMCE_DERIVATIVES = 18;
inline constexpr int C_V_NMCE_DERVIVATIVES = C_V_NMCE_DERIVATIVES;
inline constexpr int C_V_UCX_DERIVATIVES = 19;
inline constexpr int C_V_DGCX_DERIVATIVES = 21;
inline constexpr int C_V_DGCX_SPOT = 22;
inline constexpr int C_V_BFX_DERIVATIVES = 25;
inline constexpr int C_V_BFX_SPOT = 26;
inline constexpr int C_V_GBOT_DERIVATIVES = 27;
inline constexpr int C_V_GBOT_SPOT = 28;
inline constexpr int C_V_DFM_CASH = 31;
inline constexpr int C_V_ADX_CASH = 32;
inline constexpr int C_V_OFS_IPO_BONDS = 33;
inline constexpr int C_V_BSECDX_DERIVATIVES = 38;
inline constexpr int C_V_BSECDX_SPOT = 39;

// Mapped ids: the server's numbers for the same segments in entitlements, alerts, charts and index lists.
// They look like flags but are not (a spot id is often its neighbour's plus one), so only compare them for equality.
inline constexpr int C_V_MAPPED_NSE_CASH = 1;
inline constexpr int C_V_MAPPED_NSE_DERIVATIVES = 2;
inline constexpr int C_V_MAPPED_BSE_CASH = 8;
inline constexpr int C_V_MAPPED_BSE_DERIVATIVES = 4;
inline constexpr int C_V_MAPPED_MCX_DERIVATIVES = 16;
inline constexpr int C_V_MAPPED_MCX_SPOT = 32;
inline constexpr int C_V_MAPPED_NCDEX_DERIVATIVES = 64;
inline constexpr int C_V_MAPPED_NCDEX_SPOT = 128;
inline constexpr int C_V_MAPPED_NSEL_DERIVATIVES = 256;
inline constexpr int C_V_MAPPED_NSEL_SPOT = 257;
inline constexpr int C_V_MAPPED_MSX_DERIVATIVES = 1024;
inline constexpr int C_V_MAPPED_MSX_SPOT = 1025;
inline constexpr int C_V_MAPPED_NSX_DERIVATIVES = 2048;
inline constexpr int C_V_MAPPED_NSX_SPOT = 2049;
inline constexpr int C_V_MAPPED_MSX_CASH = 512;
inline constexpr int C_V_MAPPED_MSX_FAO = 4096;
inline constexpr int C_V_MAPPED_NMCE_DERIVATIVES = 16384;
inline constexpr int C_V_MAPPED_DGCX_DERIVATIVES = 65536;
inline constexpr int C_V_MAPPED_DGCX_SPOT = 65537;
inline constexpr int C_V_MAPPED_BFX_DERIVATIVES = 262144;
inline constexpr int C_V_MAPPED_BFX_SPOT = 262145;
inline constexpr int C_V_MAPPED_GBOT_DERIVATIVES = 2097152;
inline constexpr int C_V_MAPPED_GBOT_SPOT = 2097153;
inline constexpr int C_V_MAPPED_DFM_CASH = 524288;
inline constexpr int C_V_MAPPED_ADX_CASH = 1048576;
inline constexpr int C_V_MAPPED_OFS_IPO_BONDS = 536870912;
inline constexpr int C_V_MAPPED_BSECDX_DERIVATIVES = 268435456;
inline constexpr int C_V_MAPPED_BSECDX_SPOT = 268435457;

// Short exchange texts.
inline constexpr QLatin1StringView C_S_NSE_EXCHANGE_TEXT{"NSE"};
inline constexpr QLatin1StringView C_S_BSE_EXCHANGE_TEXT{"BSE"};
inline constexpr QLatin1StringView C_S_MCX_EXCHANGE_TEXT{"MCX"};
inline constexpr QLatin1StringView C_S_NCDEX_EXCHANGE_TEXT{"NCDEX"};
inline constexpr QLatin1StringView C_S_NSEL_EXCHANGE_TEXT{"NSEL"};
inline constexpr QLatin1StringView C_S_MSX_EXCHANGE_TEXT{"MCXSX"};
inline constexpr QLatin1StringView C_S_NSX_EXCHANGE_TEXT{"NSECDS"};
inline constexpr QLatin1StringView C_S_BSECDX_EXCHANGE_TEXT{"BSECDS"};
inline constexpr QLatin1StringView C_S_NMCE_EXCHANGE_TEXT{"NMCE"};
inline constexpr QLatin1StringView C_S_BFX_EXCHANGE_TEXT{"BFX"};
inline constexpr QLatin1StringView C_S_DGCX_EXCHANGE_TEXT{"DGCX"};
inline constexpr QLatin1StringView C_S_ADX_EXCHANGE_TEXT{"ADX"};
inline constexpr QLatin1StringView C_S_DFM_EXCHANGE_TEXT{"DFM"};
inline constexpr QLatin1StringView C_S_MISC_EXCHANGE_TEXT{"NSE-OTS"};
inline constexpr QLatin1StringView C_S_GBOT_EXCHANGE_TEXT{"BA"};
inline constexpr QLatin1StringView C_S_GBOT_FUTURES_DESC = C_S_GBOT_EXCHANGE_TEXT;
/// The label of an index, not the text of a segment.
inline constexpr QLatin1StringView C_S_FSX_EXCHANGE_TEXT{"FSX40"};

// Display texts of exchange and instrument.
inline constexpr QLatin1StringView C_S_NSE_EQUITY_TEXT{"NSE EQUITY"};
inline constexpr QLatin1StringView C_S_BSE_EQUITY_TEXT{"BSE EQUITY"};
inline constexpr QLatin1StringView C_S_MCX_FUTCOM_TEXT{"MCX FUTCOM"};
inline constexpr QLatin1StringView C_S_MCX_COM_TEXT{"MCX COM"};
inline constexpr QLatin1StringView C_S_NCDEX_FUTCOM_TEXT{"NCDEX FUTCOM"};
inline constexpr QLatin1StringView C_S_NCDEX_COM_TEXT{"NCDEX COM"};
inline constexpr QLatin1StringView C_S_MCXSX_FUTCUR_TEXT{"MCXSX FUTCUR"};
inline constexpr QLatin1StringView C_S_MCXSX_CUR_TEXT{"MCXSX CUR"};
inline constexpr QLatin1StringView C_S_MISC_EQUITY_TEXT{"NSE-OTS EQUITY"};

// Long names, as the exchange-message screen offers them.
inline constexpr QLatin1StringView C_S_NSECASH_EXCHANGE_TEXT{"NSE CASH"};
inline constexpr QLatin1StringView C_S_NSEDER_EXCHANGE_TEXT{"NSE DERIVATIVES"};
inline constexpr QLatin1StringView C_S_BSECASH_EXCHANGE_TEXT{"BSE CASH"};
inline constexpr QLatin1StringView C_S_BSEDER_EXCHANGE_TEXT{"BSE DERIVATIVES"};
inline constexpr QLatin1StringView C_S_MCXFUT_EXCHANGE_TEXT{"MCX FUTURES"};
inline constexpr QLatin1StringView C_S_NCDEXFUT_EXCHANGE_TEXT{"NCDEX FUTURES"};
inline constexpr QLatin1StringView C_S_NSELFUT_EXCHANGE_TEXT{"NSEL FUTURES"};
inline constexpr QLatin1StringView C_S_MCXSXFUT_EXCHANGE_TEXT{"MCXSX FUTURES"};
inline constexpr QLatin1StringView C_S_NSXFUT_EXCHANGE_TEXT{"NSECDS FUTURES"};
inline constexpr QLatin1StringView C_S_MSX_CASH_EXCHANGE_TEXT{"MCXSX CASH"};
inline constexpr QLatin1StringView C_S_MSX_FAO_EXCHANGE_TEXT{"MCXSX DERIVATIVES"};
inline constexpr QLatin1StringView C_S_NMCEFUT_EXCHANGE_TEXT{"NMCE DERIVATIVES"};
inline constexpr QLatin1StringView C_S_BSXFUT_EXCHANGE_TEXT{"BSECDS FUTURES"};

} // namespace Constants

// Outside the tables, a text comes back empty and an id as -1. Texts are compared exactly.
namespace Utilities {

QString getExchangeName(int segmentId);
QString getExchangeNameFromMapMktSegId(int mappedId);
/// The display text, such as "NSE EQUITY".
QString getExchangeInstrumentName(int segmentId);

int getMappedMarketSegmentId(int segmentId);
int getNormalMarketSegmentId(int mappedId);
int getMarketSegmentIDfromExchangeName(const QString& longName);
/// The segment in which an exchange ("NSE") trades an instrument ("FUTIDX").
int getMarketSegmentID(const QString& exchange, const QString& instrument);

/// Whether the user's allowed-exchange list holds this mapped id.
bool validateExchangeAllowed(const QString& mappedId, const QList<int>& exchangeAllowed);
/// Whether the user's login-allowed list holds the mapped id of this segment.
bool validateLoginAllowed(const QString& segmentId, const QList<int>& loginAllowed);

} // namespace Utilities
