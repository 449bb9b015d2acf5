#include "common/AllowedLists.h"
#include "common/Instruments.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Texts.h"

#include <gtest/gtest.h>

using namespace Constants;
using namespace Utilities;

namespace {

/// Backwards, so that no result can owe its order to the list's.
QList<int> everyMappedId()
{
    QList<int> ids;
    for (int segment = C_V_BSECDX_SPOT; segment > 0; --segment)
        ids.append(getMappedMarketSegmentId(segment));
    return ids;
}

void switchEverythingOn()
{
    C_S_MCX_AUCTION = C_S_ON;
    C_S_NSEL_AUCTION = C_S_ON;
    C_S_NSX_CDS = C_S_ON;
    bOPTCURAllowed = true;
    bFUTINTAllowed = true;
    INTEGRATED_MANAGER_B2 = true;
    MCXSX_FUTINT_ACTIVE = true;
    MCXSX_OPTCUR_ACTIVE = true;
}

QString allowedList(const QList<int>& ids)
{
    return getAllowedExchInst(true, true, true, true, ids);
}

QString described(const PickList& items)
{
    QStringList texts;
    for (const PickItem& item : items)
        texts.append(item.data + '=' + item.label);
    return texts.join(' ');
}

} // namespace

TEST(AllowedLists, FullEntitlementListsEveryExchangeInFixedOrder)
{
    switchEverythingOn();
    EXPECT_EQ(allowedList(everyMappedId()),
              "NSE:EQUITIES$FUTIDX$FUTIVX$FUTSTK$OPTIDX$OPTSTK|BSE:EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|"
              "MCX:FUTCOM$SPOT$AUCBI$AUCSO$AUCTBI$AUCTSO|NCDEX:FUTCOM$SPOT|NSEL:SPTCOM$COM$AUCBI$AUCSO$AUCTBI$AUCTSO|"
              "MCXSX:FUTCUR$FUTIRF$CUR$OPTCUR$FUTINT$EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK|NMCE:FUTCOM|"
              "NSECDS:FUTCUR$FUTIRD$FUTIRT$FUTIRC$OPTCUR$INDEX$UNDCUR$UNDIRD$UNDIRT|"
              "BFX:FUTCOM$OPTCOM$SPOT$FUTCUR$OPTCUR$FUTIDX$OPTIDX|DGCX:FUTCOM$FUTCUR$OPTCOM$OPTCUR$FUTIDX$SPOT|"
              "ADX:EQUITIES|DFM:EQUITIES|NSE-OTS:EQUITIES|BA:FUTCOM$FUTCUR$COMCFD$CURCFD$COM|"
              "BSECDS:FUTCUR$FUTIRD$FUTIRT$OPTCUR$CUR");
    EXPECT_EQ(allowedList({}), "");
    EXPECT_EQ(described(getExchangeForTopGainers(everyMappedId())),
              "1=NSE 3=BSE 5=MCX 7=NCDEX 9=NSEL 11=MCXSX 13=NSECDS 18=NMCE 25=BFX 21=DGCX 31=DFM 32=ADX 27=BA "
              "38=BSECDS");
}

TEST(AllowedLists, OnlyEntitledSegmentsAreListed)
{
    EXPECT_EQ(allowedList({1}), "NSE:EQUITIES");
    EXPECT_EQ(allowedList({4}), "BSE:EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK");
    EXPECT_EQ(allowedList({512}), "MCXSX:EQUITIES");
    EXPECT_EQ(allowedList({1025}), "MCXSX:FUTCUR$FUTIRF$CUR");
    EXPECT_EQ(allowedList({1, 2048, 524288}), "NSE:EQUITIES|DFM:EQUITIES");
    EXPECT_EQ(allowedList({32, 128, 257, 2049, 65537, 262145, 2097153, 268435457, 3}), "");

    EXPECT_EQ(described(getExchangeForTopGainers({4, 4096, 1048576})), "3=BSE 11=MCXSX 32=ADX");
    EXPECT_EQ(described(getExchangeForTopGainers({1025, 536870912})), "");
}

