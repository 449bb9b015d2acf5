#pragma once

#include <QString>

#include <optional>

namespace Constants {

// Instrument ids.
inline constexpr int C_V_INSTRUMENT_EQUITIES = 0;
inline constexpr int C_V_INSTRUMENT_FUTIDX = 1;
inline constexpr int C_V_INSTRUMENT_FUTSTK = 2;
inline constexpr int C_V_INSTRUMENT_OPTIDX = 3;
inline constexpr int C_V_INSTRUMENT_OPTSTK = 4;
inline constexpr int C_V_INSTRUMENT_FUTCOM = 5;
inline constexpr int C_V_INSTRUMENT_FUTSPT = 6;
inline constexpr int C_V_INSTRUMENT_NCDEX_SPOT = 7;
inline constexpr int C_V_INSTRUMENT_SPTCOM = 8;
inline constexpr int C_V_INSTRUMENT_FUTCUR = 9;
inline constexpr int C_V_INSTRUMENT_CUR = 10;
inline constexpr int C_V_INSTRUMENT_FUTINT = 11;
inline constexpr int C_V_INSTRUMENT_OPTCUR = 12;
inline constexpr int C_V_INSTRUMENT_AUCBI = 13;
inline constexpr int C_V_INSTRUMENT_AUCSO = 14;
inline constexpr int C_V_INSTRUMENT_AUCTBI = 15;
inline constexpr int C_V_INSTRUMENT_AUCTSO = 16;
inline constexpr int C_V_INSTRUMENT_FUTIRD = 17;
inline constexpr int C_V_INSTRUMENT_FUTIRT = 18;
inline constexpr int C_V_INSTRUMENT_INDEX = 19;
inline constexpr int C_V_INSTRUMENT_UNDCUR = 20;
inline constexpr int C_V_INSTRUMENT_UNDIRD = 21;
inline constexpr int C_V_INSTRUMENT_UNDIRT = 22;
inline constexpr int C_V_INSTRUMENT_OPTCOM = 23;
inline constexpr int C_V_INSTRUMENT_COMCFD = 31;
inline constexpr int C_V_INSTRUMENT_CURCFD = 32;
inline constexpr int C_V_INSTRUMENT_FUTIRC = 33;
inline constexpr int C_V_INSTRUMENT_FUTIRF = 34;
inline constexpr int C_V_INSTRUMENT_FUTIVX = 35;

// Instrument names, as the server writes them.
inline constexpr QLatin1StringView C_S_INSTRUMENT_EQUITIES_TEXT{"EQUITIES"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIDX_TEXT{"FUTIDX"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTSTK_TEXT{"FUTSTK"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_OPTIDX_TEXT{"OPTIDX"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_OPTSTK_TEXT{"OPTSTK"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTCOM_TEXT{"FUTCOM"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTSPT_TEXT{"SPOT"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_MCXFUTSPT_TEXT{"COM"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_NSELSPTCOM_TEXT{"SPTCOM"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTCUR_TEXT{"FUTCUR"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_CUR_TEXT{"CUR"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTINT_TEXT{"FUTINT"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_OPTCUR_TEXT{"OPTCUR"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_AUCTIONBUYIN_TEXT{"AUCBI"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT{"AUCSO"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT{"AUCTBI"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT{"AUCTSO"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIRD_TEXT{"FUTIRD"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIRT_TEXT{"FUTIRT"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_INDEX_TEXT{"INDEX"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_UNDCUR_TEXT{"UNDCUR"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_UNDIRD_TEXT{"UNDIRD"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_UNDIRT_TEXT{"UNDIRT"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_OPTCOM_TEXT{"OPTCOM"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_COMCFD_TEXT{"COMCFD"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_CURCFD_TEXT{"CURCFD"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIRC_TEXT{"FUTIRC"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIRF_TEXT{"FUTIRF"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTIVX_TEXT{"FUTIVX"};

// The two spot names again, per exchange.
inline constexpr QLatin1StringView C_S_INSTRUMENT_DGCXSPOT_TEXT = C_S_INSTRUMENT_FUTSPT_TEXT;
inline constexpr QLatin1StringView C_S_INSTRUMENT_BFXSPOT_TEXT = C_S_INSTRUMENT_FUTSPT_TEXT;
inline constexpr QLatin1StringView C_S_INSTRUMENT_GBOTSPT_TEXT = C_S_INSTRUMENT_FUTSPT_TEXT;
inline constexpr QLatin1StringView C_S_INSTRUMENT_DGCXFUTSPT_TEXT = C_S_INSTRUMENT_MCXFUTSPT_TEXT;
inline constexpr QLatin1StringView C_S_INSTRUMENT_BFXFUTSPT_TEXT = C_S_INSTRUMENT_MCXFUTSPT_TEXT;
inline constexpr QLatin1StringView C_S_INSTRUMENT_GBOTFUTSPT_TEXT = C_S_INSTRUMENT_MCXFUTSPT_TEXT;

// Names and pick-list labels without an id of their own.
inline constexpr QLatin1StringView C_S_INSTRUMENT_EQUITY_TEXT{"EQUITY"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_NCDEXSPOT_TEXT{"COMDTY"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_FUTURES_TEXT{"FUTURES"};
inline constexpr QLatin1StringView C_S_INSTRUMENT_OPTIONS_TEXT{"OPTIONS"};

// Option types.
inline constexpr QLatin1StringView C_S_CE_VALUE{"CE"};
inline constexpr QLatin1StringView C_S_PE_VALUE{"PE"};
inline constexpr QLatin1StringView C_S_CA_VALUE{"CA"};
inline constexpr QLatin1StringView C_S_PA_VALUE{"PA"};

/// The series of an NSE cash instrument that trades in the call auction.
inline constexpr QLatin1StringView C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT{"SM"};

// Market names.
inline constexpr QLatin1StringView C_S_NORMAL_MARKET{"Normal"};
inline constexpr QLatin1StringView C_S_EXTENDEDMARKET_TEXT{"Extended Market"};
inline constexpr QLatin1StringView C_S_AMO_TEXT{"AMO"};
inline constexpr QLatin1StringView C_S_SPOS_PREOPEN_MARKET{"SPOS PreOpen"};
inline constexpr QLatin1StringView C_S_PCA_TEXT{"PCA"};
inline constexpr QLatin1StringView C_S_SPOS_MATCHING_TEXT{"SPOS Matching"};
inline constexpr QLatin1StringView C_S_PCA_MATCHING_TEXT{"PCA Matching"};
inline constexpr QLatin1StringView C_S_SPOS_CONTINUOS_TEXT{"SPOS Continuos"};

// The slots in which a segment's markets are kept. Two slots of one value never meet in one segment.
inline constexpr int VAL_NORMAL_INDEX = 0;
inline constexpr int VAL_EXTENDED_MARKET_INDEX = 0;
inline constexpr int VAL_AMO_INDEX = 1;
inline constexpr int VAL_NSE_DER_NORMAL_INDEX = 2;
inline constexpr int VAL_SPOS_NORMAL_INDEX = 2;
inline constexpr int VAL_SP_MATCHING_INDEX = 3;
inline constexpr int VAL_SPOS_CONTINUOS_INDEX = 4;
inline constexpr int VAL_PAC_NORMAL_INDEX = 5;
inline constexpr int VAL_PAC_MATCHING_INDEX = 6;

// Market states.
inline constexpr QLatin1StringView C_S_OPEN_TEXT{"Open"};
inline constexpr QLatin1StringView C_S_CLOSE_TEXT{"Close"};
inline constexpr QLatin1StringView C_S_PRE_OPEN_TEXT{"Pre-Open"};
inline constexpr QLatin1StringView C_S_PREOPEN{"Pre-Open"};
inline constexpr QLatin1StringView C_S_PREOPEN_ENDED{"Pre-Open-Ended"};

// Tokens and names of the indices that the terminal knows without being told.
inline constexpr int C_V_SP_CNX_NIFTY = 26000;
inline constexpr int C_V_SENSEX = 19000;
inline constexpr int C_V_MCX_COMDEX = 323;
inline constexpr int C_V_NCDEX_AGRI = 5001;
inline constexpr int C_V_MCXSX10 = 1121;
inline constexpr int C_V_FSX40 = 399001;
inline constexpr int C_V_ADX = 26047;
inline constexpr int C_V_DFM = 26059;
inline constexpr QLatin1StringView C_S_SP_CNX_NIFTY{"NIFTY"};
inline constexpr QLatin1StringView C_S_SENSEX{"SENSEX"};
inline constexpr QLatin1StringView C_S_MCX_COMDEX{"MCX"};
inline constexpr QLatin1StringView C_S_NCDEX_AGRI{"DHAANYA"};
inline constexpr QLatin1StringView C_S_MCXSX10{"SX40"};
inline constexpr QLatin1StringView C_S_FSX40{"FSX40"};

} // namespace Constants

/// What a statistics request asks about, and its answer must repeat.
struct StatisticsMarket {
    int MarketSegId = 0;
    /// "1" for cash and spot, "2" for futures, "3" for options.
    QString MarketType;

    bool operator==(const StatisticsMarket&) const = default;
};

namespace Utilities {

/// An unknown name counts as an equity.
int getInstrumentId(const QString& instrument, int segmentId);

/// The name of a market-status record's market; empty for an unknown type.
QString GetMarketName(int marketType, int auctionNumber = 0);

/// Takes the exchange item's data and the instrument item's label from the statistics pick lists.
std::optional<StatisticsMarket> getMarketIDMarketType(int exchangeId, const QString& instrumentLabel);

} // namespace Utilities
