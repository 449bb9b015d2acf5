/*
 * Pins down the two checks an order passes through: the order's own isValidOrder() and that of its
 * exchange. A case names a segment, an instrument and the changes made to a sample order, then
 * lists the messages expected from each check in their exact order. The own check runs first,
 * because a clean exchange check also rewrites the order's fields into the form that is sent. The
 * later tests cover that rewriting, the manager version, the segments a user may trade in, and
 * orders whose instrument is absent or of another class.
 */
#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/orders/OrderManager.h"
#include "common/Instruments.h"
#include "common/OrderCheckTexts.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/SampleOrders.h"

#include <gtest/gtest.h>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int nse = C_V_NSE_CASH;
constexpr int nseFao = C_V_NSE_DERIVATIVES;
constexpr int bse = C_V_BSE_CASH;
constexpr int bseFao = C_V_BSE_DERIVATIVES;
constexpr int mcx = C_V_MCX_DERIVATIVES;
constexpr int ncdex = C_V_NCDEX_DERIVATIVES;
constexpr int nsel = C_V_NSEL_DERIVATIVES;
constexpr int msxCurrency = C_V_MSX_DERIVATIVES;
constexpr int nsx = C_V_NSX_DERIVATIVES;
constexpr int msx = C_V_MSX_CASH;
constexpr int msxFao = C_V_MSX_FAO;
constexpr int nmce = C_V_NMCE_DERIVATIVES;
constexpr int dgcx = C_V_DGCX_DERIVATIVES;
constexpr int bfx = C_V_BFX_DERIVATIVES;
constexpr int gbot = C_V_GBOT_DERIVATIVES;
constexpr int dfm = C_V_DFM_CASH;
constexpr int adx = C_V_ADX_CASH;
constexpr int ofs = C_V_OFS_IPO_BONDS;
constexpr int bsx = C_V_BSECDX_DERIVATIVES;

/// A result's messages in their order; none for a clean one.
using Messages = QStringList;

// The two checks are listed apart because they often disagree, in which faults they report as well
// as in their order.
struct Case {
    int segment;
    const char* instrument;
    // Pairs such as "qty=75, price=1.01", applied to the sample order. A name with nothing after
    // "=" empties that field.
    const char* change;
    Messages own;
    Messages exchange;
};

QString resultText(const Messages& messages)
{
    // The leading digit is the status: "0|" for a clean result, "1|Series not allowed" for one
    // message, and further messages follow after more '|' signs.
    return messages.isEmpty() ? u"0|"_s : u"1|"_s + messages.join(u'|');
}

// Lets a message constant take the figure that completes it, as in OE39 + "0.05". places() relies
// on it too.
QString operator+(QLatin1StringView message, const char* suffix)
{
    return QString(message) + QLatin1StringView(suffix);
}

// The caller supplies the count and the spacing before it. Some exchange messages are expected as
// "Price can have3", with no space, so the gap must not be added here.
QString places(const char* start)
{
    return QLatin1StringView(start) + " decimal places max";
}

CheckResult checkAtExchange(IOrder& order)
{
    // Allowing every mapped segment keeps the user's rights out of these cases. exchangeFor() can
    // return null, as for C_V_DGCX_SPOT, so a case must use a segment that has an exchange.
    return exchangeFor(order.getScripDetails()->getMarketSegmentId())->isValidOrder(order, everyMappedSegment());
}

void expectResults(const std::vector<Case>& cases)
{
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.segment << ' ' << each.instrument << ' ' << each.change);
        const OrderPtr order =
            sampleOrder(each.segment, QLatin1StringView(each.instrument), QLatin1StringView(each.change));
        // value() throws when the check gives no result at all, so a case here must be one that
        // the order's own check can judge.
        EXPECT_EQ(order->isValidOrder().value().text(), resultText(each.own));

        // Taken after the own check, so that the comparison below sees just what the exchange
        // check changes.
        const OrderFields typed = order->fields();
        EXPECT_EQ(checkAtExchange(*order).text(), resultText(each.exchange));
        // A refused order must keep its fields as typed. Otherwise a corrected and resubmitted
        // order would start from values already scaled for sending.
        EXPECT_TRUE(each.exchange.isEmpty() || order->fields() == typed);
    }
}

} // namespace

