#include "bl/trading/alerts/AlertForm.h"
#include "bl/trading/alerts/AlertRequests.h"
#include "bl/trading/alerts/PendingAlertReader.h"
#include "bl/trading/alerts/ScannerCatalogue.h"
#include "bl/trading/alerts/Statistics.h"

#include <gtest/gtest.h>

namespace {

using Outcome = StatisticsReply::Outcome;
const StatisticsMarket nseShares{1, "1"};

QString record(const QString& figures)
{
    return "7=1001$31=ALPHA$32=EQ$33=0$34=0$35=XX$43=EQUITIES$399=100$" + figures + "|";
}

TEST(StatisticsReader, TheChangeIsExactAtTheShownDecimals)
{
    const auto change = [](Ranking ranking, int segment, const QString& figures) {
        const QString message = QString("64=158|1=%1|38=1|").arg(segment) + record(figures);
        return Statistics::read(message, ranking, {segment, "1"}).rows.value(0).change;
    };
    EXPECT_EQ(change(Ranking::Gainers, 1, "8=10010$92=10000$87=+"), "+0.10");
    EXPECT_EQ(change(Ranking::Losers, 1, "8=9995$92=10000$87=-"), "-0.05");
    EXPECT_EQ(change(Ranking::Gainers, 13, "8=6012510001$92=6012500999$87=+"), "+0.0010");
}

TEST(StatisticsReader, OneRecordThatMovedTheOtherWayDropsTheReply)
{
    const QString up = record("8=10010$92=10000$87=+$99=0.10");
    const QString down = record("8=9990$92=10000$87=-$99=0.10");

    const auto gainers = Statistics::read("1=1|38=1|" + up + up + "|" + down, Ranking::Gainers, nseShares);
    ASSERT_EQ(gainers.rows.size(), 2);
    EXPECT_EQ(gainers.rows[0].LTP, "100.10");
    EXPECT_EQ(gainers.rows[0].perChange, "+ 0.10 %");

    for (const Ranking ranking : {Ranking::Gainers, Ranking::Losers}) {
        const auto mixed = Statistics::read("1=1|38=1|" + up + down, ranking, nseShares);
        EXPECT_TRUE(mixed.rows.isEmpty());
        EXPECT_EQ(mixed.namesPicks, ranking == Ranking::Gainers);
    }
    EXPECT_EQ(Statistics::read("1=3|38=1|" + up, Ranking::Gainers, nseShares).outcome, Outcome::Ignored);
    EXPECT_EQ(Statistics::read("1=1|38=2|" + up, Ranking::Gainers, nseShares).outcome, Outcome::Ignored);
    EXPECT_EQ(Statistics::read(u"1=1|38=1|", Ranking::Losers, nseShares).outcome, Outcome::NoData);
}

TEST(StatisticsReader, TheMostActiveAreMatchedByKindAlone)
{
    const QString message = "95=2|1=13|" + record("8=601250000.9$79=500$91=12.3456") + record("91=12");
    const auto rows = Statistics::read(message, Ranking::Value, nseShares).rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].LTP, "60.1250");
    EXPECT_EQ(rows[0].traded, "12.34");
    EXPECT_EQ(rows[1].traded, "12.00");
    EXPECT_EQ(Statistics::read(message, Ranking::Volume, nseShares).outcome, Outcome::Ignored);
}

AlertForm priceAlert(const QString& value, const QString& locator = "100")
{
    const ScripPtr alpha = Scrip::createScripFromDetails(1, 1001, "ALPHA", "EQ", "", "", "", "EQUITIES", locator);
    return {alpha, "0", "0", "24", value, "note", true};
}

TEST(AlertFormRules, AValueIsCheckedAgainstTheInstrumentsDecimals)
{
    const QString minus = "Improper position of '-' sign";
    const QString decimals = "Use Value can have max %1 decimals";
    const QList<std::array<QString, 3>> cases{
        {"-5", "100", ""},
        {"1.2345", "10000000", ""},
        {"", "100", "Kindly enter Use Value"},
        {"-", "100", "Kindly enter Use Value"},
        {"1-2", "100", minus},
        {".5", "100", minus},
        {"1.255", "100", decimals.arg(2)},
        {"1.2.", "100", decimals.arg(2)},
        {"1.2.3", "10000000", decimals.arg(4)},
        {"1.5", "1", decimals.arg(0)},
    };
    for (const auto& [value, locator, refusal] : cases)
        EXPECT_EQ(priceAlert(value, locator).refusal({}), refusal) << value.toStdString();

    AlertForm percentage = priceAlert("1.255", "10000");
    percentage.parameter1 = "8";
    EXPECT_EQ(percentage.refusal({}), decimals.arg(2));
}

