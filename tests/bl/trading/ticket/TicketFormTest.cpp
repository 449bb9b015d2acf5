/*
 * Follows the ticket's form from loading to the written order: which fields and list entries
 * appear, which values come from the order, the opener or a quote, and what is sent in the end.
 * The tests open a ticket through the fixture, make entries in the order a user would, and compare
 * short joined texts. Prices arrive from orders and quotes in the wire's whole units and are shown
 * as decimals. Some settings and the user's products are changed midway, so the steps within a
 * test cannot be reordered.
 */
#include "TicketFixture.h"
#include "bl/trading/orders/WireUnits.h"
#include "bl/trading/ticket/MarginPlusLeg.h"
#include "bl/trading/ticket/OrderWriter.h"
#include "bl/trading/ticket/TicketQuote.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;
using Outcome = TicketLoader::Outcome;

namespace {

using TicketFields = TicketFixture;

TEST_F(TicketFields, FollowTheSegmentAndTheChoices)
{
    // Later choices can undo earlier effects. On ADX, AON takes away the validity and with it the
    // days of GTD, and choosing SL after AON hides the fill list and brings the validity back. The
    // days of GTW appear in brackets because the ticket counts them itself.
    const struct {
        int segment;
        const char* choices;
        const char* shown;
    } cases[]{
        {C_V_NSE_CASH, "", "Qty, Disc Qty, price"},
        {C_V_NSE_CASH, "type=SL", "Qty, price, trigger"},
        {C_V_NSE_CASH, "type=RL MKT, validity=IOC", "Qty"},
        {C_V_NSE_DERIVATIVES, "", "Qty, Disc Qty, price, col"},
        {C_V_NSE_DERIVATIVES, "validity=IOC", "Qty, price"},
        {C_V_BSE_CASH, "validity=EOTODY, type=SL", "Qty, Disc Qty, price, trigger"},
        {C_V_BSE_CASH, "validity=IOC", "Qty"},
        {C_V_MCX_DERIVATIVES, "type=SL MKT, validity=GTD", "Lot, Disc Lot, trigger, days, protection"},
        {C_V_NCDEX_DERIVATIVES, "type=SL MKT", "Qty, trigger"},
        {C_V_NSX_DERIVATIVES, "type=SL", "Lot, price, trigger, col"},
        {C_V_NSEL_DERIVATIVES, "validity=FOK", "Qty, Disc Qty, price"},
        {C_V_GBOT_DERIVATIVES, "validity=Fill or Kill", "Lot, price"},
        {C_V_NMCE_DERIVATIVES, "", "Qty, price"},
        {C_V_DGCX_DERIVATIVES, "validity=GTT", "Lot, Disc Lot, price, until"},
        {C_V_DFM_CASH, "validity=GTW", "Qty, price, [days], fill, private"},
        {C_V_ADX_CASH, "validity=GTD, fill=AON", "Qty, Disc Qty, price, fill, no validity, private"},
        {C_V_ADX_CASH, "fill=AON, type=SL", "Qty, Disc Qty, price, trigger, private"},
    };
    for (const auto& each : cases) {
        ASSERT_EQ(open(each.segment), Outcome::Loaded);
        enter(each.choices);
        EXPECT_EQ(shownFields(), each.shown) << each.segment << ' ' << each.choices;
    }
}

TEST_F(TicketFields, ListsFollowSeriesInstrumentAndSession)
{
    NSECALLAUCTION2_ALLOWED = true;
    open(C_V_NSE_CASH, "series=SM");
    EXPECT_EQ(labels(form.orderType.items), "CA, CB");
    EXPECT_EQ(labels(form.validity.items), "IOC");
    open(C_V_MCX_DERIVATIVES, {}, {}, "AUCBI");
    EXPECT_EQ(labels(form.validity.items), "EOS");

    open(C_V_MSX_CASH);
    EXPECT_EQ(labels(form.validity.items), "DAY, EOS, IOC");
    startSpecialPreOpen();
    // Loading again on the same context picks up the session. A call to open() would replace the
    // context whose instrument was just flagged.
    TicketLoader::loadScreen(*context, form, {});
    EXPECT_EQ(labels(form.orderType.items) + " / " + labels(form.validity.items), "RL / DAY, EOS");
    EXPECT_EQ(shownFields(), "Lot, price");
    EXPECT_TRUE(labels(form.product.items).contains("MARGINPLUS"));
    startNormalPreOpen();
    TicketLoader::loadScreen(*context, form, {});
    EXPECT_EQ(labels(form.orderType.items), "RL, RL MKT");
    // The special session above still offers MARGINPLUS, but the normal pre-open does not.
    EXPECT_FALSE(labels(form.product.items).contains("MARGINPLUS"));
}

TEST_F(TicketFields, AMissingDefaultProductIsReplacedForTheSession)
{
    // Just two segments have products here, which leaves NSE cash with none for the check further
    // down.
    user.saCRPProductTypeAllowedForUser = {"3:DELIVERY$MARGIN", "9:PTST$MARGIN"};
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "MARGIN";
    open(C_V_BSE_CASH);
    EXPECT_EQ(form.product.selected.label, "MARGIN");

    C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "MTF";
    open(C_V_BSE_CASH);
    // The user has no MTF, and the ticket replaces the shared setting itself, so later tickets
    // start from DELIVERY too.
    EXPECT_EQ(C_S_DEFAULT_EQUITY_PRODUCT_TYPE, "DELIVERY");
    open(C_V_NSEL_DERIVATIVES);
    // This segment has no DELIVERY either, and MARGIN is taken although PTST stands first in its
    // list.
    EXPECT_EQ(form.product.selected.label, "MARGIN");

    // A segment missing from the user's products and a user without products give different
    // outcomes.
    EXPECT_EQ(open(C_V_NSE_CASH), Outcome::NoProductInSegment);
    user.saCRPProductTypeAllowedForUser.clear();
    EXPECT_EQ(open(C_V_BSE_CASH), Outcome::ProductNotAllowed);
}

TEST_F(TicketFields, ALockedProductIsAlwaysTheOrdersOwn)
{
    user.saCRPProductTypeAllowedForUser = {"1:MARGIN$DELIVERY", "4:INTRADAY$CARRYFORWARD", "32:MARGIN$DELIVERY"};
    const auto productFor = [&](int segment, const char* order) {
        // The lambda also answers "closed" for a ticket that loads with its product still open to
        // change, so the product names below prove the lock as well.
        return open(segment, order) == Outcome::Loaded && !form.product.enabled ? form.product.selected.label
                                                                                : "closed";
    };
    EXPECT_EQ(productFor(C_V_NSE_CASH, "request=2, product=AMO DELIVERY"), "DELIVERY");
    // The same order product becomes CARRYFORWARD here, because this segment's list has no
    // DELIVERY.
    EXPECT_EQ(productFor(C_V_BSE_DERIVATIVES, "request=2, product=AMO DELIVERY"), "CARRYFORWARD");
    EXPECT_EQ(productFor(C_V_ADX_CASH, "request=2, product=AMO DELIVERY"), "DELIVERY");
    EXPECT_EQ(productFor(C_V_BSE_DERIVATIVES, "request=4, product=D"), "CARRYFORWARD");
    // A product the user does not have keeps the ticket closed. Falling back to another one would
    // change the order's product unnoticed.
    EXPECT_EQ(productFor(C_V_NSE_CASH, "request=2, product=MTF"), "closed");
    EXPECT_EQ(productFor(C_V_NSE_CASH, "request=4, product="), "closed");
}

TEST_F(TicketFields, AModifyStartsFromTheOrderAndKeepsWhatIsTyped)
{
    // Prices are in hundredths here, so 10150 loads as 101.50, and the protection of 250 as 2.5
    // percent.
    open(C_V_MCX_DERIVATIVES, "request=2, side=SELL, type=SL, qty=40, disclosed=10, price=10150, trigger=10200, "
                              "validity=GTD, days=7, protection=250");
    const auto texts = [&] {
        return QStringList{form.qty.text, form.discQty.text, form.price.text, form.triggerPrice.text, form.days.text}
            .join(' ');
    };
    EXPECT_EQ(texts(), "40 10 101.50 102.00 7");
    EXPECT_FALSE(form.isBuy() || form.side.enabled);

    // GTD is already selected, and choosing it again must not bring back the order's 7 days over
    // the typed 9.
    enter("price=101, trigger=103, days=9, validity=GTD");
    EXPECT_EQ(texts(), "40 10 101 103 9");
    enter("type=SL MKT");
    EXPECT_EQ(form.protection.value(), "2.5");
    enter("type=SL, validity=DAY, validity=GTD");
    // The price was hidden by SL MKT and the days by DAY, so both return with the order's values.
    // The trigger stayed on show throughout and keeps the typed 103.
    EXPECT_EQ(texts(), "40 10 101.50 103 7");

    enter("price=99");
    // Clearing empties the quantity, drops the stop-loss and GTD fields, and replaces the typed 99
    // with the order's price.
    TicketLoader::clear(*context, form);
    EXPECT_EQ(shownFields(), "Lot, Disc Lot, price");
    EXPECT_EQ(form.qty.text + '/' + form.price.text, "/101.50");
}

TEST_F(TicketFields, AnUntouchedModifySendsItsPricesBackAtAnyLocator)
{
    for (int segment = C_V_NSE_CASH; segment <= C_V_BSECDX_SPOT; ++segment) {
        // The locator divides the wire's units: 612500000 reads as 6125000.00 at 100 and as 61.25
        // at 10000000. Both must turn back into the same whole number, or an untouched
        // modification would change the price.
        for (const QString locator : {"", "100", "1000", "10000", "10000000"}) {
            SCOPED_TRACE(QString("segment %1, locator %2").arg(segment).arg(locator).toStdString());
            // Segment numbers and locators that give no loadable ticket are passed over.
            if (open(segment, "request=2, type=SL, price=612500000, trigger=612400000, locator=" + locator)
                != Outcome::Loaded)
                continue;
            EXPECT_EQ(wireUnits(written().sPrice, scrip()), 612500000);
            // A hidden trigger is not written, so there is nothing to compare.
            if (form.triggerPrice.shown) {
                EXPECT_EQ(wireUnits(written().sTriggerPrice, scrip()), 612400000);
            }
        }
    }
}

TEST_F(TicketFields, ASquareOffTakesTheQuantityAndNoPrice)
{
    // For a square-off the opener's value is the quantity, which is why the price is still missing
    // and why 51 is refused below.
    open(C_V_NSE_CASH, "request=4, product=D", "50");
    EXPECT_EQ(refusal(), "Please enter Price");
    enter("price=10, validity=IOC");
    // Choosing IOC replaces the typed 10 with 0.
    EXPECT_EQ(form.price.text, "0");
    enter("type=RL MKT");
    EXPECT_EQ(refusal(), "");
    enter("qty=51");
    EXPECT_EQ(refusal(), "Qty cannot be greater than Square-OFF quantity");
}

TEST_F(TicketFields, GulfOrdersKeepTheirFillDaysAndPrivacy)
{
    open(C_V_ADX_CASH, "request=2, type=RL MKT, price=0, fill=2, validity=GTC");
    EXPECT_EQ(labels(form.fill.items), "Select, AT BEST, FAK");
    EXPECT_EQ(written().iFillType + written().sValidity, "12GTC");
    // DFM may report this order by name or by number as its validity. Both must go back as fill
    // type 6 with the validity DAY.
    for (const QString validity : {"Fill or Kill", "6"}) {
        open(C_V_DFM_CASH, "request=2, price=1235, validity=" + validity);
        EXPECT_EQ(written().iFillType + written().sValidity, "6DAY");
    }

    open(C_V_ADX_CASH, "request=2, price=1235, validity=GTD, days=4, private=5");
    TicketLoader::clear(*context, form);
    // With the privacy of the order set, clearing locks the fields and keeps their contents: 4
    // days, and 1235 read with three decimals as 1.235.
    EXPECT_EQ(shownFields(), "[Qty], [Disc Qty], [price], [days], [fill], private");
    EXPECT_EQ(written().sDays + ' ' + written().sPrice, "4 1.235");

    // An order without a privacy value is written with 5 when ticked and with nothing when
    // unticked. One that has a value is written with 6 when unticked, and ticking gives 5 for an
    // earlier 5, and 7 for an earlier 6 or 7.
    for (const auto& [before, ticked, cleared] :
         {std::tuple{"", "5", ""}, {"5", "5", "6"}, {"6", "7", "6"}, {"7", "7", "6"}}) {
        open(C_V_DFM_CASH, QString("request=2, private=") + before);
        enter("private=on");
        EXPECT_EQ(written().sPrivateOrder, ticked) << before;
        enter("private=off");
        EXPECT_EQ(written().sPrivateOrder, cleared) << before;
    }
}

TEST_F(TicketFields, CountTheDaysToThursdayAndToTheMonthsEnd)
{
    // This is a Friday, and the next Thursday, the 29th, is six days away.
    clock.setNow({{2024, 2, 23}, {9, 0}});
    open(C_V_ADX_CASH);
    enter("validity=GTW");
    EXPECT_EQ(written().sDays, "6");
    // The year is a leap year, so one day is left in February. The ticket stays open, which shows
    // that the count follows the clock.
    clock.setNow({{2024, 2, 28}, {9, 0}});
    enter("validity=GTM");
    EXPECT_EQ(written().sDays, "1");
    enter("validity=GTD");
    // GTD leaves the days to the user, so the counted number must not remain.
    EXPECT_EQ(written().sDays, "");
}

TEST_F(TicketFields, OnlyTheFirstBestOppositePriceFillsTheBox)
{
    open(C_V_NSE_CASH, {}, "100.00");
    // A buy ticket looks for field 6, and this quote has none, so nothing is filled and the chance
    // is kept.
    EXPECT_FALSE(autoFillPrice(*context, form, u"8=10150|3=10145|"));
    enter("side=SELL");
    autoFillPrice(*context, form, u"3=10145|6=10155|");
    // Selling takes field 3. The quote before gave 101.45, and this later 102.00 must not
    // overwrite it.
    autoFillPrice(*context, form, u"3=10200|6=10210|");
    EXPECT_EQ(form.price.text, "101.45");

    open(C_V_NSE_CASH, {}, "100.00");
    // A price of -1 uses up the first quote: the box ends up empty, and the good price that
    // follows is ignored.
    autoFillPrice(*context, form, u"6=-1|");
    autoFillPrice(*context, form, u"6=10155|");
    EXPECT_EQ(form.price.text, "");

    open(C_V_NSE_CASH, "request=2, price=9900");
    // A modification keeps the price of its order, whatever the quote says.
    autoFillPrice(*context, form, u"6=10155|");
    EXPECT_EQ(form.price.text, "99.00");
}

TEST_F(TicketFields, WriteOnlyWhatIsShown)
{
    const auto terms = [&] {
        const OrderFields order = written();
        return QStringList{order.sOrderType, order.sPrice, order.sTriggerPrice, QString::number(order.iDiscQty),
                           order.sProtPercentage}
            .join('/');
    };
    open(C_V_MCX_DERIVATIVES);
    enter("type=SL, qty=8, disclosed=4, price=10.5, trigger=10");
    EXPECT_EQ(terms(), "SL/10.5/10/4/");
    enter("type=SL MKT, protection=1.15");
    // The typed 10.5 is hidden by SL MKT and goes out as 0. The protection is written in
    // hundredths, and 1.15 must give 115 although 1.15 times 100 in binary floating point is
    // slightly less.
    EXPECT_EQ(terms(), "SL/0/10/4/115");
    enter("type=RL MKT, validity=IOC, protection=0.015");
    // Digits beyond the hundredths are cut: 0.015 makes 1.5 hundredths and is sent as 1. The
    // trigger and the disclosed lot disappear along with their boxes.
    EXPECT_EQ(terms(), "RL/0//0/1");
    open(C_V_BSE_CASH, {}, "10.5");
    enter("validity=IOC");
    EXPECT_EQ(terms(), "RL/0//0/");

    open(C_V_DGCX_DERIVATIVES);
    enter("validity=GTT, until=15:30:00, type=SL");
    // The colons are taken out of the time.
    EXPECT_EQ(written().sGTTtime, "153000");

    user.sNSXDERVParticipantID = "MINE";
    // A new order takes the participant from the user's settings, while the modification below
    // keeps the one it was entered with.
    open(C_V_NSX_DERIVATIVES, "participant=OWN");
    enter("col=on");
    EXPECT_EQ(written().sParticipantId + written().sCOL, "MINE2");
    open(C_V_NSX_DERIVATIVES, "request=2, participant=OWN, col=ON");
    EXPECT_EQ(written().sParticipantId + written().sCOL, "OWN2");
    enter("validity=IOC");
    // IOC withdraws the tick, which is written as 1 instead of 2.
    EXPECT_EQ(written().sCOL, "1");
}

TEST_F(TicketFields, SummariseAGulfOrder)
{
    const auto summary = [&](const char* rates) {
        const OrderSummary s = OrderWriter::summary(*context, form, rates);
        return QStringList{s.Side, s.Qty, s.Price, s.Value, s.Type, s.Validity, s.Fill}.join('/');
    };
    const char* rates = "1$32,ADX Cash,0.15,20,10,ADX";
    open(C_V_ADX_CASH, {}, "10");
    enter("qty=60");
    // The value is 60 times 10.000, or 600, plus charges of 0.15 percent, which is 0.900, and 20.
    // A buyer pays these 20.900 on top, and the seller below receives that much less, 579.100.
    EXPECT_EQ(summary(rates), "BUY/60/10.000/620.900/RL/DAY/--");
    enter("side=SELL, fill=AON");
    EXPECT_EQ(summary(rates), "SELL/60/10.000/579.100/RL/--/AON");
    EXPECT_EQ(summary(""), "SELL/60/10.000/600.000/RL/--/AON");
    enter("type=RL MKT, fill=AT BEST");
    // A market order has no price to multiply, so both price and value stay blank, even with rates
    // at hand.
    EXPECT_EQ(summary(rates), "SELL/60/--/--/RL MKT/DAY/AT BEST");
}

TEST_F(TicketFields, TheSecondLegStandsInForTheMainPrices)
{
    open(C_V_MCX_DERIVATIVES, {}, "101.50");
    enter("product=MARGINPLUS");
    answerRanges("2|0|100.00|110.00|95.00|99.00");
    EXPECT_EQ(shownFields(), "Lot, Disc Lot, protection, legPrice, legTrigger");
    EXPECT_EQ(labels(form.secondLegOrderType.items), "SL, SL MKT");
    // The leg starts with the opener's price, while the main price and trigger boxes disappear and
    // the main order type is locked.
    EXPECT_EQ(form.secondLegPrice.text + ' ' + form.limitRangeText(), "101.50 LPR: 100.00 - 110.00");
    EXPECT_FALSE(form.orderType.enabled);

    enter("legPrice=102, legTrigger=98, validity=IOC");
    EXPECT_EQ(written().sOrderType + ' ' + written().sPrice + ' ' + written().sTriggerPrice, "SL 102 98");
    // The query is in the wire's units. It takes the main price of 101.50, not the leg's 102,
    // together with the leg's trigger of 98.
    const MarginPlusQuery query = MarginPlusLeg::prepareQuery(*context, form);
    EXPECT_EQ(std::pair(query.price, query.triggerPrice), std::pair(10150LL, 9800LL));

    // Giving up MARGINPLUS moves the ticket to DELIVERY and removes the leg's boxes.
    EXPECT_TRUE(MarginPlusLeg::setProductTypeComponent(*context, form));
    EXPECT_EQ(form.product.selected.label + ": " + shownFields(), "DELIVERY: Lot, protection");

    open(C_V_DFM_CASH);
    enter("product=MARGINPLUS");
    // DFM lists the product but does not accept ranges, so the call is made directly, without the
    // fixture's assert.
    EXPECT_FALSE(MarginPlusLeg::showRanges(*context, form, RangeAnswer::read("2|0|1|2|1|2")));
}

TEST_F(TicketFields, AMarginPlusModifyChangesOnlyItsSecondLeg)
{
    open(C_V_NSE_CASH, "request=2, product=MARGINPLUS, type=SL, price=10150, trigger=9800");
    answerRanges("2|0|100.00|110.00|95.00|99.00");
    // Clearing must leave the locked quantity and the leg's prices in place, as the written order
    // below confirms.
    TicketLoader::clear(*context, form);
    EXPECT_EQ(shownFields(), "[Qty], [Disc Qty], legPrice, legTrigger");
    const OrderFields order = written();
    // What goes out is the second leg: a sale with the leg's own type, price and trigger.
    EXPECT_EQ(QStringList({order.sOrderSide, order.sOrderType, order.sPrice, order.sTriggerPrice}).join(' '),
              "SELL SL 101.50 98.00");
    EXPECT_EQ(order.iQuantity, 100);
    // A modification cannot leave MARGINPLUS, unlike the new order in the test before.
    EXPECT_FALSE(MarginPlusLeg::setProductTypeComponent(*context, form));
}

} // namespace
