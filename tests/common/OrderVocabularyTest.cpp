/*
 * Pins the translation between the numeric or short codes of orders and the texts shown for them.
 * Where a reverse lookup exists, the same table is usually run back through it, so a changed text
 * must change on both sides. Some answers also depend on global settings: the switch for the
 * second call auction and the server version are assigned just before the calls that read them.
 */
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"

#include <gtest/gtest.h>

using namespace Constants;
using namespace Utilities;

TEST(OrderVocabulary, SidesStatusesAndResponsesHaveTexts)
{
    EXPECT_EQ(getOrderSideText(1), "BUY");
    EXPECT_EQ(getOrderSideText(2), "SELL");
    EXPECT_EQ(getOrderSideText(0), "");

    EXPECT_EQ(getOrderStatus(5), "PENDING");
    EXPECT_EQ(getOrderStatus(6), "CANCELLED");
    EXPECT_EQ(getOrderStatus(7), "EXECUTED");
    // Codes 0 and 23 lie just outside the known range, so 1 to 22 must each have a text.
    for (int status = 0; status <= 23; ++status)
        EXPECT_EQ(getOrderStatus(status).isEmpty(), status == 0 || status == 23) << status;

    // The position in the list is the response type; the empty first and last entries stand for
    // types 0 and 7, which have no text.
    const QStringList responses{"",         "Confirmed", "Modify Confirmed", "Cancelled",
                                "Rejected", "Rejected",  "Rejected",         ""};
    for (int type = 0; type < responses.size(); ++type)
        EXPECT_EQ(getOrderResponseType(type), responses[type]);
}

TEST(OrderVocabulary, OrderTypesReadBackAndAuctionsShowAsRegular)
{
    const QList<std::pair<int, QString>> types{{1, "RL"}, {2, "RL MKT"}, {3, "SL"}, {4, "SL MKT"}, {11, "CA"}};
    for (const auto& [type, text] : types) {
        EXPECT_EQ(getOrderTypeText(type, C_V_NSE_CASH), text);
        EXPECT_EQ(getOrderType(text), type);
    }
    // Type 11 reads "CA" on NSE cash above but "RL" here, so the segment takes part in the choice.
    for (const int auction : {8, 9, 10, 11})
        EXPECT_EQ(getOrderTypeText(auction, C_V_MCX_DERIVATIVES), "RL");
    EXPECT_EQ(getOrderTypeText(5, C_V_NSE_CASH), "");
    // The lookup respects case, and an unknown text gives 0.
    EXPECT_EQ(getOrderType("rl"), 0);
}

TEST(OrderVocabulary, SecondCallAuctionNeedsItsSwitch)
{
    // These checks need the switch still off, so they must stay ahead of the assignment below.
    EXPECT_EQ(getOrderTypeText(12, C_V_NSE_CASH), "");
    EXPECT_EQ(getOrderTypeText(12, C_V_MSX_CASH), "RL");
    EXPECT_EQ(getOrderType("CB"), 0);

    NSECALLAUCTION2_ALLOWED = true;
    EXPECT_EQ(getOrderTypeText(12, C_V_NSE_CASH), "CB");
    EXPECT_EQ(getOrderTypeText(12, C_V_MSX_CASH), "RL");
    EXPECT_EQ(getOrderType("CB"), 12);
}

TEST(OrderVocabulary, BseCashHasValiditiesOfItsOwn)
{
    // A validity is its list position plus one. QStringList::value() returns an empty string for
    // an index out of range, so 0 and 11 expect no name, and for BSE cash neither does anything
    // above 4.
    const QStringList general{"DAY", "GTD", "GTC", "IOC", "EOS", "Fill or Kill", "GTT", "FAK", "GTM", "GTW"};
    const QStringList bseCash{"EOSESS", "EOTODY", "EOSTLM", "IOC"};
    for (int validity = 0; validity <= 11; ++validity) {
        EXPECT_EQ(GetValidityName(validity), general.value(validity - 1));
        EXPECT_EQ(GetValidityName(validity, C_V_BSE_CASH), bseCash.value(validity - 1));
    }
    // The way back takes no segment. "IOC" occurs in both lists but is 4 in each, so the number
    // stays unambiguous.
    for (const QStringList& names : {general, bseCash}) {
        for (const QString& name : names)
            EXPECT_EQ(GetValidityValue(name), names.indexOf(name) + 1) << name;
    }
    EXPECT_EQ(GetValidityValue("FOK"), 6);
    EXPECT_EQ(GetValidityValue(""), -1);
}

