#include "common/Editions.h"
#include "common/Environment.h"
#include "support/ui/Lookup.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "support/ui/Themed.h"
#include "ui/components/ColumnTable.h"
#include "ui/components/ReportBody.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/trading/alerts/AlertList.h"
#include "ui/trading/marketwatch/HostedPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

using namespace Constants;

namespace {

const QString serverFailure = "Failed to process request at server. Please try after sometime.";
const QString streamingOnly = "Kindly connect in Streaming mode to use this feature";

class Alerting : public Terminal {
protected:
    static ColumnTable* tableOf(const QWidget* panel) { return panel->findChild<ColumnTable*>(); }

    // Taps the same caption before and after the edits: first to reach the market and group
    // fields, then to finish with them. It does not wait for rows, so callers poll for the answer
    // themselves.
    HostedPanel* rankBseGroup(Holder holder, const QString& group)
    {
        HostedPanel* panel = reveal(holder);
        tapButton(panel, "Choose market");
        pick(named(panel, "cDownExchange"), "BSE");
        typeInto(named(panel, "txtGroup"), group);
        tapButton(panel, "Choose market");
        return panel;
    }

    void open(const QString& menuEntry)
    {
        chooseFromMenu(menuEntry);
        ASSERT_TRUE(webIsIdle());
    }

    void openFromRow(int row)
    {
        auto* list = named<RowList>(revealWatchList(), "lstScrips");
        tap(list->viewport(), list->areaRect(row, MarketWatchRendererAS::marksArea).center());
        press("Alerts");
    }

    // An ASSERT in a void helper leaves only the helper, so the test goes on after a failure here.
    // A step whose answer is withheld must use tapButton instead, as the web does not become idle
    // until the answer is released.
    void press(const QString& caption)
    {
        tapButton(zuno, caption);
        ASSERT_TRUE(webIsIdle());
    }

    void chooseScrip(const QString& symbol)
    {
        press("Look up scrip");
        ASSERT_TRUE(lookUp(zuno, symbol));
        tapLookupResult(zuno);
    }

    // Needs a scrip chosen beforehand. It goes to tab 0 first because a successful set moves the
    // pop-up to tab 1, so calls can follow one another.
    void setAlert(const QString& sign, const QString& value)
    {
        chooseTab(0);
        pick(named(zuno, "cOperator"), sign);
        pick(named(zuno, "cParam2"), "Use Value");
        fill("txtUserInput", value);
        fill("txtRemarks", "Breakout");
        press("Set");
    }

    void chooseTab(int index)
    {
        tap(tabs(), tabs()->tabRect(index).center());
        ASSERT_TRUE(webIsIdle());
    }

    // The id makes the row's object name, so 3001 finds "condition3001". Both parts are looked up
    // inside that row, since each condition has its own. Without a percentage the price field is
    // left untouched.
    void tick(int conditionId, const QString& percentage = {})
    {
        QWidget* row = named(zuno, "condition" + QString::number(conditionId));
        tap(named(row, "setAlertES"), QPoint(8, named(row, "setAlertES")->height() / 2));
        if (!percentage.isEmpty())
            typeInto(named(row, "priceDisplay"), percentage);
    }