// The unchanged NSE order has a price of 100.05, a quantity of 100 and a tick of 0.05. A disclosed
// quantity of 9 draws OE19 while 10 passes, so a tenth is the least, and 110 draws OE18 for
// exceeding the quantity. The step named in the OE39 and OE72 messages is tick / locator: 25 /
// 10000 gives "0.0025".
TEST(OrderChecks, Equities)
{
    const auto eq = "EQUITIES";
    // With type=SL a trigger of 100.05 passes against the price of 100.05 and 100.10 draws OE23;
    // for a sale 100 draws OE24. MARGINPLUS turns the comparison round: the sale at 100 passes and
    // the one at 101 draws OE22. With price=0 there is nothing to compare. The quantities near 9 *
    // 10^18 almost fill a signed 64-bit integer, so a percentage check that multiplies them first
    // would overflow. A bare request=2 draws OE9 to OE12 at the exchange, and passes once time,
    // exchangeId and gateway are given.
    expectResults({
        {nse,
         eq,
         "symbol=, exchange=, series=, side=, expiry=26JUN2014, strike=5, option=CE, token=0, type=",
         {OE51, OE52, OE54, OE55, OE56, OE57, OE58, OE59, OE62},
         {OE6, OE8}},
        {nse,
         eq,
         "name=, type=RL MKT, product=INTRADAY, validity=GTT, request=5, number=-1",
         {OE53, OE6, OE2, OE3, OE7},
         {OE2, OE3, OE6, OE7, OE13}},
        {nse, eq, "price=10.125", {places("Price can have 2"), OE39 + "0.05"}, {OE38, OE39 + "0.05"}},
        {nse, eq, "price=-1, qty=0, disclosed=-1", {OE16, OE15, OE17}, {OE15, OE16, OE17}},
        {nse, eq, "qty=100000000, disclosed=100000000", {OE63, OE69}, {}},
        {nse, eq, "qty=9000000000000000000, disclosed=8000000000000000000", {OE63, OE69}, {}},
        {nse, eq, "lot=, tick=", {OE67, OE68, OE67}, {OE39 + "0.00"}},
        {nse, eq, "lot=0, tick=0", {OE39 + "0.00"}, {OE39 + "0.00", OE41 + "0", OE42 + "0"}},
        {nse, eq, "lot=30, disclosed=110", {OE18}, {OE18, OE41 + "30", OE42 + "30"}},
        {nse, eq, "disclosed=9", {OE19}, {OE19}},
        {nse, eq, "disclosed=10", {}, {}},
        {nse, eq, "disclosed=10, validity=IOC", {OE31}, {OE31}},
        {nse, eq, "trigger=0", {OE28}, {}},
        {nse, eq, "trigger=100.10", {OE28, OE23}, {OE28}},
        {nse, eq, "type=SL", {OE26}, {OE26}},
        {nse, eq, "type=SL, price=, trigger=0", {OE15, OE25}, {OE14, OE14, OE25}},
        {nse, eq, "type=SL, trigger=-1.001", {OE70, places("Trigger Price can have 2")}, {OE25, OE71}},
        {nse, eq, "type=SL, trigger=100.03, validity=IOC", {OE72 + "0.05", OE27}, {OE27, OE72 + "0.05"}},
        {nse, eq, "type=SL, trigger=100.05", {}, {}},
        {nse, eq, "type=SL, trigger=100.10", {OE23}, {OE23}},
        {nse, eq, "type=SL, trigger=100.10, price=0", {}, {}},
        {nse, eq, "type=SL, trigger=100, side=SELL", {OE24}, {OE24}},
        {nse, eq, "type=SL, trigger=100, side=SELL, product=MARGINPLUS", {}, {}},
        {nse, eq, "type=SL, trigger=101, side=SELL, product=MARGINPLUS", {OE22}, {OE22}},
        {nse, eq, "type=SL, trigger=100, product=MARGINPLUS", {OE21}, {OE21}},
        {nse, eq, "type=CA, validity=IOC, series=SM, price=", {}, {}},
        {nse,
         eq,
         "series=SM, product=MARGINPLUS, validity=IOC",
         {u"MarginPlus product type not allowed for auction scrips"_s, OE30},
         {OE30}},
        {nse, eq, "validity=GTD, days=5", {OE74}, {OE3}},
        {nse, eq, "market=AMO, product=MTF, validity=IOC", {}, {OE5, OE82}},
        {nse, eq, "market=AMO, product=PTST", {}, {OE83}},
        {nse, eq, "market=AMO, product=MARGINPLUS", {}, {OE84}},
        {nse, eq, "request=2", {OE12, OE10, OE11}, {OE9, OE10, OE11, OE12}},
        {nse, eq, "request=3, time=1, amoId=7, gateway=1234", {OE11}, {OE11}},
        {nse, eq, "request=2, time=1, exchangeId=7, gateway=12345", {}, {}},
        {bse, eq, "type=CA", {OE6, OE93}, {OE6, OE93}},
        {bse, eq, "type=CB", {OE6, u"Only DAY validity supported for CA2 order type"_s}, {}},
        {bse, eq, "product=MARGINPLUS, market=AMO", {}, {OE84}},
        {bse, eq, "product=MARGINPLUS, validity=DAY", {OE102}, {OE3, OE102}},
        {bse, eq, "validity=EOTODY, days=0, protection=99.99", {}, {}},
        {bse, eq, "validity=EOTODY, days=2, protection=0", {OE73}, {OE45}},
        {bse, eq, "validity=IOC, protection=100.001, price=1.01", {OE39 + "0.05"}, {OE45, OE46, OE39 + "0.05", OE47}},
        {bse, eq, "validity=IOC, price=0", {}, {}},
        {msx, eq, "qty=15, disclosed=5, lot=010", {OE41 + "010", OE42 + "10"}, {}},
        {msx, eq, "market=AMO, validity=EOS", {}, {}},
        {msx,
         eq,
         "locator=10000, tick=25, price=1.00011, disclosed=110",
         {places("Price can have 4"), OE39 + "0.0025", OE18},
         {OE40, OE39 + "0.0025", OE18}},
        {ofs, eq, "product=DELIVERY, validity=IOC, price=1.01", {OE39 + "0.05"}, {OE2, OE3, OE39 + "0.05"}},
        {adx, eq, "series=, disclosed=5, validity=GTD, days=99", {}, {}},
        {adx, eq, "validity=GTD, days=100", {}, {OE32}},
        {adx, eq, "price=1.231", {OE39 + "0.005"}, {OE39 + "0.005"}},
        {adx, eq, "price=1.2351", {places("Price can have 3")}, {OE38}},
        {adx, eq, "type=SL, trigger=1.236, tick=1", {OE23}, {OE23}},
        {dfm, eq, "series=, disclosed=5, validity=GTD", {OE19}, {OE19, OE33}},
        {dfm,
         eq,
         "type=SL, price=1.2361, trigger=1.2311, lot=30",
         {places("Price can have 3"), OE39 + "0.005", places("Trigger Price can have 3"), OE72 + "0.005"},
         {places("Price can have3"), OE39, places("TriggerPrice can have3"), OE72, OE41 + "30"}},
        {dfm, eq, "type=SL, trigger=1.230, exchange=ADX", {}, {OE71}},
        {dfm, eq, "locator=100, type=SL, price=1.15, trigger=1.15, exchange=ADX", {}, {}},
        {C_V_MCX_SPOT, "COM", "", {OE29}, {OE3, OE29}},
        {C_V_NCDEX_SPOT, "SPOT", "", {OE29}, {OE2, OE3, OE29}},
        {C_V_NSX_SPOT, "CUR", "validity=", {OE29}, {OE3, OE29}},
    });
}

