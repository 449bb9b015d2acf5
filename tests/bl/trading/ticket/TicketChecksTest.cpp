/*
 * Runs the ticket's check chain on filled forms and compares its first refusal with the expected
 * message, where the empty text means that the form passes. Most tests are tables: a ticket is
 * opened, filled with usable values, and then spoiled or changed by the entries of the case. The
 * session test instead keeps one ticket open and corrects it step by step, which also shows the
 * order of the checks. Settings, the user and the clock are changed between tables, so the tables
 * must stay in their order.
 */
#include "TicketFixture.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;

namespace {

class TicketCheckChain : public TicketFixture {
protected:
    // The order text changes the sample order before the ticket loads, while the entries are made
    // afterwards as a user would make them. An empty instrument means the usual one of the
    // segment.
    struct Case {
        int segment;
        const char* entries;
        const char* message;
        const char* order = "";
        const char* instrument = "";
    };

    /// Each ticket starts with a quantity of 100 and a price of 10.
    void expectRefusals(std::initializer_list<Case> cases)
    {
        for (const Case& each : cases) {
            // Opening again for each case keeps typed values from leaking into the next one, but
            // changes to settings and to the user remain.
            open(each.segment, each.order, "10", each.instrument);
            enter("qty=100");
            enter(each.entries);
            EXPECT_EQ(refusal(), each.message) << each.segment << ' ' << each.order << ' ' << each.entries;
        }
    }
};

TEST_F(TicketCheckChain, Quantities)
{
    // With this minimum of 20 percent, a disclosed lot of 19 out of 100 falls just short.
    C_V_BSECDSDQ_ALLOWED = 20;
    // The shares are compared without rounding: 10% of 101 is 10.1, so 10 is too little. Likewise
    // 25% of 99999996 is exactly 24999999 and passes, while one lot more needs 24999999.25 and is
    // refused. The ADX case relies on a maximum of 0%, so it has to come before the limits below
    // are set.
    expectRefusals({
        {C_V_NSE_CASH, "qty=, price=", "Please enter Qty"},
        {C_V_MCX_DERIVATIVES, "qty=00", "Lot should be greater than zero"},
        {C_V_NSE_CASH, "disclosed=10", ""},
        {C_V_NSE_CASH, "qty=101, disclosed=10", "Disclosed quantity cannot be less than 10% of quantity"},
        {C_V_NSE_CASH, "disclosed=1, validity=IOC", ""},
        {C_V_DGCX_DERIVATIVES, "disclosed=101", "Disclosed quantity cannot be greater than total quantity"},
        {C_V_MCX_DERIVATIVES, "qty=99999996, disclosed=24999999", ""},
        {C_V_MCX_DERIVATIVES, "qty=99999997, disclosed=24999999", "Disclosed Lot cannot be less than 25% of Lot"},
        {C_V_NSX_DERIVATIVES, "disclosed=9", "Disclosed lot cannot be less than 10% of lot"},
        {C_V_NSE_DERIVATIVES, "disclosed=99", "Disclosed Qty should be equal to 100% of Qty"},
        {C_V_MSX_CASH, "disclosed=9", "The disclosed quantity cannot be less than 10% of quantity"},
        {C_V_MSX_FAO, "disclosed=1", ""},
        {C_V_BSECDX_DERIVATIVES, "disclosed=19", "The disclosed Lot cannot be less than 20% of Lot"},
        {C_V_ADX_CASH, "disclosed=1", "Disclosed Qty needs to be maximum 0% of the Order Quantity specified"},
    });

    // These give ADX a least quantity of 100 and a range from 10% to 50%. A quantity of 99 fails
    // whatever is disclosed, 9 of 100 is under the range, and 50 is its accepted upper end.
    C_V_ADXQTY_FORDQ = 100;
    C_V_ADX_MINDQ = 10;
    C_V_ADX_MAXDQ = 50;
    expectRefusals({
        {C_V_ADX_CASH, "qty=99, disclosed=20", "Qty should be minimum 100 for enterring DiscQty"},
        {C_V_ADX_CASH, "disclosed=9", "Disclosed Qty needs to be minimum 10% of the Order Qty  specified"},
        {C_V_ADX_CASH, "disclosed=50", ""},
    });
}

TEST_F(TicketCheckChain, Prices)
{
    // The price is emptied before IOC or SL MKT is chosen, because such a choice can hide the box
    // and enter() refuses to type into a hidden one. The limits are inclusive: 9999999.99 passes
    // on NSE and 10000000 does not. The number of decimals allowed depends on the segment, as
    // 1.234 passes for BFX and 10.125 fails for NSE.
    expectRefusals({
        {C_V_NSE_CASH, "price=0.0.1", "Please enter Price"},
        {C_V_NSE_CASH, "price=", "Please enter Price", "series=SM"},
        {C_V_NSE_CASH, "price=1.2.3", "Please enter valid Price"},
        {C_V_NSE_CASH, "price=.", "Please enter valid Price"},
        {C_V_NSE_CASH, "price=10.125", "Invalid digits after decimal in Price"},
        {C_V_NSE_CASH, "price=.125", ""},
        {C_V_NSE_CASH, "price=9999999.99", ""},
        {C_V_NSE_CASH, "price=10000000", "Price should be be less than or equal to 9999999.99"},
        {C_V_MSX_DERIVATIVES, "price=99999.9999", ""},
        {C_V_MSX_DERIVATIVES, "price=100000", "Price should be less than or equal to 99999.9999"},
        {C_V_BFX_DERIVATIVES, "price=1.234", ""},
        {C_V_ADX_CASH, "price=1.2345", "Invalid digits after decimal in Price"},
        {C_V_BSE_CASH, "price=, validity=IOC", ""},
        {C_V_NSE_CASH, "price=, type=SL MKT", "Please enter Triggered Price"},
        {C_V_NSE_CASH, "type=SL, trigger=0", ""},
        {C_V_NSE_CASH, "type=SL, trigger=10000000", "Triggered Price should be less than or equal to 9999999.99"},
        {C_V_BSECDX_DERIVATIVES, "type=SL, trigger=1.1234", ""},
        {C_V_BSECDX_DERIVATIVES, "type=SL, trigger=1.12345", "Invalid digits after decimal in Triggered Price"},
    });
}

TEST_F(TicketCheckChain, DaysProtectionAndGoodTillTime)
{
    // The limit is held in hundredths of a percent, so 110 means 1.1, and 1.101 is already too
    // much. This replaces the fixture's limit of 5 percent.
    user.setMarketProtection(u"16=110");
    const char* overLimit = "Protection limit should be > 0 and  <= 1.1";
    // An untouched protection box passes, but a lone point is judged as a value outside the limit,
    // and a second point as an invalid number.
    expectRefusals({
        {C_V_MCX_DERIVATIVES, "validity=GTD", "Please enter Days"},
        {C_V_MCX_DERIVATIVES, "validity=GTD, days=000", "Days should be greater than zero"},
        {C_V_MCX_DERIVATIVES, "validity=GTD, days=100", ""},
        {C_V_MCX_DERIVATIVES, "validity=GTD, days=101", "Days should be less than or equal to 100"},
        {C_V_BSE_CASH, "validity=EOTODY", ""},
        {C_V_MCX_DERIVATIVES, "type=RL MKT", ""},
        {C_V_MCX_DERIVATIVES, "type=RL MKT, protection=1.101", overLimit},
        {C_V_MCX_DERIVATIVES, "type=RL MKT, protection=.", overLimit},
        {C_V_MCX_DERIVATIVES, "type=RL MKT, protection=1.0.", "Enter Valid Mkt Prot %"},
        {C_V_DGCX_DERIVATIVES, "validity=GTT", ""},
    });

    clock.setNow({{2024, 3, 5}, {10, 5}});
    // The difference is taken off the clock: 10:05 less five minutes makes the server time
    // 10:00:00. A time up to one minute earlier is still accepted, so 09:59:00 passes and 09:58:59
    // does not.
    iServerTimeDifference = 5 * 60'000;
    expectRefusals({
        {C_V_DGCX_DERIVATIVES, "validity=GTT, until=09:59:00", ""},
        {C_V_DGCX_DERIVATIVES, "validity=GTT, until=09:58:59",
         "GTT Time cannot be less than Current Server Time 10:00:00"},
    });
}

TEST_F(TicketCheckChain, OrderTypes)
{
    // This has to be on before the tickets open, for the last case of the table, which picks CB.
    NSECALLAUCTION2_ALLOWED = true;
    // Both texts describe modifications, with prices in the wire's units: 1000 stands for 10.00
    // and 900 for 9.00. The type the order already has decides whether another may be chosen.
    const char* regular = "request=2, price=1000";
    const char* stopLoss = "request=2, type=SL, price=1000, trigger=900";
    // The two DGCX limit orders with IOC show the order of the chain: a price of 0 is reported
    // first, and a usable price then brings up the refusal of the type.
    expectRefusals({
        {C_V_MCX_DERIVATIVES, "type=SL", "You cannot modify RL order type to SL order type for MCX FUTCOM market",
         regular},
        {C_V_ADX_CASH, "type=SL MKT", "You cannot modify RL order type to SL order type for ADX market", regular},
        {C_V_NSE_CASH, "type=SL, trigger=9", "", regular},
        {C_V_BSE_CASH, "type=RL", "You cannot modify SL order type to RL order type for BSE EQUITY market", stopLoss},
        {C_V_DGCX_DERIVATIVES, "validity=IOC, price=0", "Please enter Valid Price"},
        {C_V_DGCX_DERIVATIVES, "validity=IOC", "IOC with Limit Order is not allowed for DGCX"},
        {C_V_DGCX_DERIVATIVES, "validity=IOC, type=RL MKT", ""},
        {C_V_MCX_DERIVATIVES, "type=SL", "Auction is allowed only for RL Limit Order", "", "AUCTBI"},
        {C_V_MCX_DERIVATIVES, "", "Only sell orders allowed for Auction Buy In", "", "AUCBI"},
        {C_V_NSEL_DERIVATIVES, "side=SELL", "Only buy orders allowed for Auction Sell Out", "", "AUCSO"},
        {C_V_NSE_CASH, "product=MARGINPLUS", "MARGINPLUS is not allowed for Call Action Order", "series=SM"},
        {C_V_BSE_CASH, "", "Call Auction is allowed only for CA Order Type", "series=SM"},
        {C_V_NSE_CASH, "type=CB, validity=IOC", "Only Day Validity is allowed in Call Auction 2 Session"},
    });
    // The same BSE change from stop-loss to regular was refused in the table above, so this
    // setting may be turned on only after it.
    STOPLOSS_ENHANCEMENT_ALLOWED = true;
    expectRefusals({{C_V_BSE_CASH, "type=RL", "", stopLoss}});
}

TEST_F(TicketCheckChain, BseSessionsAndForeignParticipants)
{
    // The participant type alone changes nothing yet: a disclosed quantity of 50 out of 100 passes
    // until the instrument is flagged as well.
    user.sBSEPartType = "1";
    open(C_V_BSE_CASH, {}, "10");
    enter("qty=100, disclosed=50, validity=EOSTLM");
    // The session starts after the validity was chosen, so the chain must catch a choice that the
    // ticket offered earlier.
    startSpecialPreOpen();
    EXPECT_EQ(refusal(), "Selected Validity is not allowed in Special Pre Open Session");
    enter("validity=EOTODY");
    EXPECT_EQ(refusal(), "");

    startCallAuction();
    EXPECT_EQ(refusal(), "Selected validity is not allowed in Periodic Call Auction Session");
    // EOSESS satisfies the session's rule, which lets the chain go on to the foreign participant's
    // rules. Disclosing the full 100 then clears the first of these and uncovers the next.
    enter("validity=EOSESS");
    scrip().setFII(1);
    EXPECT_EQ(refusal(), "The disclosed quantity should be equal to quantity");
    enter("disclosed=100");
    EXPECT_EQ(refusal(), "Scrip is Blocked");
}

TEST_F(TicketCheckChain, SecondLeg)
{
    const char* ofStopLoss = "request=2, product=MARGINPLUS, type=SL, price=10500, trigger=9800";
    // The first number of the answer says which leg types may trade. In these cases 1 refuses SL
    // MKT, 3 refuses the limit type, and 2 and 0 refuse neither.
    const struct {
        int trading;
        const char* entries;
        const char* message;
        const char* order = "";
    } cases[]{
        {2, "legPrice=100, legTrigger=99", ""},
        {2, "legPrice=110.01, legTrigger=99", "Limit price out of range"},
        {2, "legPrice=0", "Limit price out of range"},
        {2, "legPrice=", "Please enter Second Leg Price"},
        {2, "legPrice=110, legTrigger=94.99", "TriggerPrice out of range"},
        {1, "legType=SL MKT", "Market Order not allowed for this scrip"},
        {3, "", "Limit Order not allowed for this scrip"},
        {3, "legType=SL MKT, legTrigger=95", ""},
        {0, "", ""},
        {2, "legType=RL", "Modification to RL not allowed for Margin Plus", ofStopLoss},
        {2, "legType=RL MKT", "", ofStopLoss},
        {2, "legType=SL", "Modification form RL to SL not allowed", "request=2, product=MARGINPLUS"},
        {2, "legType=SL", "Modification of RL MKT not allowed for Margin Plus",
         "request=2, product=MARGINPLUS, type=RL MKT"},
    };
    for (const auto& each : cases) {
        open(C_V_NSE_CASH, each.order, "10");
        // A modification brings its own quantity and product, and its product is locked, so
        // enter() would fail on it.
        if (context->isNewOrder())
            enter("qty=100, product=MARGINPLUS");
        // The limit price may lie from 100 to 110 and the trigger from 95 to 99, ends included.
        // The answer must come before the entries, because it brings the leg's boxes on show.
        answerRanges(QString::number(each.trading) + "|0|100.00|110.00|95.00|99.00");
        enter(each.entries);
        EXPECT_EQ(refusal(), each.message) << each.trading << ' ' << each.entries;
    }

    open(C_V_NSE_CASH, ofStopLoss);
    // An answer without ranges refuses even the order's own price of 105.00, so missing limits do
    // not count as no limits.
    answerRanges("2|0");
    EXPECT_EQ(refusal(), "Limit price out of range");

    // BSE keeps a stop-loss order a stop-loss order: the leg that is modified is judged, not the main type.
    open(C_V_BSE_CASH, ofStopLoss);
    answerRanges("2|0|100.00|110.00|95.00|99.00");
    EXPECT_EQ(refusal(), "");
    // NSE let the same change to RL MKT pass in the table above, so this refusal belongs to BSE.
    enter("legType=RL MKT");
    EXPECT_EQ(refusal(), "You cannot modify SL order type to RL order type for BSE EQUITY market");
}

} // namespace
