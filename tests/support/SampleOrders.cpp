/*
 * Makes the scrips and orders that tests start from, with terms that suit the segment.
 * `sampleOrder` takes its scrip from `sampleScrip`, lets `OrderManager` create the order for that
 * instrument, fills the fields from the small helpers, and applies the caller's named changes
 * last. `everyMappedSegment` stands apart and gathers segment ids.
 */
#include "support/SampleOrders.h"

#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderManager.h"
#include "common/Numbers.h"
#include "common/Segments.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// In each set of terms the price times the locator is a whole number of ticks. For these defaults,
// 100.05 × 100 = 10005, which is 2001 × 5.
struct Terms {
    QString locator = u"100"_s;
    QString tick = u"5"_s;
    QString price = u"100.05"_s;
    QString lot = u"1"_s;
};

Terms termsOf(int segmentId)
{
    switch (segmentId) {
    case C_V_MSX_DERIVATIVES:
        // 60.1225 × 10000 = 601225, or 24049 ticks of 25. The next case multiplies both locator
        // and tick by 1000, so the same price still fits.
        return {u"10000"_s, u"25"_s, u"60.1225"_s};
    case C_V_NSX_DERIVATIVES:
    case C_V_BSECDX_DERIVATIVES:
        return {u"10000000"_s, u"25000"_s, u"60.1225"_s};
    case C_V_BFX_DERIVATIVES:
    case C_V_GBOT_DERIVATIVES:
    case C_V_DFM_CASH:
    case C_V_ADX_CASH:
        return {u"1000"_s, u"5"_s, u"1.235"_s};
    case C_V_NSE_DERIVATIVES:
    case C_V_BSE_DERIVATIVES:
    case C_V_MSX_FAO:
        // Only the lot departs from the defaults. The sample quantity of 100 stays a whole number
        // of lots: 2 of 50 here, 10 of 10 in the next case.
        return {.lot = u"50"_s};
    case C_V_NCDEX_DERIVATIVES:
    case C_V_MSX_CASH:
        return {.lot = u"10"_s};
    default:
        return {};
    }
}

QString productOf(const Scrip& scrip)
{
    // This segment is tested first, so its product is OFS whatever the instrument.
    if (scrip.getMarketSegmentId() == C_V_OFS_IPO_BONDS)
        return u"OFS"_s;
    const bool cash = instrumentClass(scrip.getInstrumentId()) == InstrumentClass::Equity;
    return cash || scrip.getMarketSegmentId() == C_V_NSEL_DERIVATIVES ? u"DELIVERY"_s : u"CARRYFORWARD"_s;
}

QString validityOf(const Scrip& scrip)
{
    // The auction test comes first, so an auction instrument gets EOS even on the BSE cash
    // segment.
    if (isAuctionInstrument(scrip.getInstrumentId()))
        return u"EOS"_s;
    return scrip.getMarketSegmentId() == C_V_BSE_CASH ? u"EOSESS"_s : u"DAY"_s;
}

