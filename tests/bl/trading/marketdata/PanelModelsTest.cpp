/*
 * Runs the models behind the index ticker, index selection, best-five depth and chart panels
 * against a scripted broker and a clock moved by hand. Feed messages enter through deliver() and
 * pass to the model under test, whose public fields are then compared with the text a user would
 * see. Chart data takes another route, over web requests that can be answered, withheld or
 * spoiled. The last test applies quotes to a list of bars without a session.
 */
#include "bl/trading/marketdata/BestFiveBL.h"
#include "bl/trading/marketdata/BestFiveGroupGCB.h"
#include "bl/trading/marketdata/ChartsGCB.h"
#include "bl/trading/marketdata/IndexSelection.h"
#include "bl/trading/marketdata/IndexTickerObjGCB.h"
#include "bl/trading/marketdata/LiveBars.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "standin/Codecs.h"
#include "support/SessionFixture.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

ScripPtr scripOf(int segment, int token, const QString& symbol = u"ALPHA"_s)
{
    ScripPtr scrip = Scrip::createScripFromDetails(segment, token, symbol, u"EQ"_s, {}, {}, {}, u"EQUITIES"_s);
    // The builder has already set a mapped id of its own, which this replaces with the one from
    // standin::mappedId.
    scrip->setMapMarketSegmentId(standin::mappedId(segment));
    return scrip;
}

MWRObjectPtr rowOf(int segment, int token, const QString& symbol)
{
    return std::make_shared<MWRObject>(scripOf(segment, token, symbol), false);
}

using IndexTicker = SessionFixture;

TEST_F(IndexTicker, ShowsItsOwnRecordWithItsDecimals)
{
    struct Case {
        bool touchline;
        QString mappedSegment;
        QString token;
        QString message;
        QString shown;
        int arrow;
    };
    // In the 222 messages the change is 27 minus 41, so 345 and 357 give 3.45 and -0.12. They are
    // matched by token alone, which is why 1=9 does no harm. Mapped segment 128 and token 26017
    // show four decimals there. In touchline mode field 399 sets the decimals, the change is 8
    // minus 76, and 222 messages are ignored.
    const QList<Case> cases{
        {false, "1", "5", "64=222|7=5|1=9|27=345|41=357|", "3.45 ( -0.12 )", -1},
        {false, "1", "5", "64=222|7=5|27=345|41=0|", "3.45 ( 0.00 )", 0},
        {false, "1", "5", "64=222|7=6|27=1|41=1|#7=5|27=345|41=300|#7=8|27=9|41=9|", "3.45 ( +0.45 )", 1},
        {false, "1", "5", "64=222|7=6|27=1|41=1|", "-", 0},
        {false, "128", "5001", "64=222|7=5001|27=150|41=200|", "0.0150 ( -0.0050 )", -1},
        {false, "1", "26017", "64=222|7=26017|27=456|41=456|", "0.0456 ( 0.0000 )", 0},
        {true, "1", "26017", "64=209|1=1|7=26017|399=100|8=456|76=0|", "4.56 ( +4.56 )", 1},
        {true, "8", "5", "64=209|1=3|7=5|399=10000|8=456|76=400|#1=1|7=5|8=9|76=9|", "0.0456 ( +0.0056 )", 1},
        {true, "1", "5", "64=222|1=1|7=5|27=345|41=357|", "-", 0},
    };
    user().iLoginMode = VAL_MODE_STREAMING;
    for (const Case& test : cases) {
        // The mode is set before the ticker is built and started, and each case has its own
        // ticker, so nothing shown earlier carries over.
        C_V_INDEXSUBSCRIPTION_MODE = test.touchline ? 1 : 0;
        IndexTickerObjGCB ticker(session, {.MarketSegmentId = test.mappedSegment, .Token = test.token});
        ticker.start();
        deliver(test.message);
        EXPECT_EQ(ticker.oIndexInfo().strIndexDataString(), test.shown) << test.message.toStdString();
        EXPECT_EQ(ticker.oIndexInfo().iIndexExchArrow, test.arrow) << test.message.toStdString();
    }
}

