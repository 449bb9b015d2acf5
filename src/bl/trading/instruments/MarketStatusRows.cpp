#include "bl/trading/instruments/Market.h"
#include "common/Instruments.h"
#include "common/Segments.h"

#include <optional>

using namespace Constants;

namespace {

using Markets = QMap<int, Market>;
using Row = std::optional<MarketStatusRow>;

MarketStatusRow rowOf(const Market& market, const QString& marketType)
{
    return {Utilities::getExchangeInstrumentName(market.segmentId), marketType, market.GetMarketStatus()};
}

MarketStatusRow rowOf(const Market& market)
{
    return rowOf(market, market.sMarketType);
}

/// An open extended market, else open after-market orders, else the last market reported.
Row nseDerivativesRow(const Markets& markets)
{
    Row row;
    for (const Market& market : markets) {
        row = rowOf(market);
        if (row->status == C_S_OPEN_TEXT)
            break;
    }
    return row;
}

/// After-market orders show over the normal market, unless they are closed and it is not in post-closing.
Row mainRow(const Markets& markets)
{
    Row normal = markets.contains(VAL_NORMAL_INDEX) ? Row(rowOf(markets[VAL_NORMAL_INDEX])) : std::nullopt;
    if (!markets.contains(VAL_AMO_INDEX))
        return normal;
    const MarketStatusRow afterMarket = rowOf(markets[VAL_AMO_INDEX]);
    const bool postClosing = normal && normal->status == Market::postClosingText;
    return afterMarket.status != C_S_CLOSE_TEXT || postClosing ? afterMarket : normal;
}

/// The row of a session that runs in phases, from slot `first` to slot `last`. A later phase shows under its own name
/// while it is open, and under the first phase's once it has closed.
Row phasedRow(const Markets& markets, int first, int last, const QString& firstName)
{
    Row row;
    for (int slot = first; slot <= last; ++slot) {
        if (!markets.contains(slot))
            continue;
        const Market market = markets[slot];
        const QString status = market.GetMarketStatus();
        if (slot == first || status == C_S_CLOSE_TEXT)
            row = rowOf(market, firstName);
        else if (status == C_S_OPEN_TEXT)
            return rowOf(market);
    }
    return row;
}

} // namespace

QList<MarketStatusRow> marketStatusRows(const MarketStatusTable& table)
{
    QList<MarketStatusRow> rows;
    const auto add = [&rows](const Row& row) {
        if (row)
            rows << *row;
    };
    for (auto segment = table.begin(); segment != table.end(); ++segment) {
        const Markets& markets = segment.value();
        if (segment.key() == C_V_NSE_DERIVATIVES) {
            add(nseDerivativesRow(markets));
            continue;
        }
        add(mainRow(markets));
        add(phasedRow(markets, VAL_SPOS_NORMAL_INDEX, VAL_SPOS_CONTINUOS_INDEX, C_S_SPOS_PREOPEN_MARKET));
        add(phasedRow(markets, VAL_PAC_NORMAL_INDEX, VAL_PAC_MATCHING_INDEX, C_S_PCA_TEXT));
    }
    return rows;
}