TEST(AllowedLists, CategoriesNarrowEveryExchangeButMcxsx)
{
    EXPECT_EQ(getAllowedExchInst(false, false, false, false, everyMappedId()),
              "MCXSX:FUTCUR$FUTIRF$CUR$EQUITIES$FUTIDX$FUTSTK$OPTIDX$OPTSTK");
    EXPECT_EQ(getAllowedExchInst(true, false, true, true, {2, 8, 4}), "BSE:EQUITIES");
    EXPECT_EQ(getAllowedExchInst(false, true, true, true, {8, 4}), "BSE:FUTIDX$FUTSTK$OPTIDX$OPTSTK");
    EXPECT_EQ(getAllowedExchInst(true, true, true, false, {262144, 268435456}), "BFX:FUTCOM$OPTCOM$SPOT$FUTIDX$OPTIDX");
}

TEST(AllowedLists, EachListReadsOnlyItsOwnSwitches)
{
    C_S_MCX_AUCTION = "on";
    C_S_NSEL_AUCTION = "ON";
    bOPTCURAllowed = true;
    MCXSX_FUTINT_ACTIVE = true;
    EXPECT_EQ(allowedList({16, 256, 1024}),
              "MCX:FUTCOM$SPOT|NSEL:SPTCOM$COM$AUCBI$AUCSO$AUCTBI$AUCTSO|MCXSX:FUTCUR$FUTIRF$CUR$OPTCUR");
    EXPECT_EQ(described(GetExchangeInstruments("9", {256})), "8=SPTCOM");
    EXPECT_EQ(described(GetExchangeInstruments("11", {1024})), "9=FUTCUR 11=FUTINT");
}

TEST(AllowedLists, StatisticsInstrumentsFollowTheEntitlement)
{
    switchEverythingOn();
    EXPECT_EQ(described(GetExchangeInstruments("1", {2, 8})), "1=FUTURES 3=OPTIONS");
    EXPECT_EQ(described(GetExchangeInstruments("3", {2, 8})), "0=EQUITIES");
    EXPECT_EQ(described(GetExchangeInstruments("5", {})), "5=FUTCOM 13=AUCBI 14=AUCSO 15=AUCTBI 16=AUCTSO");
    EXPECT_EQ(described(GetExchangeInstruments("11", {4096, 512, 1024})),
              "9=FUTCUR 11=FUTINT 12=OPTCUR 0=EQUITIES 1=FUTURES 3=OPTIONS");
    EXPECT_EQ(described(GetExchangeInstruments("11", {1025})), "");
    EXPECT_EQ(described(GetExchangeInstruments("21", {})), "5=FUTURES 23=OPTIONS");
    EXPECT_EQ(described(GetExchangeInstruments("38", {268435456})), "9=FUTURES 12=OPTIONS");
    EXPECT_EQ(described(GetExchangeInstruments("01", {1})), "");
}

TEST(AllowedLists, EveryChoiceOfferedLeadsToASegmentOfItsExchange)
{
    switchEverythingOn();
    const auto exchanges = readAllowedExchInst(allowedList(everyMappedId()));
    ASSERT_EQ(exchanges.size(), 15);
    for (const auto& [exchange, instruments] : exchanges) {
        for (const QString& instrument : instruments) {
            const int segment = getMarketSegmentID(exchange, instrument);
            EXPECT_TRUE(getExchangeName(segment) == exchange || segment == C_V_GBOT_SPOT) << exchange << instrument;
        }
    }
    for (const PickItem& exchange : getExchangeForTopGainers(everyMappedId())) {
        const PickList instruments = GetExchangeInstruments(exchange.data, everyMappedId());
        EXPECT_FALSE(instruments.isEmpty()) << exchange.label;
        for (const PickItem& instrument : instruments) {
            const auto market = getMarketIDMarketType(exchange.data.toInt(), instrument.label);
            ASSERT_TRUE(market) << exchange.label << instrument.label;
            EXPECT_EQ(getExchangeName(market->MarketSegId), exchange.label);
        }
    }
}

TEST(AllowedLists, ReadingSkipsEmptyPieces)
{
    const QList<AllowedExchange> expected{{"MCX", {"FUTCOM", "SPOT"}}, {"NSE", {}}};
    EXPECT_EQ(readAllowedExchInst("MCX:FUTCOM$SPOT$||NSE|"), expected);
    EXPECT_TRUE(readAllowedExchInst("").isEmpty());
}