TEST_F(IndexTicker, ColourFollowsTheLastMoveAndTheArrowTheClose)
{
    IndexInfoObject info;
    // All the values lie below the close of 357, so the arrow stays at -1. The colour compares
    // each value with the one before, and the first counts as a rise.
    for (const auto& [value, color] : {std::pair{345, 1}, {345, 0}, {340, -1}, {341, 1}}) {
        ASSERT_TRUE(info.update(value, 357, 2));
        EXPECT_EQ(info.iIndexExchColor, color) << value;
        EXPECT_EQ(info.iIndexExchArrow, -1);
    }
}

TEST(IndexChoice, ListsSavedThenOfferedAndKeepsToTheLimit)
{
    const IndexObject saved{.MarketSegmentId = "8", .Token = "2", .Description = "SAVED", .Selected = 1};
    // Of the four offered entries, 8,2 is already listed as saved and "1" has no token, which
    // leaves three rows. The entry 16,3 is accepted without its other parts and gets its exchange
    // name from the segment.
    IndexSelection selection({saved}, u"1,1,A,FIRST,1#8,2,B,SECOND,0#1#16,3"_s, 2);
    ASSERT_EQ(selection.rowCount(), 3);
    EXPECT_EQ(selection.at(0), saved);
    EXPECT_EQ(selection.at(2), (IndexObject{.MarketSegmentId = "16", .Token = "3", .ExchangeName = "MCX"}));
    // Only the saved index is chosen at this point, and reordering does not start with a single
    // one.
    EXPECT_FALSE(selection.toggleReordering());

    selection.toggle(2);
    // Two are already chosen, which is the limit, so this toggle has no effect.
    selection.toggle(1);
    EXPECT_EQ(selection.at(1).Selected, 0);

    ASSERT_TRUE(selection.toggleReordering());
    // While reordering, the list holds the chosen indices only. Leaving that mode puts the others
    // back behind them, hence the order 3, 2, 1.
    ASSERT_EQ(selection.rowCount(), 2);
    selection.move(1, 0);
    ASSERT_TRUE(selection.toggleReordering());
    ASSERT_EQ(selection.rowCount(), 3);
    EXPECT_EQ(selection.at(0).Token + selection.at(1).Token + selection.at(2).Token, "321");

    selection.toggle(0);
    EXPECT_EQ(selection.chosen(), QList{saved});
    // A saved index that is no longer offered is not listed.
    EXPECT_EQ(IndexSelection({saved}, {}, 2).rowCount(), 0);
}

class BestFive : public SessionFixture {
protected:
    // With the replies to these requests withheld, the panel changes only through deliver() and
    // the clock.
    BestFive() { broker.every(127).withhold(); }

    BestFiveGroupGCB depth{session};
    MWRObjectPtr alpha = rowOf(1, 1001, u"ALPHA"_s);
    MWRObjectPtr bravo = rowOf(1, 1002, u"BRAVO"_s);
};

TEST_F(BestFive, RequestEndsWithoutABar)
{
    EXPECT_TRUE(BestFiveBL::createBest5Request(user(), {3, 77}, VAL_STOP_BROADCAST)
                    .endsWith("|1=3|7=77|230=2|4=TOKEN|^^|-100=PROFILE|-105=FEED"));
}