// The NSE contracts have a lot of 50, so 75 draws OE41 + "50" and a disclosed 25 draws OE42 +
// "50". Disclosing 50 of the 100 draws OE43 although it is a whole lot: there it has to be nothing
// or the full quantity. The MSX segment accepts 3 of 7, with no complaint about lot or share.
TEST(OrderChecks, IndexAndStockDerivatives)
{
    // The same faults can come out in a different order from each side, so neither list may be
    // sorted or derived from the other. A price of 1.231 on GBOT shows a real difference: the
    // order's own check reports the tick and the exchange accepts it.
    expectResults({
        {nseFao,
         "FUTIDX",
         "symbol=, exchange=, side=, series=EQ, token=0, type=, product=MARGIN, days=3, request=0",
         {OE51, OE52, OE55, OE60, OE59, OE62, OE2, OE75, OE7},
         {OE2, OE6, OE7, OE8}},
        {nseFao,
         "FUTIDX",
         "strike=5, option=CE, qty=0, type=CB, request=2",
         {OE57, OE58, OE16, OE6, OE12, OE10, OE11},
         {OE9, OE10, OE11, OE12, OE16}},
        {nseFao, "FUTIVX", "qty=75, price=1.01", {OE41 + "50", OE39 + "0.05"}, {OE39 + "0.05", OE41 + "50"}},
        {nseFao, "FUTSTK", "disclosed=200", {OE18, OE18, OE43}, {OE18, OE43}},
        {nseFao, "FUTSTK", "disclosed=25, price=", {OE42 + "50", OE43, OE15}, {OE14, OE42 + "50", OE43}},
        {nseFao, "FUTSTK", "disclosed=100, validity=IOC, product=MARGINPLUS", {OE31, OE30}, {OE30, OE31}},
        {nseFao, "FUTSTK", "trigger=0", {OE28}, {}},
        {nseFao, "FUTSTK", "type=SL, trigger=100, validity=IOC", {}, {}},
        {nseFao,
         "FUTSTK",
         "type=SL, trigger=101.01, validity=FOK",
         {OE72 + "0.05", OE23, OE3, OE98},
         {OE3, OE23, OE72 + "0.05"}},
        {nseFao,
         "OPTIDX",
         "disclosed=25, price=12.345",
         {places("Price can have 2"), OE42 + "50", OE43},
         {OE38, OE42 + "50", OE43}},
        {nseFao, "OPTSTK", "strike=, option=, lot=", {OE64, OE65, OE67, OE67}, {}},
        {nseFao, "OPTSTK", "option=XY, type=SL, trigger=0, side=SELL", {OE66, OE24, OE25}, {OE25}},
        {bseFao, "FUTIDX", "validity=IOC, disclosed=50", {OE43, OE31}, {OE3, OE31, OE47, OE43}},
        {bseFao, "OPTIDX", "validity=GTD, days=0, type=SL", {OE32, OE26}, {OE26, OE32}},
        {bseFao, "OPTIDX", "validity=GTD", {OE33}, {OE33}},
        {msxFao, "FUTIDX", "qty=7, disclosed=3", {}, {}},
        {msxFao, "OPTSTK", "qty=7, disclosed=8", {}, {OE18}},
        {dfm, "FUTSTK", "disclosed=50", {OE43}, {OE2, OE43}},
        {gbot, "FUTIDX", "price=1.231", {OE39 + "0.005"}, {}},
        {dgcx, "FUTIDX", "locator=1000, price=.001", {}, {OE15}},
    });
}

