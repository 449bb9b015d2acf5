/*
 * Opens a ticket per case, types into it as a user would, and compares the text of the resulting
 * request with an expected string. The order of calls matters: open() loads the ticket, enter()
 * types the fields, and sent() then turns what is written into an order, runs the checks and
 * builds the message. The fixture's context, user and market table are shared by these steps. The
 * second test also changes the market status between opening and typing, to see the product code
 * change.
 */
#include "TicketFixture.h"
#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/instruments/Market.h"
#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "common/Instruments.h"
#include "common/Segments.h"
#include "support/SampleOrders.h"

#include <QRegularExpression>

using namespace Constants;

namespace {

/// What a ticket puts on the wire, from the typed form through every check to message 121.
class TicketRequest : public TicketFixture {
protected:
    TicketRequest()
    {
        // These values come back in the expected strings: the token in field 4, the user in field
        // 59 and the participant in field 60. P1 shows up in the NSE cash cases, while the
        // derivatives cases expect field 60 empty.
        user.sOCToken = "TOKEN";
        user.sUserId = "TRADER";
        user.sNSEEQParticipantID = "P1";
    }

    /// The fields of message 121 between its header and its tail, or the first refusal on the way.
    QString sent() const
    {
        // The ticket's own refusal comes first, so no order is built from a form that it turns
        // down. The prefix on each refusal tells a failing case which stage stopped it.
        if (const QString refused = refusal(); !refused.isEmpty())
            return "ticket: " + refused;
        const OrderPtr order = OrderManager::createOrder(scrip().getInstrumentId());
        order->setFields(written());
        const std::optional<CheckResult> own = order->isValidOrder();
        // A missing result counts as a refusal too and reads "order: none", so an order without a
        // verdict can't pass for a valid one.
        if (!own || !own->isClean())
            return "order: " + (own ? own->firstMessage() : QString("none"));
        // The exchange's rules see the order only after it has passed its own check. That is why a
        // price off its tick is reported as "order:" and a quantity off its lot as "exchange:".
        const CheckResult rules = exchangeFor(context->segment())->isValidOrder(*order, everyMappedSegment());
        if (!rules.isClean())
            return "exchange: " + rules.firstMessage();

        // Fields 65 and 66 are matched by shape, not by value, so the expected strings need not
        // hold them. If the header took another form, nothing would be removed and the comparison
        // would fail. The cut at the first "|^^" also takes away the bar after the last field,
        // which is why the expected strings end in "462=0".
        static const QRegularExpression header("^63=CV3\\.0\\|64=121\\|65=\\d+\\|66=[0-9:]+\\|");
        return createOrderRequest(order->fields(), user).section("|^^", 0, 0).remove(header);
    }