// Applies one named change to the order or its scrip. An unknown name records a test failure and
// alters nothing, so a misspelt change cannot pass unnoticed.
void change(IOrder& order, const QString& name, const QString& value)
{
    // These tables hold the setters that take the text as it stands; values that must be numbers
    // are converted in the chain below. The order's table is searched before the scrip's, so a
    // name in both would reach only the order.
    static const QHash<QString, void (IOrder::*)(const QString&)> ofOrder{
        {u"side"_s, &IOrder::setOrderSide},
        {u"type"_s, &IOrder::setOrderType},
        {u"price"_s, &IOrder::setPrice},
        {u"trigger"_s, &IOrder::setTriggerPrice},
        {u"product"_s, &IOrder::setProductType},
        {u"validity"_s, &IOrder::setValidity},
        {u"days"_s, &IOrder::setDays},
        {u"until"_s, &IOrder::setGTTtime},
        {u"protection"_s, &IOrder::setProtPercentage},
        {u"market"_s, &IOrder::setMarketStatus},
        {u"time"_s, &IOrder::setOrderTime},
        {u"gateway"_s, &IOrder::setGatewayOrderId},
        {u"exchangeId"_s, &IOrder::setExchangeOrderId},
        {u"amoId"_s, &IOrder::setAMOId},
        {u"participant"_s, &IOrder::setParticipantId},
        {u"private"_s, &IOrder::setPrivateOrder},
        {u"fill"_s, &IOrder::setFillType},
        {u"col"_s, &IOrder::setCOL},
    };
    static const QHash<QString, void (Scrip::*)(const QString&)> ofScrip{
        {u"symbol"_s, &Scrip::setSymbol},       {u"series"_s, &Scrip::setSeries},
        {u"name"_s, &Scrip::setInstrumentName}, {u"exchange"_s, &Scrip::setExchangeName},
        {u"expiry"_s, &Scrip::setExpiryDate},   {u"strike"_s, &Scrip::setStrikePrice},
        {u"option"_s, &Scrip::setOptionType},   {u"lot"_s, &Scrip::setMarketLot},
        {u"tick"_s, &Scrip::setPriceTick},      {u"locator"_s, &Scrip::setDecimalLocator},
    };

    // The order must already have its scrip here; `sampleOrder` sees to that through `setFields`.
    Scrip& scrip = *order.fields().oScrip;
    if (ofOrder.contains(name))
        (order.*ofOrder[name])(value);
    else if (ofScrip.contains(name))
        (scrip.*ofScrip[name])(value);
    else if (name == u"qty")
        order.setQuantity(toInt64(value));
    else if (name == u"disclosed")
        order.setDisclosedQty(toInt64(value));
    else if (name == u"request")
        order.setOrderRequestType(toInt(value));
    else if (name == u"number")
        order.setClientOrderId(toInt(value));
    else if (name == u"token")
        scrip.setTokenNo(toInt(value));
    else
        ADD_FAILURE() << "An order has no " << name.toStdString();
}

} // namespace

ScripPtr sampleScrip(int segmentId, const QString& instrumentName)
{
    const Terms terms = termsOf(segmentId);
    // The start of the name decides the kind, not the segment. A name with neither prefix, such as
    // a future's, gets an expiry but no strike or option type.
    const bool equity = instrumentName.startsWith(u"EQUIT");
    const bool option = instrumentName.startsWith(u"OPT");
    ScripPtr scrip = Scrip::createScripFromDetails(
        segmentId, 1000 + segmentId, u"ALPHA"_s, equity ? u"EQ"_s : u""_s, equity ? u""_s : u"26JUN2014"_s,
        option ? u"150000"_s : u""_s, option ? u"CE"_s : u""_s, instrumentName, terms.locator, terms.lot, terms.tick);
    scrip->setScripDesc(scrip->description());
    return scrip;
}

OrderPtr sampleOrder(int segmentId, const QString& instrumentName, const QString& changes)
{
    const ScripPtr scrip = sampleScrip(segmentId, instrumentName);
    OrderPtr order = OrderManager::createOrder(scrip->getInstrumentId());
    order->setFields({.sOrderSide = u"BUY"_s,
                      .sOrderType = u"RL"_s,
                      .iQuantity = 100,
                      .sPrice = termsOf(segmentId).price,
                      .sProductType = productOf(*scrip),
                      .sValidity = validityOf(*scrip),
                      .oScrip = scrip,
                      .sMarketStatus = u"Open"_s});
    OrderManager::setNewOrder(order);
    // In "type=SL, trigger=99.95" the split gives two parts, and the first becomes "type" and
    // "SL". The separator is a comma with a space, so "type=SL,lot=25" would stay one part with
    // the value "SL,lot=25".
    for (const QString& each : changes.split(u", "_s, Qt::SkipEmptyParts))
        change(*order, each.section(u'=', 0, 0), each.section(u'=', 1));
    return order;
}

QList<int> everyMappedSegment()
{
    QList<int> mappedIds;
    // The ids are walked as consecutive integers, both ends included, and those mapped to -1 are
    // left out. Two ids with the same mapping would both add it, as duplicates are not removed.
    for (int segmentId = C_V_NSE_CASH; segmentId <= C_V_BSECDX_SPOT; ++segmentId) {
        if (const int mappedId = getMappedMarketSegmentId(segmentId); mappedId != -1)
            mappedIds.append(mappedId);
    }
    return mappedIds;
}