// The least disclosed share depends on the exchange. On MCX 25 of 100 passes and 24 draws OE37, a
// quarter; on NCDEX 10 passes, while 9 of 105 draws OE19, a tenth; on GBOT even 1 passes.
TEST(OrderChecks, Commodities)
{
    const auto future = "FUTCOM";
    // GBOT's exchange check knows the validity as "Fill or Kill" and refuses "FOK" with OE3. DGCX
    // and BFX expect OE39 without the tick after it, where other exchanges name the step.
    expectResults({
        {mcx, future, "disclosed=25", {}, {}},
        {mcx,
         future,
         "qty=10, disclosed=2, price=1.011",
         {places("Price can have 2"), OE39 + "0.05"},
         {OE37, OE38, OE39 + "0.05"}},
        {mcx, future, "qty=0", {}, {OE16}},
        {mcx, future, "type=SL, trigger=100, validity=IOC", {OE27}, {OE27}},
        {mcx, "COMCFD", "disclosed=101", {OE18}, {OE48}},
        {mcx, "OPTCOM", "disclosed=24", {OE43}, {OE37}},
        {mcx, "AUCBI", "disclosed=24, validity=DAY", {}, {OE3, OE37}},
        {nmce, future, "disclosed=101", {OE18}, {OE18}},
        {nmce, future, "disclosed=24", {}, {OE37}},
        {ncdex, future, "disclosed=10", {}, {}},
        {ncdex,
         future,
         "qty=105, disclosed=9, price=1.01",
         {OE39 + "0.05"},
         {OE39 + "0.05", OE41 + "10", OE42 + "10", OE19}},
        {ncdex, future, "disclosed=105", {OE18}, {OE18, OE42 + "10"}},
        {ncdex, future, "lot=0", {}, {OE41 + "0"}},
        {nsel, "SPTCOM", "disclosed=24, product=INTRADAY", {OE2}, {OE2, OE37}},
        {nsel, "SPTCOM", "disclosed=50, validity=FOK", {OE99}, {OE3}},
        {nsel,
         "AUCTSO",
         "disclosed=24, validity=DAY",
         {},
         {OE3, u"Disclosed Qty not allowed for Auction order"_s, u"Only EOS Validity allowed for Auction Market"_s,
          OE37}},
        {nsel, future, "disclosed=24", {}, {}},
        {dgcx,
         future,
         "disclosed=24, type=SL, price=1.011, trigger=1.011",
         {places("Price can have 2"), OE39 + "0.05", places("Trigger Price can have 2"), OE72 + "0.05"},
         {OE37, OE38, OE39, OE71, OE72}},
        {bfx, future, "disclosed=24, validity=GTT", {}, {OE37}},
        {bfx,
         future,
         "locator=10000, price=1.23456",
         {places("Price can have 4"), OE39 + "0.0005"},
         {places("Price can have4"), OE39}},
        {gbot, future, "disclosed=1", {}, {}},
        {gbot, future, "disclosed=101", {OE18}, {OE48}},
        {gbot, future, "disclosed=100, validity=Fill or Kill", {}, {}},
        {gbot, future, "validity=FOK", {}, {OE3}},
    });
}