    // Prices are whole hundredths, so 25050 trades at 250.50.
    void trade(const QString& symbol, qint64 price) { broker.market.setPrice(broker.market.instrument(symbol), price); }
    QTabBar* tabs() const { return named<QTabBar>(zuno, "btnBarMenu"); }
    AlertList* pending() const { return named<AlertList>(zuno, "lstAlertsPending"); }
    bool says(const QString& text) const { return visibleTexts(topPopUp(zuno)).contains(text); }
};

TEST_F(Alerting, TheFourRankingsFillForABseGroup)
{
    logIn();
    // The figures agree with each other: 9450 traded at 1521.25 gives the value 14375812.50, and a
    // rise of 15.20 to 1521.25 is 1.01 % of the earlier 1506.05.
    const QList<std::pair<Holder, QStringList>> leaders{
        {Holder::TopLosers, {"ALPHA A BSE", "101.55", "- 0.98 %"}},
        {Holder::MostActiveByVolume, {"CEDAR A BSE", "1521.25", "9450"}},
        {Holder::MostActiveByValue, {"CEDAR A BSE", "1521.25", "14375812.50"}},
        {Holder::TopGainers, {"CEDAR A BSE", "1521.25", "+ 1.01 %"}},
    };
    for (const auto& leader : leaders) {
        const HostedPanel* panel = rankBseGroup(leader.first, "a|=");
        ASSERT_TRUE(eventually([&] { return !tableOf(panel)->rows().isEmpty(); }));
        EXPECT_EQ(tableOf(panel)->rows().first(), leader.second);
        EXPECT_TRUE(visibleTexts(panel).contains("BSE EQUITIES"));
    }
    // The group was typed as "a|=", so the field must be upper-cased and lose both punctuation
    // marks before it is sent.
    EXPECT_EQ(broker.last(157).value(32), "A");

    ColumnTable* gainers = tableOf(reveal(Holder::TopGainers));
    // Each tap on the cell flips the column between the absolute and the percentage change, so the
    // second pass brings back the first view. The losers must stay in percent throughout, as the
    // choice belongs to one panel.
    for (const auto& [heading, change] : {std::pair{"Change", "+15.20"}, {"% Change", "+ 1.01 %"}}) {
        tap(gainers->viewport(), gainers->visualRect(gainers->model()->index(0, 2)).center());
        EXPECT_EQ(gainers->model()->headerData(2, Qt::Horizontal).toString(), heading);
        EXPECT_EQ(gainers->rows()[0][2], change);
        EXPECT_EQ(tableOf(reveal(Holder::TopLosers))->rows()[0][2], "- 0.98 %");
    }

    // An empty reply does not say whose it is.
    const HostedPanel* asker = rankBseGroup(Holder::TopGainers, "Z");
    ASSERT_TRUE(eventually([&] { return visibleTexts(asker).contains("Data Not Found"); }));
    EXPECT_TRUE(gainers->rows().isEmpty());
    // The losers did not ask, yet they show the text too, and their table stays visible.
    const HostedPanel* losers = reveal(Holder::TopLosers);
    EXPECT_TRUE(visibleTexts(losers).contains("Data Not Found") && tableOf(losers)->isVisible());
}

TEST_F(Alerting, RankingsNeedStreamingMode)
{
    logIn(Mode::Lite);
    HostedPanel* panel = reveal(Holder::MostActiveByValue);
    EXPECT_TRUE(visibleTexts(panel).contains(streamingOnly));
    EXPECT_FALSE(named(panel, "btnEdit")->isEnabled());
    tapButton(panel, "Refresh");
    EXPECT_TRUE(acknowledge(streamingOnly));
    // The zero count shows that Refresh ended in the message and sent no such request.
    EXPECT_EQ(broker.count(159), 0);
}

TEST_F(Alerting, AnAlertIsSetTriggeredAndLoggedAndAnotherDeleted)
{
    logIn();
    openFromRow(0);
    setAlert(">=", "250.50");
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(rowTexts(pending()), QStringList{"ALPHA EQ NSE: Last Traded Price >=  250.5"});
    EXPECT_EQ(rows()[0]->sAlertCondition, C_S_ALERT_SET);
    // "0250.5" and the earlier "250.50" differ as text but are one number, so this holds only if
    // duplicates are compared by value.
    setAlert(">=", "0250.5");
    EXPECT_TRUE(acknowledge("Alert condition already exists"));
    setAlert("<", "90");

    // The size check at the start of the "Yes" pass also proves that "No" deleted nothing.
    for (const QString answer : {"No", "Yes"}) {
        ASSERT_EQ(rowTexts(pending()).size(), 2);
        tap(pending()->viewport(), pending()->areaRect(1, AlertList::deleteArea).center());
        EXPECT_TRUE(shows("Do you want to delete Alert"));
        press(answer);
    }
    EXPECT_TRUE(eventually([&] { return rowTexts(pending()).size() == 1; }));

    // From a row the lists are that instrument's alone.
    press("Close");
    // The second row's instrument has no alert, so its list is empty until "All scrips" lifts the
    // filter and the one left for ALPHA appears.
    openFromRow(1);
    chooseTab(1);
    EXPECT_TRUE(says(ReportBody::noDataText));
    press("All scrips");
    EXPECT_EQ(rowTexts(pending()).size(), 1);

    // 250.45 lies just under the limit and 250.50 equals it, which is enough for ">=".
    trade("ALPHA", 25045);
    trade("ALPHA", 25050);
    EXPECT_TRUE(acknowledge("Alert for ALPHA for Last Traded Price >= 250.5 is triggered"));
    EXPECT_EQ(rows()[0]->sAlertCondition, C_S_ALERT_TRIGGERED);
    chooseTab(2);
    EXPECT_EQ(rowTexts(named<AlertList>(zuno, "lstAlertLogs")),
              QStringList{"ALPHA EQ NSE: Last Traded Price >= 250.5"});
    press("Refresh pending alerts");
    EXPECT_TRUE(session().aPendingAlerts().isEmpty());
}

TEST_F(Alerting, AFailedRequestIsNeverTakenForAnAlertList)
{
    logIn(Mode::Lite);
    broker.next(-42).answer("");
    open("Alerts");
    press("Set");
    EXPECT_TRUE(acknowledge(serverFailure));
    press("Close");

    open("Alerts");
    chooseScrip("ALPHA");
    setAlert(">", "200");
    broker.next(-43).status(500);
    setAlert(">", "300");
    EXPECT_TRUE(acknowledge(serverFailure));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // Neither body is an alert list, although no error status is set for them. The form keeps its
    // values after a failure, so pressing "Set" alone repeats the request for 300.
    for (const char* refusal : {"-101", "<html>Service unavailable</html>"}) {
        broker.next(-43).answer(refusal);
        press("Set");
        EXPECT_TRUE(acknowledge(serverFailure));
        EXPECT_EQ(tabs()->currentIndex(), 0);
    }

    chooseTab(1);
    broker.next(-44).status(404);
    press("Refresh pending alerts");
    EXPECT_TRUE(says(ReportBody::failureText));
    // A failed refresh shows its message but must not empty the list already held.
    EXPECT_EQ(rowTexts(pending()).size(), 1);
    EXPECT_EQ(session().aPendingAlerts().size(), 1);

    // An answer that comes after the pop-up has gone still counts.
    chooseTab(0);
    broker.next(-43).withhold();
    tapButton(zuno, "Set");
    // The fifth such request: one for 200, one for 300, two refused repeats, and this one. Waiting
    // for it makes sure the pop-up closes only after the request has left.
    ASSERT_TRUE(received(-43, 5));
    tapButton(zuno, "Close");
    broker.release();
    EXPECT_TRUE(eventually([&] { return session().aPendingAlerts().size() == 2; }));

    // Unlike "-101" above, this answer ends the session, so the user is gone afterwards.
    broker.next(-44).answer("-100");
    open("Alerts");
    EXPECT_FALSE(session().user);
}

TEST_F(Alerting, TheScannerRunsOnUntilItIsStopped)
{
    logIn();
    open("Event Scanner");
    press("Start");
    EXPECT_TRUE(acknowledge("Select an information alert mode"));
    tick(3001, "2.5");
    tick(3012);
    press("Click to Select Information Alert Mode");
    // "All" switches on each mode and "SMS" then switches that one off, which leaves the e-mail
    // and message box found on reopening.
    press("All");
    press("SMS");
    broker.next(-60).answer("-101");
    press("Start");
    EXPECT_TRUE(acknowledge("Event Scanner failed"));
    press("Start");
    EXPECT_TRUE(acknowledge(
        "Event Scanner Successfully set. Some alerts will not be generated as Bhav copy values not available"));
    EXPECT_EQ(broker.last(-60).value("Modes Allowed"), "10");
    // Each condition ends with a comma, and a percentage follows "$" only where one was typed, so
    // 3012 has none.
    EXPECT_EQ(broker.last(-60).value("CONDITION"), "3001#0$2.5,3012#0,");
    press("Close");

    // The pop-up is closed by now, so this hit shows that the scanner does not depend on it.
    trade("ALPHA", 11000);
    EXPECT_TRUE(acknowledge("ALPHA: Price up by 2.5%"));

    open("Event Scanner");
    const auto* percentage = named<QLineEdit>(named(zuno, "condition3001"), "priceDisplay");
    EXPECT_EQ(percentage->text(), "2.5");
    EXPECT_FALSE(percentage->isEnabled());
    EXPECT_TRUE(says("e-mail Message Box"));
    // An answer that is not a success is shown as it stands and leaves the scanner running, so
    // "Stop" can be pressed again.
    broker.next(-61).answer("Not now");
    press("Stop");
    EXPECT_TRUE(acknowledge("Not now"));
    press("Stop");
    EXPECT_TRUE(acknowledge("Event Scanner Successfully stopped"));
    EXPECT_TRUE(percentage->isEnabled());
    press("Close");

    broker.next(-59).status(500);
    open("Event Scanner");
    EXPECT_TRUE(acknowledge("Unable to initialize event scanner"));
}

TEST_F(Alerting, ReturnThatClosesTheScannersBoxesPressesNeitherStartNorStop)
{
    logIn();
    open("Event Scanner");
    tick(3001, "2.5");
    press("Click to Select Information Alert Mode");
    press("Message Box");
    press("Start");
    ASSERT_TRUE(
        shows("Event Scanner Successfully set. Some alerts will not be generated as Bhav copy values not available"));
    pressKey(zuno, Qt::Key_Return);
    const auto* startStop = named<QAbstractButton>(zuno, "btnSetEventScanner");
    // Closing the box hands the focus to this button, so a further Return goes to it and would
    // stop the scanner if the button took that key as a press.
    ASSERT_EQ(QApplication::focusWidget(), startStop);

    // The user keeps pressing Return to close the hits' boxes, also when none is up.
    trade("ALPHA", 11000);
    ASSERT_TRUE(shows("ALPHA: Price up by 2.5%"));
    pressKey(zuno, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), startStop);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return})
        pressKey(zuno, key);
    // Waits first, so that a request sent by mistake would already be in the counts below.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-60), 1);
    EXPECT_EQ(broker.count(-61), 0);
    EXPECT_TRUE(topPopUp(zuno)->isAncestorOf(startStop));
    EXPECT_EQ(startStop->text(), "Stop");

    // Space presses the focused button, as the user means it to.
    pressKey(zuno, Qt::Key_Space);
    EXPECT_TRUE(acknowledge("Event Scanner Successfully stopped"));
    EXPECT_EQ(broker.count(-60), 1);
    EXPECT_EQ(broker.count(-61), 1);
}

