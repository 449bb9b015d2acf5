#include "common/AllowedLists.h"

#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Texts.h"

#include <algorithm>
#include <vector>

using namespace Constants;

namespace {

struct Categories {
    bool equities;
    bool fao;
    bool commodities;
    bool currencies;
};

/// Instruments that an exchange offers together. The groups of one exchange follow each other.
struct InstrumentGroup {
    QLatin1StringView exchange;
    bool offered;
    /// Instrument names, separated by blanks.
    QStringView instruments;
};

std::vector<InstrumentGroup> instrumentGroups(Categories wanted, const QList<int>& allowed)
{
    const auto has = [&allowed](int mappedId) { return allowed.contains(mappedId); };
    const bool nseFao = wanted.fao && has(C_V_MAPPED_NSE_DERIVATIVES);
    const bool bseFao = wanted.fao && has(C_V_MAPPED_BSE_DERIVATIVES);
    const bool mcx = wanted.commodities && has(C_V_MAPPED_MCX_DERIVATIVES);
    const bool nsel = wanted.commodities && has(C_V_MAPPED_NSEL_DERIVATIVES);
    const bool bfx = wanted.commodities && has(C_V_MAPPED_BFX_DERIVATIVES);
    const bool msxCurrency = has(C_V_MAPPED_MSX_DERIVATIVES) || has(C_V_MAPPED_MSX_SPOT);
    const bool nsx = wanted.currencies && has(C_V_MAPPED_NSX_DERIVATIVES) && C_S_NSX_CDS == C_S_ON;
    constexpr QStringView auctions = u"AUCBI AUCSO AUCTBI AUCTSO";

    return {
        // NSE and BSE derivatives bring the equities with them.
        {C_S_NSE_EXCHANGE_TEXT, wanted.equities && (has(C_V_MAPPED_NSE_CASH) || nseFao), u"EQUITIES"},
        {C_S_NSE_EXCHANGE_TEXT, nseFao, u"FUTIDX FUTIVX FUTSTK OPTIDX OPTSTK"},
        {C_S_BSE_EXCHANGE_TEXT, wanted.equities && (has(C_V_MAPPED_BSE_CASH) || bseFao), u"EQUITIES"},
        {C_S_BSE_EXCHANGE_TEXT, bseFao, u"FUTIDX FUTSTK OPTIDX OPTSTK"},
        {C_S_MCX_EXCHANGE_TEXT, mcx, u"FUTCOM SPOT"},
        {C_S_MCX_EXCHANGE_TEXT, mcx && C_S_MCX_AUCTION == C_S_ON, auctions},
        {C_S_NCDEX_EXCHANGE_TEXT, wanted.commodities && has(C_V_MAPPED_NCDEX_DERIVATIVES), u"FUTCOM SPOT"},
        {C_S_NSEL_EXCHANGE_TEXT, nsel, u"SPTCOM COM"},
        {C_S_NSEL_EXCHANGE_TEXT, nsel && C_S_NSEL_AUCTION == C_S_ON, auctions},
        // MCXSX is offered whatever the categories.
        {C_S_MSX_EXCHANGE_TEXT, msxCurrency, u"FUTCUR FUTIRF CUR"},
        {C_S_MSX_EXCHANGE_TEXT, msxCurrency && bOPTCURAllowed, u"OPTCUR"},
        {C_S_MSX_EXCHANGE_TEXT, msxCurrency && bFUTINTAllowed, u"FUTINT"},
        {C_S_MSX_EXCHANGE_TEXT, has(C_V_MAPPED_MSX_CASH), u"EQUITIES"},
        {C_S_MSX_EXCHANGE_TEXT, has(C_V_MAPPED_MSX_FAO), u"FUTIDX FUTSTK OPTIDX OPTSTK"},
        {C_S_NMCE_EXCHANGE_TEXT, wanted.commodities && has(C_V_MAPPED_NMCE_DERIVATIVES), u"FUTCOM"},
        {C_S_NSX_EXCHANGE_TEXT, nsx, u"FUTCUR FUTIRD FUTIRT FUTIRC OPTCUR INDEX UNDCUR UNDIRD UNDIRT"},
        {C_S_BFX_EXCHANGE_TEXT, bfx, u"FUTCOM OPTCOM SPOT"},
        {C_S_BFX_EXCHANGE_TEXT, bfx && wanted.currencies, u"FUTCUR OPTCUR"},
        {C_S_BFX_EXCHANGE_TEXT, bfx && wanted.fao, u"FUTIDX OPTIDX"},
        {C_S_DGCX_EXCHANGE_TEXT, wanted.commodities && has(C_V_MAPPED_DGCX_DERIVATIVES),
         u"FUTCOM FUTCUR OPTCOM OPTCUR FUTIDX SPOT"},
        {C_S_ADX_EXCHANGE_TEXT, wanted.equities && has(C_V_MAPPED_ADX_CASH), u"EQUITIES"},
        {C_S_DFM_EXCHANGE_TEXT, wanted.equities && has(C_V_MAPPED_DFM_CASH), u"EQUITIES"},
        {C_S_MISC_EXCHANGE_TEXT, wanted.equities && has(C_V_MAPPED_OFS_IPO_BONDS), u"EQUITIES"},
        {C_S_GBOT_FUTURES_DESC, wanted.commodities && has(C_V_MAPPED_GBOT_DERIVATIVES),
         u"FUTCOM FUTCUR COMCFD CURCFD COM"},
        {C_S_BSECDX_EXCHANGE_TEXT, wanted.currencies && has(C_V_MAPPED_BSECDX_DERIVATIVES),
         u"FUTCUR FUTIRD FUTIRT OPTCUR CUR"},
    };
}

struct StatisticsExchange {
    int exchangeId;
    /// Any one of these makes the exchange a choice.
    QList<int> mappedIds;
};

std::vector<StatisticsExchange> statisticsExchanges()
{
    return {
        {C_V_NSE_CASH, {C_V_MAPPED_NSE_CASH, C_V_MAPPED_NSE_DERIVATIVES}},
        {C_V_BSE_CASH, {C_V_MAPPED_BSE_CASH, C_V_MAPPED_BSE_DERIVATIVES}},
        {C_V_MCX_DERIVATIVES, {C_V_MAPPED_MCX_DERIVATIVES}},
        {C_V_NCDEX_DERIVATIVES, {C_V_MAPPED_NCDEX_DERIVATIVES}},
        {C_V_NSEL_DERIVATIVES, {C_V_MAPPED_NSEL_DERIVATIVES}},
        {C_V_MSX_DERIVATIVES, {C_V_MAPPED_MSX_DERIVATIVES, C_V_MAPPED_MSX_CASH, C_V_MAPPED_MSX_FAO}},
        {C_V_NSX_DERIVATIVES, {C_V_MAPPED_NSX_DERIVATIVES}},
        {C_V_NMCE_DERVIVATIVES, {C_V_MAPPED_NMCE_DERIVATIVES}},
        {C_V_BFX_DERIVATIVES, {C_V_MAPPED_BFX_DERIVATIVES}},
        {C_V_DGCX_DERIVATIVES, {C_V_MAPPED_DGCX_DERIVATIVES}},
        {C_V_DFM_CASH, {C_V_MAPPED_DFM_CASH}},
        {C_V_ADX_CASH, {C_V_MAPPED_ADX_CASH}},
        {C_V_GBOT_DERIVATIVES, {C_V_MAPPED_GBOT_DERIVATIVES}},
        {C_V_BSECDX_DERIVATIVES, {C_V_MAPPED_BSECDX_DERIVATIVES}},
    };
}

struct StatisticsGroup {
    int exchangeId;
    bool offered;
    PickList items;
};

PickItem item(int id, const QString& label)
{
    return {QString::number(id), label};
}

PickList futuresAndOptions(int futuresId, int optionsId)
{
    return {item(futuresId, C_S_INSTRUMENT_FUTURES_TEXT), item(optionsId, C_S_INSTRUMENT_OPTIONS_TEXT)};
}

std::vector<StatisticsGroup> statisticsGroups(const QList<int>& allowed)
{
    const auto has = [&allowed](int mappedId) { return allowed.contains(mappedId); };
    const bool msxCurrency = has(C_V_MAPPED_MSX_DERIVATIVES);
    const PickList equities{item(C_V_INSTRUMENT_EQUITIES, C_S_INSTRUMENT_EQUITIES_TEXT)};
    const PickList commodityFutures{item(C_V_INSTRUMENT_FUTCOM, C_S_INSTRUMENT_FUTCOM_TEXT)};
    const PickList equityDerivatives = futuresAndOptions(C_V_INSTRUMENT_FUTIDX, C_V_INSTRUMENT_OPTIDX);
    const PickList commodityDerivatives = futuresAndOptions(C_V_INSTRUMENT_FUTCOM, C_V_INSTRUMENT_OPTCOM);
    const PickList currencyDerivatives = futuresAndOptions(C_V_INSTRUMENT_FUTCUR, C_V_INSTRUMENT_OPTCUR);
    const PickList auctions{
        item(C_V_INSTRUMENT_AUCBI, C_S_INSTRUMENT_AUCTIONBUYIN_TEXT),
        item(C_V_INSTRUMENT_AUCSO, C_S_INSTRUMENT_AUCTIONSELLOUT_TEXT),
        item(C_V_INSTRUMENT_AUCTBI, C_S_INSTRUMENT_AUCTIONTRADINGBUYIN_TEXT),
        item(C_V_INSTRUMENT_AUCTSO, C_S_INSTRUMENT_AUCTIONTRADINGSELLOUT_TEXT),
    };
    const PickItem futint = item(C_V_INSTRUMENT_FUTINT, C_S_INSTRUMENT_FUTINT_TEXT);
    const PickItem optcur = item(C_V_INSTRUMENT_OPTCUR, C_S_INSTRUMENT_OPTCUR_TEXT);

    return {
        {C_V_NSE_CASH, has(C_V_MAPPED_NSE_CASH), equities},
        {C_V_NSE_CASH, has(C_V_MAPPED_NSE_DERIVATIVES), equityDerivatives},
        {C_V_BSE_CASH, has(C_V_MAPPED_BSE_CASH), equities},
        {C_V_BSE_CASH, has(C_V_MAPPED_BSE_DERIVATIVES), equityDerivatives},
        {C_V_MCX_DERIVATIVES, true, commodityFutures},
        {C_V_MCX_DERIVATIVES, INTEGRATED_MANAGER_B2, auctions},
        {C_V_NCDEX_DERIVATIVES, true, commodityFutures},
        {C_V_NSEL_DERIVATIVES, true, {item(C_V_INSTRUMENT_SPTCOM, C_S_INSTRUMENT_NSELSPTCOM_TEXT)}},
        {C_V_NSEL_DERIVATIVES, INTEGRATED_MANAGER_B2, auctions},
        {C_V_MSX_DERIVATIVES, msxCurrency, {item(C_V_INSTRUMENT_FUTCUR, C_S_INSTRUMENT_FUTCUR_TEXT)}},
        {C_V_MSX_DERIVATIVES, msxCurrency && MCXSX_FUTINT_ACTIVE, {futint}},
        {C_V_MSX_DERIVATIVES, msxCurrency && MCXSX_OPTCUR_ACTIVE, {optcur}},
        {C_V_MSX_DERIVATIVES, has(C_V_MAPPED_MSX_CASH), equities},
        {C_V_MSX_DERIVATIVES, has(C_V_MAPPED_MSX_FAO), equityDerivatives},
        {C_V_NSX_DERIVATIVES, has(C_V_MAPPED_NSX_DERIVATIVES), currencyDerivatives},
        {C_V_NMCE_DERVIVATIVES, true, commodityFutures},
        {C_V_BFX_DERIVATIVES, true, commodityDerivatives},
        {C_V_DGCX_DERIVATIVES, true, commodityDerivatives},
        {C_V_DFM_CASH, has(C_V_MAPPED_DFM_CASH), equities},
        {C_V_ADX_CASH, has(C_V_MAPPED_ADX_CASH), equities},
        {C_V_GBOT_DERIVATIVES, true, {item(C_V_INSTRUMENT_FUTCOM, C_S_INSTRUMENT_FUTURES_TEXT)}},
        {C_V_BSECDX_DERIVATIVES, has(C_V_MAPPED_BSECDX_DERIVATIVES), currencyDerivatives},
    };
}

} // namespace