TEST(OrderChecks, Currencies)
{
    const auto future = "FUTCUR";
    // An NSX price is sent multiplied by 10^7. 214.7483 becomes 2147483000, which still fits a
    // signed 32-bit integer with its limit of 2147483647; 214.7484 becomes 2147484000 and does
    // not.
    const auto overCap = u"Price should be less than 214.7483"_s;
    // That cap belongs to NSX: BSX accepts a price of 300. For MSX currency the two checks hold
    // different minimum shares, so a disclosed 10 of 100 draws OE37 from the order and nothing
    // from the exchange. The trigger step also differs in form, "0.0025" from the order and
    // "0.0025000" from NSX.
    expectResults({
        {nsx, "OPTCUR", "disclosed=10, type=SL, trigger=60.12", {}, {}},
        {nsx, future, "disclosed=9", {OE91}, {OE19}},
        {nsx, future, "disclosed=101, validity=IOC", {OE18, OE80, OE81, OE31}, {OE31, OE48}},
        {nsx, future, "qty=0, disclosed=-1", {OE50, OE78, OE91}, {OE16, OE17}},
        {nsx, future, "qty=100000000, disclosed=100000000", {OE77, OE79}, {}},
        {nsx,
         "FUTINT",
         "type=SL, price=74.12345, trigger=74.12345",
         {OE40, OE39 + "0.0025", OE76, OE72 + "0.0025"},
         {OE40, OE39 + "0.0025", OE76, OE72 + "0.0025000"}},
        {nsx, future, "tick=1000, price=214.7483", {}, {}},
        {nsx, future, "tick=1000, type=SL, price=214.7484, trigger=214.7484", {overCap, overCap}, {}},
        {bsx, future, "price=300, disclosed=9", {}, {OE19}},
        {bsx, "FUTIRF", "locator=10000, tick=25, price=60.1226", {OE39 + "0.0025"}, {OE39 + "0.0025"}},
        {msxCurrency, future, "disclosed=10", {OE37}, {}},
        {msxCurrency, future, "disclosed=9, price=60.1226", {OE37, OE39 + "0.0025"}, {OE91, OE39 + "0.0025"}},
        {msxCurrency, future, "disclosed=101, lot=30", {OE18, OE80}, {OE48}},
        {dgcx, future, "qty=10, disclosed=12", {OE18, OE80, u"Disclosed Lot cannot be less than Total Lot"_s}, {}},
        {msxCurrency, future, "locator=1000, tick=1, price=60.1225", {}, {OE15}},
        {bsx, future, "locator=1000, tick=1, type=SL, price=60, trigger=59.1225", {}, {OE70}},
        {bfx, "CURCFD", "price=abc", {OE39 + "0.005"}, {OE15}},
    });
}