TEST(AlertFormRules, TheChecksStopAtTheFirstFault)
{
    const auto pending = readPendingAlerts("1$$$$$$x$$0$0$24$100$9$1$$10:00$$$1001$7$$$$$EQUITIES$ALPHA$EQ$0$0$XX|");
    AlertForm form = priceAlert("0100.0");
    form.remarks.clear();
    form.byPopUp = false;
    EXPECT_EQ(form.refusal(pending), "Alert condition already exists");
    form.scrip->setTokenNo(1002);
    EXPECT_EQ(form.refusal(pending), "Kindly enter Remarks");
    form.remarks = "note";
    EXPECT_EQ(form.refusal(pending), "Kindly select atleast one mode of Alert");
    form.bySms = form.byEmail = true;
    EXPECT_EQ(form.refusal(pending), "");
    EXPECT_EQ(form.request().modes, "24");
    EXPECT_EQ(form.request().value, "0100.0");
    form.scrip = nullptr;
    EXPECT_EQ(form.refusal(pending), "Kindly select Scrip on which alert is to be set");
}

TEST(AlertReplies, OnlyWhatABarClosesIsRead)
{
    EXPECT_EQ(AlertRequests::readOperators("<|~|="), (PickList{{"3", "<"}, {"null", "~"}}));

    const QString entry = "note$10:00$11:00$Volume > 5$8$500001$ALPHA$A$0$0$XX$EQUITIES$1";
    const auto log = AlertRequests::readLog("too$short|" + entry + "|" + entry);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].Scrip->getMarketSegmentId(), 3);
    EXPECT_EQ(log[0].TriggerTime, "11:00");
    EXPECT_EQ(log[0].Validity, "GTC");
}

TEST(ScannerRules, TheStartBodyWalksTheFirstTableOfEachList)
{
    const auto catalogue = ScannerCatalogue::read(
        "On=true|83=7|M=10^^T=Up$-130=1#-133=1#-134=2#-135=1#-136=0.5||-130=2#-135=0,,T=Bare,T=Down$-133=0#-130=3,"
        "T=More$-130=4");
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->isRunning);
    EXPECT_EQ(catalogue->profileId, "7");
    EXPECT_EQ(catalogue->modes, 10);
    EXPECT_TRUE(catalogue->lists[1].isEmpty());
    EXPECT_EQ(catalogue->lists[3].size(), 2);
    EXPECT_EQ(catalogue->startBody("7", 10), "83=7|Modes Allowed=10|CONDITION=1#2$0.5,3#0,");
    EXPECT_FALSE(ScannerCatalogue::read("On=true^^,,"));
}

TEST(ScannerRules, TheLastFaultyPercentageIsNamed)
{
    const QList<std::pair<QString, QString>> cases{
        {"-130=1#-135=0", "Select Atleast one Condition to Start the Event Scanner"},
        {"-130=1#-133=1#-136=0|-130=3063#-133=1#-135=0", ""},
        {"-130=1#-133=1|-130=3063#-133=1", "Volume percentage can not be 0"},
        {"-130=3063#-133=1|-130=1#-133=1|-130=2#-133=0", "Percentage field can not be Blank"},
        {"-130=3064#-133=1#-136=0", "LTQ percentage can not be 0"},
    };
    for (const auto& [conditions, refusal] : cases)
        EXPECT_EQ(ScannerCatalogue::read("^^T=Up$" + conditions).value().refusal(), refusal);
}

TEST(ScannerRules, TextsOfPercentagesAndModes)
{
    const QList<std::pair<QString, QString>> edits{{"05", "5"}, {"0", "0"},      {"0.5", "0.5"},
                                                   {".5", ""},  {"1234", "123"}, {"1234.5", "123.5"}};
    for (const auto& [edited, kept] : edits)
        EXPECT_EQ(ScannerTexts::normalisedPercentage(edited), kept);
    EXPECT_EQ(ScannerTexts::runningModes(10), "e-mail Message Box");
    EXPECT_EQ(ScannerTexts::runningModes(14), "Message Box e-mail SMS");
    EXPECT_EQ(ScannerTexts::runningModes(9), "");
}

} // namespace
