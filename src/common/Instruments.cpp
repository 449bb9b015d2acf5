#include "common/Instruments.h"

#include "common/CodeTable.h"
#include "common/Segments.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto instruments = std::to_array<CodeText>({
    {C_V_INSTRUMENT_EQUITIES, C_S_INSTRUMENT_EQUITIES_TEXT},
    {C_V_INSTRUMENT_FUTIDX, C_S_INSTRUMENT_FUTIDX_TEXT},
    {C_V_INSTRUMENT_FUTSTK, C_S_INSTRUMENT_FUTSTK_TEXT},
    {C_V_INSTRUMENT_OPTIDX, C_S_INSTRUMENT_OPTIDX_TEXT},
    {C_V_INSTRUMENT_OPTSTK, C_S_INSTRUMENT_OPTSTK_TEXT},
    {C_V_INSTRUMENT_FUTCOM, C_S_INSTRUMENT_FUTCOM_TEXT},
    {C_V_INSTRUMENT_FUTSPT, C_S_INSTRUMENT_FUTSPT_TEXT},
    {C_V_INSTRUMENT_FUTSPT, C_S_INSTRUMENT_MCXFUTSPT_TEXT},
    {C_V_INSTRUMENT_SPTCOM, C_S_INSTRUMENT_NSELSPTCOM_TEXT},
    {C_V_INSTRUMENT_FUTCUR, C_S_INSTRUMENT_FUTCUR_TEXT},
    {C_V_INSTRUMENT_CUR, C_S_INSTRUMENT_CUR_TEXT},
    {C_V_INSTRUMENT_FUTINT, C_S_INSTRUMENT_FUTINT_TEXT},
    {C_V_INSTRUMENT_OPTCUR, C_S_INSTRUMENT_OPTCUR_TEXT},
    {C_V_INSTRUMENT_AUCBI, C_S_INSTRUMENT_AUCTIONBUYIN_TEXT},
    {C_V_INSTRUMENT_AUCSO, C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT},
    {C_V_INSTRUMENT_AUCTBI, C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT},
    {C_V_INSTRUMENT_AUCTSO, C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT},
    {C_V_INSTRUMENT_FUTIRD, C_S_INSTRUMENT_FUTIRD_TEXT},
    {C_V_INSTRUMENT_FUTIRT, C_S_INSTRUMENT_FUTIRT_TEXT},
    {C_V_INSTRUMENT_INDEX, C_S_INSTRUMENT_INDEX_TEXT},
    {C_V_INSTRUMENT_UNDCUR, C_S_INSTRUMENT_UNDCUR_TEXT},
    {C_V_INSTRUMENT_UNDIRD, C_S_INSTRUMENT_UNDIRD_TEXT},
    {C_V_INSTRUMENT_UNDIRT, C_S_INSTRUMENT_UNDIRT_TEXT},
    {C_V_INSTRUMENT_OPTCOM, C_S_INSTRUMENT_OPTCOM_TEXT},
    {C_V_INSTRUMENT_COMCFD, C_S_INSTRUMENT_COMCFD_TEXT},
    {C_V_INSTRUMENT_CURCFD, C_S_INSTRUMENT_CURCFD_TEXT},
    {C_V_INSTRUMENT_FUTIRC, C_S_INSTRUMENT_FUTIRC_TEXT},
    {C_V_INSTRUMENT_FUTIRF, C_S_INSTRUMENT_FUTIRF_TEXT},
    {C_V_INSTRUMENT_FUTIVX, C_S_INSTRUMENT_FUTIVX_TEXT},
});

constexpr auto marketNames = std::to_array<CodeText>({
    {1, C_S_NORMAL_MARKET},
    {2, C_S_EXTENDEDMARKET_TEXT},
    {3, "Spot"_L1},
    {4, "Auction"_L1},
    {5, "Ex Normal"_L1},
    {6, "PL Normal"_L1},
    {7, C_S_AMO_TEXT},
    {10, C_S_SPOS_PREOPEN_MARKET},
    {12, C_S_SPOS_MATCHING_TEXT},
    {13, C_S_SPOS_CONTINUOS_TEXT},
});

/// The periodic call auction shares its market types with the special pre-open session.
struct CallAuctionMarket {
    int marketType;
    int auctionNumber;
    QLatin1StringView name;
};

constexpr auto callAuctionMarkets = std::to_array<CallAuctionMarket>({
    {10, 200, C_S_PCA_TEXT},
    {12, 202, C_S_PCA_MATCHING_TEXT},
});

constexpr auto cash = "1"_L1;
constexpr auto futures = "2"_L1;
constexpr auto options = "3"_L1;

struct StatisticsRow {
    int exchangeId;
    /// Instrument labels, separated by blanks.
    QStringView labels;
    int segmentId;
    QLatin1StringView marketType;
};