TEST(OrderChecks, TheOldManagerKnowsOneDerivativeProduct)
{
    // The checks read this global, so it has to be set before any order is checked. With this
    // version an NSE derivative passes with product=MARGIN, which draws OE2 in
    // IndexAndStockDerivatives, and the unchanged order is the one refused. Equities are
    // unaffected.
    strManagerVersion = u"9.1.0.5"_s;
    expectResults({
        {nseFao, "FUTIDX", "", {OE2}, {OE2}},
        {nseFao, "FUTIDX", "product=MARGIN", {}, {}},
        {nsel, "SPTCOM", "", {OE2}, {OE2}},
        {nse, "EQUITIES", "", {}, {}},
    });
}

TEST(OrderChecks, ACleanOrderIsFinishedForSending)
{
    struct Finished {
        int segment;
        const char* instrument;
        const char* change;
        /// Price, trigger, disclosed quantity, product and order time.
        const char* sent;
    };
    // Prices are sent as whole numbers of the smallest unit and must be rounded: in binary 1.15 *
    // 100 comes to just under 115 and 1.005 * 1000 to just under 1005, so cutting would lose a
    // unit. NSE cash multiplies by 100 even with locator=1000, MSX currency by 10000 and NSX by
    // 10^7, whereas BSX follows the locator and uses 10^7 when it is empty. The BSX price
    // 3000025000 is beyond 32 bits.
    const std::vector<Finished> cases{
        {nse, "EQUITIES", "price=1.15, disclosed=100", "115 0 0 DELIVERY 0"},
        {nse, "EQUITIES", "type=SL, price=0, trigger=99.95, disclosed=10", "0 9995 10 DELIVERY 0"},
        {nse, "EQUITIES", "request=4, market=AMO, product=MARGIN, locator=1000", "10005 0 0 AMO MARGIN "},
        {nseFao, "OPTIDX", "market=AMO", "10005 0 0 AMO DELIVERY 0"},
        {bse, "EQUITIES", "request=2, time=77, gateway=12345, exchangeId=9", "10005 0 0 DELIVERY 77"},
        {bseFao, "FUTSTK", "market=AMO, product=INTRADAY", "10005 0 0 AMO MARGIN 0"},
        {mcx, "FUTCOM", "validity=IOC", "10005 0 100 CARRYFORWARD 0"},
        {ncdex, "FUTCOM", "disclosed=100", "10005 0 0 CARRYFORWARD 0"},
        {nsel, "SPTCOM", "", "10005 0 100 DELIVERY 0"},
        {nsel, "AUCBI", "", "10005 0 0 DELIVERY 0"},
        {nsel, "FUTCOM", "disclosed=100", "10005 0 100 DELIVERY 0"},
        {nmce, "FUTCOM", "", "10005 0 100 CARRYFORWARD 0"},
        {dgcx, "OPTIDX", "", "10005 0 100 CARRYFORWARD 0"},
        {msx, "EQUITY", "price=101, market=AMO", "10100 0 0 AMO DELIVERY 0"},
        {msxFao, "FUTIDX", "locator=", "10005 0 0 CARRYFORWARD 0"},
        {msxCurrency, "FUTCUR", "", "601225 0 100 CARRYFORWARD 0"},
        {msxCurrency, "FUTCUR", "locator=100", "601225 0 100 CARRYFORWARD 0"},
        {nsx, "FUTCUR", "locator=10000", "601225000 0 0 CARRYFORWARD 0"},
        {bsx, "FUTCUR", "locator=, price=300.0025", "3000025000 0 100 CARRYFORWARD 0"},
        {bsx, "FUTCUR", "locator=10000, tick=25", "601225 0 100 CARRYFORWARD 0"},
        {bfx, "FUTCOM", "", "1235 0 100 CARRYFORWARD 0"},
        {gbot, "FUTCOM", "locator=100, price=1.15", "115 0 0 CARRYFORWARD 0"},
        {dfm, "EQUITIES", "type=SL, trigger=1.005", "1235 1005 0 DELIVERY 0"},
        {adx, "EQUITIES", "", "1235 0 0 DELIVERY 0"},
        {ofs, "EQUITIES", "locator=1000, tick=10, price=1.23, market=AMO", "1230 0 0 OFS 0"},
    };
    // Disclosing the full 100 is sent as 0 by NSE and NCDEX. MCX, NMCE and DGCX do the opposite
    // and send 100 when nothing was disclosed. AMO is put before the product, except on OFS, where
    // the product becomes OFS, and INTRADAY turns into MARGIN on BSE derivatives. The order time
    // ends as 0 for a new order, is kept for request=2 and is empty for request=4.
    for (const Finished& each : cases) {
        SCOPED_TRACE(testing::Message() << each.segment << ' ' << each.instrument << ' ' << each.change);
        const OrderPtr order =
            sampleOrder(each.segment, QLatin1StringView(each.instrument), QLatin1StringView(each.change));
        // The own check has to come first and see the typed price. After the exchange check 1.15
        // reads 115, and neither check could judge it properly.
        EXPECT_EQ(order->isValidOrder().value().text(), u"0|"_s);
        EXPECT_EQ(checkAtExchange(*order).text(), u"0|"_s);
        const QStringList sent{order->getPrice(), order->getTriggerPrice(), QString::number(order->getDisclosedQty()),
                               order->getProductType(), order->getOrderTime()};
        EXPECT_EQ(sent.join(u' '), QLatin1StringView(each.sent));
    }

    // A future has no strike price, so a clean exchange check also replaces whatever the scrip
    // holds, here -1, with "0".
    const OrderPtr order = sampleOrder(nseFao, u"FUTIDX"_s, u"strike=-1"_s);
    EXPECT_TRUE(checkAtExchange(*order).isClean());
    EXPECT_EQ(order->getScripDetails()->getStrikePrice(), u"0"_s);
}