TEST_F(BestFive, ReadsLevelsAndStatisticsFromTheMatchingRecordAlone)
{
    depth.selectedMWObj(bravo, false);
    // The records for 1001 and 1003 carry levels of their own, which would show up in the result
    // if the reader ran past its record.
    deliver(
        u"64=128|1=1|7=1001|8=1|11=1|12=9$14=9|11=2|12=9$14=9|#1=1|7=1002|8=10150|76=10155|9=7|81=30|82=40|54=-0.05|"
        "73=2024-03-05 090703|74=0|93=20000|88=5|11=2|12=3$14=10160|12=4$14=-1|11=1|12=1$14=10140|#1=1|7=1003|11=1|"
        "12=8$14=8|"_s);

    const B5Object& shown = depth.b5Data();
    const auto text = [](const B5Object::Level& level) { return u"%1@%2"_s.arg(level.quantity).arg(level.price); };
    EXPECT_EQ((QStringList{text(shown.buy[0]), text(shown.buy[1]), text(shown.sell[0]), text(shown.sell[1])}),
              (QStringList{"1@101.40", "0@0.00", "3@101.60", "4@0.00"}));
    EXPECT_EQ((QStringList{shown.sLTP, shown.sNetChg, shown.sPerChange, shown.sLTT, shown.sLUT, shown.sLifeTimeHigh,
                           shown.sLifeTimeLow, shown.sDPR, shown.sOpenInterest}),
              (QStringList{"101.50", "-0.05", "-0.05", "09:07:03", "-", "200.00", "-", "-", ""}));
    EXPECT_EQ((QList{shown.iLTQ, shown.iTBQ, shown.iTSQ}), (QList<qint64>{7, 30, 40}));

    // A last price of 0 gives no net change, even though a close is present. Segment 13 has four
    // decimals and does show its open interest.
    const B5Object currency = BestFiveBL::readRecord(u"8=0|76=601250000|88=5|", *scripOf(13, 1));
    EXPECT_EQ((QStringList{currency.sLTP, currency.sNetChg, currency.sOpenInterest}),
              (QStringList{"0.0000", "0.00", "5"}));
}

TEST_F(BestFive, NameAndPricesAreAlwaysOneRows)
{
    const auto shown = [this] { return QString(depth.scripDesc().left(5) + depth.b5Data().sLTP); };
    depth.selectedMWObj(alpha, false);
    deliver(u"64=128|1=1|7=1001|8=100|"_s);
    depth.selectedMWObj(bravo, false);
    // The panel stays on the old row until the first record of the new one arrives, so a name
    // never stands beside another row's price.
    EXPECT_EQ(shown(), "ALPHA1.00");
    deliver(u"64=128|1=1|7=1002|8=200|"_s);
    EXPECT_EQ(shown(), "BRAVO2.00");
    depth.selectedMWObj(alpha, false);
    // Going back needs no new message, because the last quote of that row is still known.
    EXPECT_EQ(shown(), "ALPHA1.00");

    // A row without a scrip clears the panel at once, and a start request for it must not leave
    // the panel busy.
    depth.selectedMWObj(std::make_shared<MWRObject>(), false);
    depth.sendBestFiveStartReq();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(depth.bBusy);
}

TEST_F(BestFive, SecondStartDoesNotPutOffNoData)
{
    depth.selectedMWObj(alpha, false);
    clock.advance(6s);
    depth.selectedMWObj(bravo, false);
    EXPECT_TRUE(depth.bBusy && !depth.isRefreshVisible && !depth.bIsNoData);
    // This makes ten seconds since the first start but only four since the second. If the second
    // start began the wait anew, the panel would still be busy.
    clock.advance(4s);
    EXPECT_TRUE(!depth.bBusy && depth.isRefreshVisible && depth.bIsNoData);

    depth.onRefresh();
    deliver(u"64=128|1=1|7=1002|8=200|"_s);
    // The record that came after the refresh ends the wait, so letting the full time pass no
    // longer reports missing data.
    clock.advance(10s);
    EXPECT_FALSE(depth.bIsNoData);
}

constexpr auto chartPage = standin::ChartDesk::page;
// The prices run open, high, low, close. The line ending is part of the bar, and the spoiled
// answers below make use of that.
const QString minute = u"05/03/2024 09:00:00|05/03/2024 09:01:00|100|130|90|120|5\r\n"_s;

class ChartData : public SessionFixture {
protected:
    void load(int segment, int token)
    {
        chart.setChartScrip(scripOf(segment, token));
        // A load ends by clearing isBusy whether it worked or not, so the callers check the
        // outcome themselves.
        ASSERT_TRUE(eventually([this] { return !chart.isBusy; }));
    }