    void openAfterMarket()
    {
        // Needs an opened ticket, because the segment comes from its context. The assertion proves
        // that the entry is what getMarketStatus reads; if it fails, it leaves this helper only
        // and the calling test goes on.
        markets[context->segment()][VAL_AMO_INDEX] = {context->segment(), C_S_AMO_TEXT, 1};
        ASSERT_EQ(Market::getMarketStatus(markets, context->segment()), C_S_AMO_TEXT);
    }
};

TEST_F(TicketRequest, EachKindOfOrderIsSentAsTyped)
{
    struct Case {
        int segment;
        QString instrument;
        /// Changes to the opened order or its instrument.
        QString opened;
        /// What the user does, in turn; "ranges:" answers the margin-plus range request.
        QString typed;
        // The expected result of sent(): the message's fields, or a refusal with its "order:" or
        // "exchange:" prefix.
        QString fields;
    };
    // Opens the ticket on an existing order. Its values return in the message as 28=700001, 18=E1,
    // 254=1086000000 and 10=41, and field 22 is 2 where the other cases have 1. The trailing comma
    // lets a case add its own fields.
    const QString modify = "request=2, gateway=700001, exchangeId=E1, time=1086000000, number=41, ";
    // Prices travel as whole numbers at the instrument's scale: 101.50 becomes 10150 at 100, 1.230
    // becomes 1230 at 1000, 60.1225 becomes 601225 at 10000 and 0.0050 becomes 50000 at 10000000.
    // At that last scale 250.0025 is 2500025000, above the signed 32-bit limit of 2147483647.
    // Cutting 1.15 * 100 instead of rounding it would send 114. Field 13 also depends on the
    // segment: with nothing typed as disclosed, it repeats the quantity in the MCX, MSX currency
    // and BSECDX futures cases and is 0 in the NSE ones.
    const QList<Case> cases{
        {C_V_NSE_CASH, "EQUITIES", "", "product=DELIVERY, qty=100, disclosed=10, price=101.50",
         "4=TOKEN|1=1|7=1001|72=1|11=1|12=100|13=10|14=10150|15=0|16=1|59=TRADER|368=D|22=1|43=|31=ALPHA|29=EQUITIES|"
         "32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=P1|10=1|462=0"},
        // 1.15 is 114.99999 hundredths in floating point.
        {C_V_NSE_CASH, "EQUITIES", "", "product=DELIVERY, side=SELL, type=SL MKT, qty=7, trigger=1.15",
         "4=TOKEN|1=1|7=1001|72=4|11=2|12=7|13=0|14=0|15=115|16=1|59=TRADER|368=D|22=1|43=|31=ALPHA|29=EQUITIES|"
         "32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=P1|10=1|462=0"},
        {C_V_NSE_DERIVATIVES, "FUTIDX", "", "product=INTRADAY, qty=100, disclosed=100, price=100.05, col=on",
         "4=TOKEN|1=2|7=1002|72=1|11=1|12=100|13=0|14=10005|15=0|16=1|59=TRADER|368=M|22=1|43=FUTIDX|31=ALPHA|"
         "29=FUTIDX|32=|33=26JUN2014|34=|35=|47=50|48=5|254=0|486=|57=2|60=|10=1|462=0"},
        {C_V_NSE_DERIVATIVES, "OPTIDX", modify + "price=10005, product=CARRYFORWARD", "price=102.5",
         "4=TOKEN|1=2|7=1002|72=1|11=1|12=100|13=0|14=10250|15=0|16=1|59=TRADER|18=E1|368=D|22=2|43=OPTIDX|31=ALPHA|"
         "29=OPTIDX|32=|33=26JUN2014|34=150000|35=CE|47=50|48=5|254=1086000000|486=|57=1|60=|28=700001|10=41|462=0"},
        // BSE cash takes an immediate order at market only, whatever was typed.
        {C_V_BSE_CASH, "EQUITIES", "", "product=DELIVERY, validity=IOC, qty=5",
         "4=TOKEN|1=3|7=1003|72=2|11=1|12=5|13=0|14=0|15=0|16=4|59=TRADER|368=D|22=1|43=|31=ALPHA|29=EQUITIES|32=EQ|"
         "33=|34=|35=|47=1|48=5|254=0|486=|404=|10=1|462=0"},
        {C_V_MCX_DERIVATIVES, "FUTCOM", "", "product=CARRYFORWARD, type=RL MKT, qty=3, protection=1.15",
         "4=TOKEN|1=5|7=1005|72=2|11=1|12=3|13=3|14=0|15=0|16=1|59=TRADER|368=D|22=1|43=FUTCOM|31=ALPHA|29=FUTCOM|"
         "32=|33=26JUN2014|34=|35=|47=1|48=5|254=0|486=115|60=|10=1|462=0"},
        {C_V_NCDEX_DERIVATIVES, "FUTCOM", "", "product=CARRYFORWARD, validity=GTD, days=5, qty=20, price=100.05",
         "4=TOKEN|1=7|7=1007|72=1|11=1|12=20|13=0|14=10005|15=0|16=2|21=5|59=TRADER|368=D|22=1|43=FUTCOM|31=ALPHA|"
         "29=FUTCOM|32=|33=26JUN2014|34=|35=|47=10|48=5|254=0|486=|60=|10=1|462=0"},
        // Without its own locator a currency contract goes at the scale that its quotes come at.
        {C_V_MSX_DERIVATIVES, "FUTCUR", "locator=", "product=CARRYFORWARD, qty=3, price=60.1225",
         "4=TOKEN|1=11|7=1011|72=1|11=1|12=3|13=3|14=601225|15=0|16=1|59=TRADER|368=D|22=1|43=FUTCUR|31=ALPHA|"
         "29=FUTCUR|32=|33=26JUN2014|34=|35=|47=1|48=25|254=0|486=|60=|10=1|462=0"},
        {C_V_NSX_DERIVATIVES, "OPTCUR", "", "product=CARRYFORWARD, type=SL, qty=2, price=0.0050, trigger=0.0025",
         "4=TOKEN|1=13|7=1013|72=3|11=1|12=2|13=0|14=50000|15=25000|16=1|59=TRADER|368=D|22=1|43=OPTCUR|31=ALPHA|"
         "29=OPTCUR|32=|33=26JUN2014|34=150000|35=CE|47=1|48=25000|254=0|486=|57=1|60=|10=1|462=0"},
        // Beyond what 32 bits hold.
        {C_V_BSECDX_DERIVATIVES, "FUTCUR", "locator=", "product=CARRYFORWARD, qty=2, price=250.0025",
         "4=TOKEN|1=38|7=1038|72=1|11=1|12=2|13=2|14=2500025000|15=0|16=1|59=TRADER|368=D|22=1|43=FUTCUR|31=ALPHA|"
         "29=FUTCUR|32=|33=26JUN2014|34=|35=|47=1|48=25000|254=0|486=|57=1|60=|10=1|462=0"},
        {C_V_MSX_CASH, "EQUITIES", "locator=10000", "product=DELIVERY, qty=20, price=100.0025",
         "4=TOKEN|1=15|7=1015|72=1|11=1|12=20|13=0|14=1000025|15=0|16=1|59=TRADER|368=D|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=10|48=5|254=0|60=|10=1|462=0"},
        {C_V_ADX_CASH, "EQUITIES", "", "product=DELIVERY, qty=10, price=1.235, fill=AON, private=on",
         "4=TOKEN|1=32|7=1032|72=1|11=1|12=10|13=0|14=1235|15=0|16=|480=1|481=5|59=TRADER|368=D|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0"},
        {C_V_DFM_CASH, "EQUITIES", "", "product=DELIVERY, validity=GTD, days=12, qty=10, price=1.230",
         "4=TOKEN|1=31|7=1031|72=1|11=1|12=10|13=0|14=1230|15=0|16=2|480=|21=12|59=TRADER|368=D|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0"},
        {C_V_GBOT_DERIVATIVES, "FUTCOM", "locator=10000", "product=CARRYFORWARD, qty=4, price=1.2345",
         "4=TOKEN|1=27|7=1027|72=1|11=1|12=4|13=0|14=12345|15=0|16=1|59=TRADER|368=D|22=1|43=FUTCOM|31=ALPHA|"
         "29=FUTCOM|32=|33=26JUN2014|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0"},
        {C_V_NSEL_DERIVATIVES, "AUCSO", "", "product=DELIVERY, qty=10, price=100.05",
         "4=TOKEN|1=9|7=1009|72=9|11=1|12=10|13=0|14=10005|15=0|16=5|59=TRADER|368=D|22=1|43=AUCSO|31=ALPHA|"
         "29=AUCSO|32=|33=26JUN2014|34=|35=|47=1|48=5|254=0|486=|60=|10=1|462=0"},
        // The main leg goes at market; what is sent is the covering leg.
        {C_V_NSE_CASH, "EQUITIES", "",
         "product=MARGINPLUS, qty=50, price=101.05, ranges:2|0|100.00|110.00|100.00|110.00, legTrigger=101.50",
         "4=TOKEN|1=1|7=1001|72=3|11=1|12=50|13=0|14=10105|15=10150|16=1|59=TRADER|368=MP|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=P1|10=1|462=0"},
        {C_V_NSE_CASH, "EQUITIES", "",
         "product=MARGINPLUS, qty=50, ranges:2|0|100.00|110.00|100.00|110.00, "
         "legType=SL MKT, legTrigger=100.00",
         "4=TOKEN|1=1|7=1001|72=4|11=1|12=50|13=0|14=0|15=10000|16=1|59=TRADER|368=MP|22=1|43=|31=ALPHA|"
         "29=EQUITIES|32=EQ|33=|34=|35=|47=1|48=5|254=0|486=|60=P1|10=1|462=0"},
        {C_V_NSE_CASH, "EQUITIES", "", "product=DELIVERY, qty=1, price=100.03",
         "order: Price should be in multiples of price tick 0.05"},
        {C_V_NCDEX_DERIVATIVES, "FUTCOM", "", "product=CARRYFORWARD, qty=15, price=100.05",
         "exchange: Quantity should be in multiples of market lot 10"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE((QString::number(each.segment) + ' ' + each.instrument + ": " + each.typed).toStdString());
        // A ticket that doesn't load ends the whole test, since typing into it would tell nothing;
        // a wrong message further down still lets the next cases run.
        ASSERT_EQ(open(each.segment, each.opened, {}, each.instrument), TicketLoader::Outcome::Loaded);
        const QString ranges = each.typed.section("ranges:", 1).section(", ", 0, 0);
        enter(each.typed.section(", ranges:", 0, 0));
        // The answer has to come between the two halves of the typing: the leg's fields are
        // entered after the ranges have arrived. In the first such case the leg goes out with
        // 14=10105 and 15=10150, from the price 101.05 and the leg trigger 101.50.
        if (!ranges.isEmpty()) {
            answerRanges(ranges);
            enter(each.typed.section(ranges + ", ", 1));
        }
        EXPECT_EQ(sent(), each.fields);
    }
}

TEST_F(TicketRequest, AnAfterMarketOrderGoesWithItsOwnProduct)
{
    // MARGIN and INTRADAY are expected as AM, DELIVERY and CARRYFORWARD as AD. In the test above,
    // with no after-market status set, INTRADAY goes as M and the other two as D. The bars around
    // each expected text make it match a whole field.
    const QList<std::tuple<int, QString, QString, QString>> cases{
        {C_V_NSE_CASH, "EQUITIES", "product=MARGIN", "|368=AM|"},
        {C_V_NSE_CASH, "EQUITIES", "product=DELIVERY", "|368=AD|"},
        {C_V_NSE_DERIVATIVES, "FUTSTK", "product=INTRADAY", "|368=AM|"},
        {C_V_NSE_DERIVATIVES, "FUTSTK", "product=CARRYFORWARD", "|368=AD|"},
    };
    for (const auto& [segment, instrument, typed, expected] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Opening comes first because openAfterMarket() reads the segment from the ticket's
        // context, and the status is in place before the product is typed.
        open(segment, {}, {}, instrument);
        openAfterMarket();
        enter(typed + ", qty=100, price=100.05");
        // A refusal lacks the field as well, so it fails here and its text is printed.
        EXPECT_TRUE(sent().contains(expected)) << sent().toStdString();
    }
}

} // namespace