// NCDEX spot, unlike the other spot segments, is asked for as a futures market.
constexpr auto statisticsMarkets = std::to_array<StatisticsRow>({
    {C_V_NSE_CASH, u"EQUITIES", C_V_NSE_CASH, cash},
    {C_V_NSE_CASH, u"FUTURES FUTIDX FUTSTK", C_V_NSE_DERIVATIVES, futures},
    {C_V_NSE_CASH, u"OPTIONS OPTIDX OPTSTK", C_V_NSE_DERIVATIVES, options},
    {C_V_BSE_CASH, u"EQUITIES", C_V_BSE_CASH, cash},
    {C_V_BSE_CASH, u"FUTURES FUTIDX FUTSTK", C_V_BSE_DERIVATIVES, futures},
    {C_V_BSE_CASH, u"OPTIONS OPTIDX OPTSTK", C_V_BSE_DERIVATIVES, options},
    {C_V_MCX_DERIVATIVES, u"FUTCOM AUCBI AUCSO AUCTBI AUCTSO", C_V_MCX_DERIVATIVES, futures},
    {C_V_MCX_DERIVATIVES, u"SPOT", C_V_MCX_SPOT, cash},
    {C_V_NCDEX_DERIVATIVES, u"FUTCOM", C_V_NCDEX_DERIVATIVES, futures},
    {C_V_NCDEX_DERIVATIVES, u"SPOT", C_V_NCDEX_SPOT, futures},
    {C_V_NSEL_DERIVATIVES, u"SPTCOM AUCBI AUCSO AUCTBI AUCTSO", C_V_NSEL_DERIVATIVES, futures},
    {C_V_NSEL_DERIVATIVES, u"COM", C_V_NSEL_SPOT, cash},
    {C_V_MSX_DERIVATIVES, u"FUTCUR CURRENCY FUTINT", C_V_MSX_DERIVATIVES, futures},
    {C_V_MSX_DERIVATIVES, u"OPTCUR", C_V_MSX_DERIVATIVES, options},
    {C_V_MSX_DERIVATIVES, u"CUR", C_V_MSX_SPOT, cash},
    {C_V_MSX_DERIVATIVES, u"EQUITIES", C_V_MSX_CASH, cash},
    {C_V_MSX_DERIVATIVES, u"FUTURES", C_V_MSX_FAO, futures},
    {C_V_MSX_DERIVATIVES, u"OPTIONS", C_V_MSX_FAO, options},
    {C_V_NSX_DERIVATIVES, u"FUTURES", C_V_NSX_DERIVATIVES, futures},
    {C_V_NSX_DERIVATIVES, u"OPTIONS", C_V_NSX_DERIVATIVES, options},
    {C_V_NMCE_DERIVATIVES, u"FUTCOM", C_V_NMCE_DERIVATIVES, futures},
    {C_V_DGCX_DERIVATIVES, u"FUTCOM FUTURES", C_V_DGCX_DERIVATIVES, futures},
    {C_V_DGCX_DERIVATIVES, u"OPTCOM OPTIONS", C_V_DGCX_DERIVATIVES, options},
    {C_V_BFX_DERIVATIVES, u"FUTURES", C_V_BFX_DERIVATIVES, futures},
    {C_V_BFX_DERIVATIVES, u"OPTIONS", C_V_BFX_DERIVATIVES, options},
    {C_V_GBOT_DERIVATIVES, u"FUTURES", C_V_GBOT_DERIVATIVES, futures},
    {C_V_GBOT_DERIVATIVES, u"SPOT", C_V_GBOT_SPOT, cash},
    {C_V_DFM_CASH, u"EQUITIES", C_V_DFM_CASH, cash},
    {C_V_ADX_CASH, u"EQUITIES", C_V_ADX_CASH, cash},
    {C_V_BSECDX_DERIVATIVES, u"FUTURES", C_V_BSECDX_DERIVATIVES, futures},
    {C_V_BSECDX_DERIVATIVES, u"OPTIONS", C_V_BSECDX_DERIVATIVES, options},
    {C_V_BSECDX_DERIVATIVES, u"SPOT", C_V_BSECDX_SPOT, cash},
});

} // namespace

namespace Utilities {

int getInstrumentId(const QString& instrument, int segmentId)
{
    const int id = codeOfText(instruments, instrument).value_or(C_V_INSTRUMENT_EQUITIES);
    return id == C_V_INSTRUMENT_FUTSPT && segmentId == C_V_NCDEX_SPOT ? C_V_INSTRUMENT_NCDEX_SPOT : id;
}

QString GetMarketName(int marketType, int auctionNumber)
{
    for (const auto& market : callAuctionMarkets) {
        if (market.marketType == marketType && market.auctionNumber == auctionNumber)
            return market.name;
    }
    return textOfCode(marketNames, marketType);
}

std::optional<StatisticsMarket> getMarketIDMarketType(int exchangeId, const QString& instrumentLabel)
{
    for (const auto& row : statisticsMarkets) {
        if (row.exchangeId == exchangeId && row.labels.split(u' ').contains(instrumentLabel))
            return StatisticsMarket{row.segmentId, row.marketType};
    }
    return std::nullopt;
}

} // namespace Utilities