    ChartsGCB chart{session, ChartsGCB::Subject::Index};
};

TEST_F(ChartData, AsksForBothPeriodsAndTheMcxIndexOnTheSpotSegment)
{
    load(5, 323);
    // Segment 5 with token 323 goes out as segment 32. The bar interval is sent for minutes only,
    // and TypeOfData changes from 1 to 2 for days.
    EXPECT_EQ(broker.last(chartPage).target, "/ChartServer/Charts.aspx?MarketSegment=32&Token=323&BarInterval=60"
                                             "&LastUpdateTime=0&IntradayHistoric=0&TypeOfData=1&product=3&complevel=5");
    EXPECT_EQ(chart.chartData().size(), standin::ChartDesk::minutes);
    EXPECT_TRUE(chart.isRefreshVisible);

    chart.SwitchChartPeriod();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.last(chartPage).target, "/ChartServer/Charts.aspx?MarketSegment=32&Token=323&LastUpdateTime=0"
                                             "&ChartType=0&Records=-1&TypeOfData=2&product=3&complevel=5");
    const ChartBars days = chart.chartData();
    ASSERT_EQ(days.size(), standin::ChartDesk::days);
    // The stand-in opens each day at the close before, which holds only if every value was unpacked rightly.
    for (int day = 1; day < days.size(); ++day)
        ASSERT_EQ(days[day].open, days[day - 1].close) << day;

    // Refreshing applies to the minute chart. On the daily chart the call starts no load, and the
    // button is hidden.
    chart.Refresh();
    EXPECT_FALSE(chart.isBusy || chart.isRefreshVisible);
    EXPECT_EQ(ChartServer::endpoint(u"https://host:81"_s), "https://host:81/ChartServer/Charts.aspx");
}

TEST_F(ChartData, EveryBadAnswerEndsTheLoadWithItsMessage)
{
    const auto body = [](const QString& text) { return standin::deflated(text.toUtf8()); };
    const QString noData = u"Data not available."_s;
    const QString head = u"1|1001\r\n"_s;
    // Only an HTTP error blames the server. An answer that cannot be unpacked, has fewer than two
    // complete bars, or holds a zero open or an impossible date such as 31/02 counts as no data.
    // One for token 1002 when 1001 was asked is dropped without a message.
    const QList<std::tuple<int, QByteArray, QString>> cases{
        {500, {}, "Chart Server not found."},
        {200, {}, noData},
        {200, "not deflated", noData},
        {200, body("undefined"), noData},
        {200, body(head + minute), noData},
        {200, body(head + minute + minute.trimmed()), noData},
        {200, body(head + minute + QString(minute).replace("|100|", "|0|")), noData},
        {200, body(head + minute + minute + "31/02/2024 09:00:00|x|1|1|1|1|1\r\n"), noData},
        {200, body("1|1002\r\n" + minute + minute), ""},
    };
    for (const auto& test : cases) {
        // The handler keeps a reference to the case, which holds because load() waits for the
        // answer within the same pass.
        broker.next(chartPage).run([&test](const auto& request) { request.answerRaw(get<0>(test), get<1>(test)); });
        load(1, 1001);
        EXPECT_EQ(chart.isNoData ? chart.sErrorMessage.value() : QString(), get<2>(test));
        EXPECT_TRUE(chart.chartData().isEmpty() && !chart.isChartVisble);
    }
    // With nobody listening, the message is the same as for an HTTP error.
    broker.stop();
    load(1, 1001);
    EXPECT_EQ(chart.sErrorMessage.value(), "Chart Server not found.");
}

