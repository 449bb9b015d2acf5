#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/Conversion.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/TradingFixture.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using enum Conversion::Part;

namespace {

// Builds the position through the real row reader. The net quantity is derived as bought minus
// sold, so 40 bought and 100 sold give a net of -60.
NetPosition position(int segment, const QString& product, int bought = 100, int sold = 0, const QString& lot = "25")
{
    const QString row = u"X$$1001$ALPHA$EQ$%1$%2$0$0$%3$0$0$%4$0$0$0$0$XX$100$%5$%6|"_s;
    return NetPosition::readAll(row.arg(segment).arg(bought - sold).arg(sold).arg(bought).arg(product, lot)).first();
}

TEST(ConversionRules, OffersFollowTheQuantitiesTheProductAndTheSegment)
{
    using Parts = QList<Conversion::Part>;
    // A part is offered only if its quantity is not zero: 50 bought and 50 sold leave no net, and
    // nothing sold leaves no Sell.
    EXPECT_EQ(Conversion::offers(position(C_V_NSE_CASH, "M")), (Parts{Net, Buy}));
    EXPECT_EQ(Conversion::offers(position(C_V_NSE_CASH, "D", 50, 50)), (Parts{Buy, Sell}));
    EXPECT_EQ(Conversion::offers(position(C_V_NSE_CASH, "PT", 0, 5)), (Parts{Net, Sell}));
    for (const char* product : {"MF", "MP"})
        EXPECT_EQ(Conversion::offers(position(C_V_NSE_CASH, product)), Parts()) << product;
    for (const int segment : {21, 25, 31, 32})
        EXPECT_EQ(Conversion::offers(position(segment, "M")), Parts()) << segment;
}

TEST(ConversionRules, CaptionsUseTheSegmentsWords)
{
    const auto captions = [](int segment, const QString& product) {
        const Conversion conversion(position(segment, product), Net);
        return conversion.caption() + u'/' + conversion.sToProduct();
    };
    EXPECT_EQ(captions(C_V_NSE_CASH, "M"), "Net Qty/To product type DELIVERY");
    EXPECT_EQ(captions(C_V_NSEL_DERIVATIVES, "D"), "Net Qty/To product type MARGIN");
    EXPECT_EQ(captions(C_V_MCX_DERIVATIVES, "M"), "Net Lot/To product type CARRYFORWARD");
    EXPECT_EQ(captions(C_V_OFS_IPO_BONDS, "D"), "Net Qty/To product type INTRADAY");
    EXPECT_EQ(captions(C_V_NSE_DERIVATIVES, "PT"), "Net Qty/To product type DELIVERY");
    // The version is a global setting that the captions read, so it changes only after the earlier
    // wording has been checked.
    strManagerVersion = u"9.1.0.5"_s;
    EXPECT_EQ(captions(C_V_MCX_DERIVATIVES, "M"), "Net Lot/To product type DELIVERY");
}

TEST(ConversionRules, EveryFailingCheckHasItsMessage)
{
    const QString lots = u"Quantity should be in multiples of market lot  25"_s;
    // The net quantity is -100, and the limit applies to its size: 100 passes and 101 does not.
    const Conversion future(position(C_V_NSE_DERIVATIVES, "M", 0, 100), Net);
    EXPECT_EQ(future.check("100"), QStringList());
    EXPECT_EQ(future.check("30"), QStringList{lots});
    EXPECT_EQ(future.check(""), (QStringList{"Qty cannot be blank.", lots}));
    // Zero is a multiple of 25, so only the message about zero appears; a blank input fails the
    // lot check too.
    EXPECT_EQ(future.check("00"), QStringList{"Convert Qty should be greater than zero."});
    EXPECT_EQ(future.check("101"), (QStringList{"Convert Qty should be less than or equal to Net Qty", lots}));

    // With a market lot of 0 the check still answers with a message, although 50 is within the 100
    // bought.
    EXPECT_EQ(Conversion(position(C_V_NCDEX_DERIVATIVES, "M", 100, 0, "0"), Buy).check("50").size(), 1);
    // 30 is no multiple of 25, but this segment accepts it.
    EXPECT_EQ(Conversion(position(C_V_MCX_DERIVATIVES, "M"), Buy).check("30"), QStringList());
}

using ConversionSending = TradingFixture;

TEST_F(ConversionSending, TheRequestNamesTheSideAndTheOtherProduct)
{
    user().iLoginAllowed = {C_V_MAPPED_NSE_CASH};
    broker.every(250).answer(u"0"_s);
    // Net takes the side of its sign, so -60 is sent as side 2, whereas Buy and Sell name their
    // own side. M and D change places; PT is sent as PT.
    const std::tuple<NetPosition, Conversion::Part, const char*> cases[]{
        {position(C_V_NSE_CASH, "M", 40, 100), Net, "2 D"},
        {position(C_V_NSE_CASH, "M", 40, 100), Buy, "1 D"},
        {position(C_V_NSE_CASH, "D", 100, 40), Net, "1 M"},
        {position(C_V_NSE_CASH, "PT", 100, 40), Sell, "2 PT"},
    };
    int sent = 0;
    for (const auto& [held, part, expected] : cases) {
        Conversion(held, part).submit(session, 7);
        // The count covers the whole test, so it must grow with each case or an earlier request
        // would satisfy the wait.
        ASSERT_TRUE(received(250, ++sent));
        const standin::Request request = broker.last(250);
        EXPECT_EQ(request.value(11) + u' ' + request.value(368), expected);
        EXPECT_EQ(request.number(12), 7);
    }
}

TEST_F(ConversionSending, ABarredSegmentTakesNoOrderNumber)
{
    user().iLoginAllowed = {C_V_MAPPED_BSE_CASH};
    // Reading the next number also takes it. If the following read is just one higher, the refused
    // conversion took none in between.
    const int before = session.requests.nextClientOrderNumber().value();
    Conversion(position(C_V_NSE_CASH, "M"), Net).submit(session, 7);

    EXPECT_EQ(host.popups, QStringList{"You are currently not allowed to convert position in this segment."});
    EXPECT_EQ(session.requests.nextClientOrderNumber(), before + 1);
    // Waiting for idle first makes the count of zero meaningful, because a request under way would
    // otherwise be missed.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(250), 0);
}

} // namespace
