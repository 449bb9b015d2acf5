#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "common/Segments.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

using namespace Constants;

namespace {

class OrderRequest : public TradingFixture {};

TEST_F(OrderRequest, IsRightToTheCharacterForEveryKindOfOrder)
{
    struct Case {
        int segment;
        QString instrument;
        QString changes;
        QString fields;
    };
    // Prices and triggers go out as whole numbers in the segment's smallest unit: the trigger
    // 100.10 becomes 15=10010. A market order, with price 0, is sent as type 2 and carries the
    // protection in field 486 on the commodity segment.
    const QList<Case> cases{
        {C_V_NSE_CASH, "EQUITIES", "disclosed=20, participant=P1",
         "1=1|7=1001|72=1|11=1|12=100|13=20|14=10005|15=0|16=1|59=TRADER|368=D|22=1|43=|31=ALPHA|29=EQUITIES|32=EQ|33=|"
         "34=|35=|47=1|48=5|254=0|486=|60=P1|10=1|462=0|"},
        {C_V_NSE_DERIVATIVES, "FUTSTK", "side=SELL, type=SL, trigger=100.10, product=INTRADAY, col=2",
         "1=2|7=1002|72=3|11=2|12=100|13=0|14=10005|15=10010|16=1|59=TRADER|368=M|22=1|43=FUTSTK|31=ALPHA|29=FUTSTK|32="
         "|"
         "33=26JUN2014|34=|35=|47=50|48=5|254=0|486=|57=2|60=|10=2|462=0|"},
        {C_V_NSE_DERIVATIVES, "OPTIDX", "request=2, gateway=700001, exchangeId=E77, time=1086000000, number=41, col=1",
         "1=2|7=1002|72=1|11=1|12=100|13=0|14=10005|15=0|16=1|59=TRADER|18=E77|368=D|22=2|43=OPTIDX|31=ALPHA|29=OPTIDX|"
         "32=|33=26JUN2014|34=150000|35=CE|47=50|48=5|254=1086000000|486=|57=1|60=|28=700001|10=41|462=0|"},
        {C_V_NSX_DERIVATIVES, "FUTCUR", "request=4, validity=IOC, col=1",
         "1=13|7=1013|72=1|11=1|12=100|13=0|14=601225000|15=0|16=4|59=TRADER|368=D|22=1|43=FUTCUR|31=ALPHA|29=FUTCUR|"
         "32=|"
         "33=26JUN2014|34=|35=|47=1|48=25000|254=|486=|57=1|60=|10=3|462=0|"},
        {C_V_MCX_DERIVATIVES, "FUTCOM", "price=0, protection=250, validity=GTD, days=5",
         "1=5|7=1005|72=2|11=1|12=100|13=100|14=0|15=0|16=2|21=5|59=TRADER|368=D|22=1|43=FUTCOM|31=ALPHA|29=FUTCOM|32=|"
         "33=26JUN2014|34=|35=|47=1|48=5|254=0|486=250|60=|10=4|462=0|"},
        {C_V_ADX_CASH, "EQUITIES", "validity=GTW, days=3, fill=12",
         "1=32|7=1032|72=1|11=1|12=100|13=0|14=1235|15=0|16=10|480=2|481=|21=3|59=TRADER|368=D|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=|10=5|462=0|"},
    };
    // The order of the cases matters, as they share one session that hands out the numbers in
    // field 10. New orders take 1, 2, 3, 4 and 5; the modification between them keeps its own 41
    // and uses up none.
    for (const Case& each : cases) {
        const OrderPtr order = sampleOrder(each.segment, each.instrument, each.changes);
        ASSERT_EQ(ExchangeManager::SubmitOrder(session, *order).text(), "0|Order Submitted") << each.changes;
        ASSERT_TRUE(trafficSettles());

        // Field 65 holds the length of the text up to the bar before the closing carets. The
        // placeholder is two characters and the length has three digits, so the final text is one
        // character longer than this one. A request shorter than 100 or longer than 999 characters
        // would need another correction.
        const QString counted = "63=CV3.0|64=121|65=%1|66=10:07:03|4=TOKEN|" + each.fields;
        EXPECT_EQ(broker.last(121).text,
                  counted.arg(counted.size() + 1) + "^^|-100=PROFILE|-102=QUEUE|-105=FEED|-104=MANAGER");
    }
}

TEST_F(OrderRequest, FieldsFollowTheSegment)
{
    struct Case {
        int segment;
        QString instrument;
        QString changes;
        QString run;
    };
    // The bars around a run pin down neighbours as well as values: 16 followed directly by 59
    // shows that no fill or time field was put between them. A price of 0 turns a stop-loss order
    // into type 4, where a priced one is 3, but a blank price leaves a limit order at type 1.
    const QList<Case> cases{
        {C_V_NSE_CASH, "EQUITIES", "type=SL, price=0", "|72=4|"},
        {C_V_NSE_CASH, "EQUITIES", "price=", "|72=1|"},
        {C_V_NSE_CASH, "EQUITIES", "type=CA, price=0", "|72=11|"},
        {C_V_NSE_CASH, "EQUITIES", "type=CB", "|72=12|"},
        {C_V_NSE_CASH, "EQUITIES", "type=RL MKT, side=", "|72=0|11=0|"},
        {C_V_NSE_CASH, "EQUITIES", "validity=SOON, fill=11, private=5", "|16=-1|59="},
        {C_V_NSE_CASH, "EQUITIES", "symbol=m&m, product=AMO DELIVERY, request=3", "|18=|368=AD|22=3|43=|31=M&M|"},
        {C_V_NSEL_DERIVATIVES, "AUCSO", "", "|72=9|"},
        {C_V_MCX_DERIVATIVES, "AUCSO", "", "|72=1|"},
        {C_V_MCX_DERIVATIVES, "FUTCOM", "protection=0, time=7", "|254=7|60="},
        {C_V_BSE_CASH, "EQUITIES", "validity=EOTODY, days=4", "|16=2|21=0|"},
        {C_V_BSE_CASH, "EQUITIES", "protection=250, participant=1", "|486=|404=1|10="},
        {C_V_DGCX_DERIVATIVES, "FUTCOM", "validity=GTT, until=10:15:00", "|16=7|477=101500|59="},
        {C_V_DGCX_DERIVATIVES, "FUTCOM", "until=101500", "|16=1|59="},
        {C_V_ADX_CASH, "EQUITIES", "fill=11, private=5", "|16=|480=1|481=5|59="},
        {C_V_DFM_CASH, "EQUITIES", "fill=6", "|16=6|480=|59="},
        {C_V_DFM_CASH, "EQUITIES", "fill=Select, private=7", "|16=1|480=|481=7|59="},
    };
    for (const Case& each : cases) {
        const QString text =
            createOrderRequest(sampleOrder(each.segment, each.instrument, each.changes)->fields(), user());
        EXPECT_TRUE(text.contains(each.run)) << each.run << " is not in " << text;
    }

    // The same PCA flag is set on both scrips, yet only the BSE cash order may report it in field
    // 462.
    for (const int segment : {C_V_BSE_CASH, C_V_NSE_CASH}) {
        const OrderPtr order = sampleOrder(segment);
        order->getScripDetails()->setPCA(1);
        EXPECT_EQ(createOrderRequest(order->fields(), user()).contains("|462=1|"), segment == C_V_BSE_CASH);
    }
}

TEST_F(OrderRequest, TheOrderAfterwardsHoldsWhatWasSent)
{
    // Each result reads side/validity/fill type. Fill 11 becomes fill type 1 without a validity,
    // 12 becomes 2 and keeps DAY, and 8 moves into the validity and leaves the fill type blank. A
    // MARGINPLUS order stays BUY when new but turns to SELL when modified.
    const QList<std::pair<QString, QString>> cases{
        {"fill=11", "BUY//1"},
        {"fill=8", "BUY/8/"},
        {"fill=12", "BUY/DAY/2"},
        {"fill=Select", "BUY/DAY/Select"},
        {"product=MARGINPLUS", "BUY/DAY/"},
        {"product=MARGINPLUS, request=2", "SELL/DAY/"},
    };
    for (const auto& [changes, expected] : cases) {
        const OrderPtr order = sampleOrder(C_V_ADX_CASH, "EQUITIES", changes);
        ExchangeManager::sendOrderRequest(session, *order);
        ASSERT_TRUE(trafficSettles());
        EXPECT_EQ(order->getOrderSide() + '/' + order->getValidity() + '/' + order->getFillType(), expected);
        // The side in the request must agree with the side left in the order, so a turned side has
        // to reach both.
        EXPECT_EQ(broker.last(121).number(11), expected.startsWith("BUY") ? 1 : 2);
    }
}

} // namespace