TEST_F(ChartData, OutcomesOfEarlierLoadsAreIgnored)
{
    for (int count = 1; count <= 2; ++count) {
        // Two requests for the same scrip are left open. Comparing segment and token could not
        // tell them from the later load, so the chart has to know which load an outcome belongs
        // to.
        broker.next(chartPage).withhold();
        chart.setChartScrip(scripOf(1, 1002));
        ASSERT_TRUE(received(chartPage, count));
    }
    chart.setChartScrip(scripOf(33, 9001));
    // This scrip starts no load, yet it must still end the busy state left by the withheld ones.
    EXPECT_FALSE(chart.isBusy);
    load(1, 1002);

    // The late answers are both failures, so either would replace the finished chart with an error
    // if it were accepted.
    broker.requests(chartPage)[0].answerRaw(404);
    broker.requests(chartPage)[1].answerRaw(200, "not deflated");
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(chart.isChartVisble && !chart.isNoData);
}

TEST_F(ChartData, DaysAreUnpackedAndLabelled)
{
    // The text after the first date is passed over, and lines may end in a bare line feed. A daily
    // bar has the same second for its start and end.
    const auto answer = ChartServer::readAnswer(u"1|7\n05/01/2009 x= 1CH20,5,9\n06/01/2009=0,1,-2,3,4\n", {1, 7, true});
    const qint64 day = ChartBar::secondsAt({2009, 1, 5});
    ASSERT_EQ(answer.bars.size(), 2);
    EXPECT_EQ(answer.bars[0], (ChartBar{day, day, 1000, 1000, 980, 985}));

    const ChartBar bar{.date = ChartBar::secondsAt({2009, 1, 5}, {9, 5}), .high = 1005};
    // Hours, minutes and years are not padded with zeros, so 09:05 reads "9:5" and 2009 reads "9".
    EXPECT_EQ(ChartsGCB::dateLabelFunctionTime(bar.date), "9:5");
    EXPECT_EQ(ChartsGCB::dateLabelFunctionMonth(bar.date), "J/9");
    chart.dataTipFunction(bar);
    EXPECT_EQ(chart.dataTip.value(), (ChartsGCB::DataTip{"09:05:00", "0.00", "10.05", "0.00", "0.00"}));
    chart.SwitchChartPeriod();
    // The same bar is now described by its date, because the tip follows the period that the chart
    // shows.
    chart.dataTipFunction(bar);
    EXPECT_EQ(chart.dataTip.value()->sDate, "05/Jan/9");
}

TEST(LiveChartBars, TradesExtendTheLastBarOrOpenTheNext)
{
    const qint64 nine = ChartBar::secondsAt({2024, 3, 5}, {9, 0});
    const auto bar = [nine](int start, int end, qint64 open, qint64 high, qint64 low, qint64 close) {
        return ChartBar{nine + start, nine + end, open, high, low, close};
    };
    const ChartBar first = bar(-60, 0, 9, 9, 9, 9);
    ChartBars bars{first, bar(0, 10, 50, 50, 50, 50)};

    // Refused in turn are a quote without a price, with price 0, without a time, with an
    // unreadable time, with month 13, and with a time before the start of the last bar.
    for (const char* record : {"73=2024-03-05 090030", "8=0|73=2024-03-05 090030", "8=5", "8=5|73=2024-03-05 09003x",
                               "8=5|73=2024-13-05 090030", "8=5|73=2024-03-05 085959"})
        EXPECT_FALSE(LiveBars::applyQuote(bars, QString(record))) << record;

    // The last bar starts at 0 s and takes trades up to and including 60 s: 70 raises its high,
    // then 40 at 60 s becomes its low and close. The trade at 61 s is the first to open a new bar,
    // from 60 to 120 s.
    for (const char* record : {"8=70|73=2024-03-05 090030", "8=40|73=2024-03-05 090100", "8=45|73=2024-03-05 090101",
                               "8=60|73=2024-03-05 090430", "8=61|73=2024-03-05 090431"})
        EXPECT_TRUE(LiveBars::applyQuote(bars, QString(record))) << record;
    EXPECT_EQ(bars, (ChartBars{first, bar(0, 60, 50, 70, 40, 40), bar(60, 120, 45, 45, 45, 45),
                               bar(301, 271, 60, 61, 60, 61)}));
}

} // namespace