/// Walks the screens in every theme and both shapes, for their pictures.
class AlertingGallery : public Alerting {
protected:
    // Nothing is started here, because the test starts and stops a terminal itself for each
    // edition, after the theme is in place.
    void SetUp() override {}

    void shoot(const QString& name)
    {
        for (const QSize size : {QSize(768, 1024), QSize(1024, 768)}) {
            resizeWindow(*zuno, size);
            finishAnimations();
            if (const PopUp* popUp = topPopUp(zuno)) {
                // expandedTo takes the larger width and height, so the sizes are equal only if the
                // pop-up covers its minimum hint both ways. A 500 by 300 pop-up with a hint of 400
                // by 320 would give 500 by 320 and fail.
                EXPECT_TRUE(popUp->size().expandedTo(popUp->minimumSizeHint()) == popUp->size());
            }
            snapshot(*zuno, QString("%1-%2-%3").arg(name, environment().edition).arg(size.width()));
        }
    }
};

TEST_F(AlertingGallery, ThePopUpsHaveRoomForTheirContent)
{
    for (const auto edition : themedEditions) {
        const Themed themed(edition);
        start();
        logIn();
        for (const Holder holder : {Holder::TopGainers, Holder::TopLosers}) {
            HostedPanel* panel = reveal(holder);
            tapButton(panel, "Refresh");
            ASSERT_TRUE(eventually([&] { return !tableOf(panel)->rows().isEmpty(); }));
        }
        tapButton(reveal(Holder::TopLosers), "Choose market");
        shoot("statistics");

        open("Alerts");
        chooseScrip("BRAVO");
        shoot("alert-set");
        tap(named(zuno, "chkSMS"));
        tap(named(zuno, "chkBoxValidity"));
        // The value grows with the set requests counted so far, 900 at none and 901 after one, so
        // an alert kept from an earlier edition is not refused as a duplicate.
        setAlert(">", QString::number(900 + broker.count(-43)));
        shoot("alert-pending");
        press("Close");

        open("Event Scanner");
        tick(3001, "2.5");
        press("Alert modes");
        shoot("scanner");
        press("Close");
        zuno->sendLogoutRequest();
        ASSERT_TRUE(webIsIdle());
        stop();
    }
}

} // namespace