TEST(OrderChecks, TheUserMustBeAllowedTheSegment)
{
    // The list holds mapped ids, and that of BSE cash is not its segment id.
    const OrderPtr order = sampleOrder(bse);
    // bse is the plain segment id and does not count as permission; the second call passes because
    // it holds the mapped one.
    const CheckResult result = BSE().isValidOrder(*order, {bse, C_V_MAPPED_BSE_DERIVATIVES});
    EXPECT_FALSE(result.isClean());
    EXPECT_EQ(result.firstMessage(), u"Invalid SegmentId"_s);
    EXPECT_TRUE(BSE().isValidOrder(*order, {C_V_MAPPED_BSE_CASH}).isClean());
    // A segment without an exchange gives null, which a caller must test for before using the
    // result.
    EXPECT_EQ(exchangeFor(C_V_DGCX_SPOT), nullptr);
}

TEST(OrderChecks, AnOrderWithoutAnInstrumentOfItsClassNeverPasses)
{
    const auto internalError = u"1|Internal error occured"_s;
    for (const int id : {C_V_INSTRUMENT_EQUITIES, C_V_INSTRUMENT_FUTIDX}) {
        // An order fresh from createOrder() has no scrip. Both checks must report that as an error
        // instead of reading through a null pointer.
        const OrderPtr bare = OrderManager::createOrder(id);
        EXPECT_EQ(bare->isValidOrder().value().text(), internalError);
        EXPECT_EQ(NSE().isValidOrder(*bare, everyMappedSegment()).text(), internalError);
    }

    // The order keeps its class while its scrip is exchanged, so the result depends on how the two
    // fit. A currency future gives the internal error and an NSE cash scrip gives a message about
    // the series.
    const OrderPtr option = sampleOrder(nseFao, u"OPTIDX"_s);
    option->setScripDetails(sampleScrip(nsx, u"FUTCUR"_s));
    EXPECT_EQ(option->isValidOrder().value().text(), internalError);
    option->setScripDetails(sampleScrip(nse));
    EXPECT_EQ(option->isValidOrder().value().text(), u"1|Series not allowed"_s);
    option->setScripDetails(sampleScrip(nse, u"INDEX"_s));
    // An empty optional is a third outcome beside clean and faulty: no verdict was reached. A
    // caller must not take it for a pass.
    EXPECT_FALSE(option->isValidOrder().has_value());

    const OrderPtr cash = sampleOrder(nse);
    cash->setScripDetails(sampleScrip(nseFao, u"FUTIDX"_s));
    EXPECT_FALSE(cash->isValidOrder().has_value());
}