TEST(OrderVocabulary, FillTypesComeFromTicketIdsAndGoToWireValues)
{
    // The id chosen differs from the wire value in places: "11" becomes "AON" and then "1", "12"
    // becomes "AT BEST" and then "2". The flag picks the wording, yet "FOK" and "Fill or Kill"
    // both return to "6".
    const struct {
        const char* choice;
        bool longForm;
        const char* text;
        const char* wire;
    } rows[] = {
        {"11", false, "AON", "1"},        {"12", true, "AT BEST", "2"}, {"6", false, "FOK", "6"},
        {"6", true, "Fill or Kill", "6"}, {"8", true, "FAK", "8"},      {"1", false, "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(getFillTypeTextFromValue(row.choice, row.longForm), row.text);
        EXPECT_EQ(getFillTypeValueFromText(row.text), row.wire);
    }
}

TEST(OrderVocabulary, ProductNamesDependOnSegmentAndServerVersion)
{
    const struct {
        const char* wire;
        int segment;
        const char* version;
        const char* text;
    } rows[] = {
        {"M", 1, "10.0.0.2", "MARGIN"},      {"M", 9, "10.0.0.2", "MARGIN"},        {"M", 2, "10.0.0.2", "INTRADAY"},
        {"M", 2, "9.1.0.5", "MARGIN"},       {"M", 2, "9.1.0.5+", "INTRADAY"},      {"M", 33, "9.1.0.5", "OFS"},
        {"D", 15, "10.0.0.2", "DELIVERY"},   {"D", 33, "10.0.0.2", "CARRYFORWARD"}, {"D", 2, "9.1.0.5", "DELIVERY"},
        {"AM", 2, "10.0.0.2", "AMO MARGIN"}, {"AD", 2, "10.0.0.2", "AMO DELIVERY"}, {"MF", 1, "10.0.0.2", "MTF"},
        {"MP", 2, "10.0.0.2", "MARGINPLUS"}, {"PT", 1, "10.0.0.2", "PTST"},
    };
    for (const auto& row : rows) {
        // Has to be set before the lookup, which takes the version from this global and not from
        // an argument.
        strManagerVersion = row.version;
        EXPECT_EQ(getProductTypeText(row.wire, row.segment), row.text) << row.segment << " on " << row.version;
        EXPECT_EQ(getShortProductTypeValue(row.text), row.wire);
    }
    EXPECT_EQ(getShortProductTypeValue("AMO INTRADAY"), "AM");
    EXPECT_EQ(getShortProductTypeValue("AMO CARRYFORWARD"), "AD");
    EXPECT_EQ(getProductTypeText("X", 1), "");
    EXPECT_EQ(getShortProductTypeValue("M"), "");
}

TEST(OrderVocabulary, AllowedProductsComeFromTheSegmentsFirstEntry)
{
    // For segment 1 the bare "1" is passed over, "11:" must not match by its first digit, and the
    // fourth entry wins over the later "1:PTST=d". Each product ends at its first "=", so
    // "MARGIN=a=b" gives MARGIN.
    const QStringList entries{"", "1", "11:INTRADAY=a", "1:MARGIN=a=b$DELIVERY=c$MTF", "1:PTST=d"};
    EXPECT_EQ(getAllowedProductType(entries, 1), "MARGIN$DELIVERY$MTF");
    EXPECT_EQ(getAllowedProductType(entries, 2), "");
    EXPECT_EQ(getAllowedProductType(QStringList(), 1), "");
    // A missing segment or list gives "-1", unlike a list without a matching entry, which gives an
    // empty text.
    EXPECT_EQ(getAllowedProductType(entries), "-1");
    EXPECT_EQ(getAllowedProductType(std::nullopt, 1), "-1");
}

TEST(OrderVocabulary, LoginSourceIsTheFirstCharacterWithItsCase)
{
    EXPECT_EQ(getUserRemarks("AI"), "ADMIN");
    EXPECT_EQ(getUserRemarks("P"), "BO Engine");
    EXPECT_EQ(getUserRemarks("p"), "API Mobile");
    EXPECT_EQ(getUserRemarks("L"), "TESSAN");
    EXPECT_EQ(getUserRemarks("a"), "");
    EXPECT_EQ(getUserRemarks(""), "");
}