namespace Utilities {

QString getAllowedExchInst(bool aEquities, bool aFAO, bool aCommodityDerv, bool aCurrencyDerv,
                           const QList<int>& aExchAllowed)
{
    QStringList entries;
    QLatin1StringView exchange;
    for (const auto& group : instrumentGroups({aEquities, aFAO, aCommodityDerv, aCurrencyDerv}, aExchAllowed)) {
        if (!group.offered)
            continue;
        const QString instruments = group.instruments.toString().replace(u' ', C_S_RECORD_DELIMITER);
        if (group.exchange == exchange)
            entries.last() += C_S_RECORD_DELIMITER + instruments;
        else
            entries.append(QString(group.exchange) + C_S_EXCHANGE_DELIMITER + instruments);
        exchange = group.exchange;
    }
    return entries.join(C_S_FIELD_DELIMITER);
}

QList<AllowedExchange> readAllowedExchInst(const QString& allowedList)
{
    QList<AllowedExchange> exchanges;
    for (const QString& entry : allowedList.split(C_S_FIELD_DELIMITER, Qt::SkipEmptyParts)) {
        const QStringList pieces = entry.split(C_S_EXCHANGE_DELIMITER);
        exchanges.append({pieces.first(), pieces.value(1).split(C_S_RECORD_DELIMITER, Qt::SkipEmptyParts)});
    }
    return exchanges;
}

PickList getExchangeForTopGainers(const QList<int>& exchangeAllowed)
{
    PickList exchanges;
    for (const auto& row : statisticsExchanges()) {
        if (std::ranges::any_of(row.mappedIds, [&](int mappedId) { return exchangeAllowed.contains(mappedId); }))
            exchanges.append(item(row.exchangeId, getExchangeName(row.exchangeId)));
    }
    return exchanges;
}

PickList GetExchangeInstruments(const QString& exchangeId, const QList<int>& exchangeAllowed)
{
    PickList instruments;
    for (const auto& group : statisticsGroups(exchangeAllowed)) {
        if (group.offered && QString::number(group.exchangeId) == exchangeId)
            instruments += group.items;
    }
    return instruments;
}

} // namespace Utilities
