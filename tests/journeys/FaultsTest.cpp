// Every situation meets every fault. What must hold in all of them is in `FaultFixture::recover`.

#include "bl/trading/requests/RequestLife.h"
#include "common/Settings.h"
#include "journeys/FaultFixture.h"
#include "support/ui/Lookup.h"
#include "ui/components/DrawerList.h"
#include "ui/components/ReportBody.h"
#include "ui/components/RowList.h"
#include "ui/login/AccountPopups.h"
#include "ui/renderers/MWEditRenderer.h"
#include "ui/trading/news/MessageList.h"

#include <QCoreApplication>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace {

// `boxes.contains` on a string list compares whole texts, so this must be the full text of the box
// and not just a part of it.
const QString savedText = "Scrip added successfully.";

// Fixture whose test parameter is the fault alone. Its `strike()` hides the base's
// `strike(Fault)`, hence the qualified call inside.
class Faults : public FaultFixture, public testing::WithParamInterface<Fault> {
protected:
    void strike() { FaultFixture::strike(GetParam()); }

    /// Gives a fault something to hit while the user is busy with a form.
    void leaveADownloadWaiting()
    {
        // `strike` answers, drops or times out whatever `holdBack` caught, so one request must be
        // on hold even if the situation itself sends none. Call it before opening the form, since
        // it reveals the order book and needs the web to be idle first.
        holdBack(-23, [this] { tapButton(reveal(Holder::OrderBook), "Refresh"); });
    }

    void enterSecondFactor()
    {
        // Serves both the login's second-factor popup and the token panel of an order, which take
        // the same value and the Return key.
        fill("txtToken1", standin::firstSecondFactor);
        pressKey(zuno, Qt::Key_Return);
    }
};

class FaultsAtLogin : public Faults {};
// `everyFault` leaves out the two slow bookings, because `bookLate` requires exactly two orders at
// the broker and a login has only the resting one. The test names come from `PrintTo(Fault)`, so
// its strings must stay valid as parts of a test name.
INSTANTIATE_TEST_SUITE_P(Every, FaultsAtLogin, testing::ValuesIn(everyFault), testing::PrintToStringParamName());

// The market watch must appear exactly if the login was served in time. `CorruptFrame` ends in
// `serve` with no time run out, so there the login must succeed. `AnswerWithheld` serves the
// request only in `recover`, which is too late to count as answered.
TEST_P(FaultsAtLogin, TheWebServerIsAsked)
{
    openDay();
    ASSERT_TRUE(atLoginScreen());
    holdBack(101, [this] { tapLogin(Mode::Streaming); });
    strike();
    EXPECT_EQ(marketWatch() != nullptr, wasAnswered());
    recover();
}

TEST_P(FaultsAtLogin, TheSocketIsLoggingIn)
{
    openDay();
    ASSERT_TRUE(atLoginScreen());
    holdBack(255, [this] { tapLogin(Mode::Streaming); });
    strike();
    // The market watch alone proves nothing here, since a login whose socket fails goes on in Lite
    // mode. So streaming is what is compared, and the null check must come before the user is
    // read.
    EXPECT_EQ(marketWatch() && session().user->isStreaming(), wasAnswered());
    recover();
}

TEST_P(FaultsAtLogin, TheSecondFactorIsChecked)
{
    // The resting order must belong to the client who logs in. `openDay` also notes that client
    // for `recover`, which turns the second factor off before it logs in again.
    openDay("TOKEN");
    tapLogin(Mode::Streaming, "TOKEN");
    ASSERT_TRUE(eventually([this] { return dynamic_cast<SecondLevelAuthPopup*>(topPopUp(zuno)) != nullptr; }));
    holdBack(-31, [this] { enterSecondFactor(); });
    strike();
    EXPECT_EQ(marketWatch() != nullptr, wasAnswered());
    recover();
}

class FaultsInAWatchList : public Faults {
protected:
    void SetUp() override
    {
        // The login happens before the fault, so `strike` finds a market watch. `recover` then
        // also checks that the session ended under an expiry told by the web or a logoff, and
        // under no other fault.
        Faults::SetUp();
        openDay();
        logIn();
    }

    void removeTheSecondRow()
    {
        auto* list = named<RowList>(revealWatchList(), "lstScrips");
        tapButton(zuno, "Edit profile");
        // Rows count from zero, so 1 is the second. The row goes from the terminal's list alone
        // until `save` sends the edit.
        tap(list->viewport(), list->areaRect(1, MWEditRenderer::deleteArea).center());
    }

    void save()
    {
        tapButton(zuno, "Save changes");
        tapButton(zuno, "Yes");
    }

    // Reads the broker's copy and not the terminal's, so that a box that claims a save can be
    // checked against what was really stored.
    qsizetype savedRows() { return broker.accounts["TRADER"].watchLists.first().instruments.size(); }

    /// An edit that the broker has not confirmed is still there, to be saved again, unless the session has ended.
    void expectTheEditSavedOrKept()
    {
        // Taken before `recover`, which may log in again and adds more texts to `boxes`.
        const bool saidSaved = boxes.contains(savedText);
        // The check goes one way. A save whose answer was lost may have reached the broker without
        // a box, but a box without a save is an error.
        EXPECT_TRUE(!saidSaved || savedRows() == 11);
        // If the session has ended the edit went with it, and the list after the new login must
        // not be in edit mode.
        const bool isKept = marketWatch() && !saidSaved;
        recover();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(marketWatch()->watchList().bProfileEditMode(), isKept);
        if (isKept) {
            revealWatchList();
            save();
            EXPECT_TRUE(acknowledge(savedText));
            // When the save itself was withheld, `recover` has already handed it to the broker,
            // and this second save repeats it. The count must still be 11: a repeated save must
            // not remove another row.
            EXPECT_EQ(savedRows(), 11);
        }
        EXPECT_EQ(rows().size(), savedRows());
    }
};
INSTANTIATE_TEST_SUITE_P(Every, FaultsInAWatchList, testing::ValuesIn(everyFault), testing::PrintToStringParamName());

TEST_P(FaultsInAWatchList, ItIsBeingEdited)
{
    // The download has to be held first, because tapping the order book's Refresh is no longer
    // possible without leaving the edit. The user then saves while the sockets or the server may
    // still be down.
    leaveADownloadWaiting();
    removeTheSecondRow();
    strike();
    if (marketWatch()) {
        save();
        readBoxes();
    }
    expectTheEditSavedOrKept();
}

TEST_P(FaultsInAWatchList, ItIsBeingSaved)
{
    removeTheSecondRow();
    holdBack(-15, [this] { save(); });
    strike();
    // `CorruptFrame` serves the held save, as does `SocketDropped` for one that came by the web,
    // so the box is due there. Under the other faults the request is not answered in time and the
    // box must be absent.
    EXPECT_EQ(boxes.contains(savedText), wasAnswered());
    expectTheEditSavedOrKept();
}

class FaultsInATicket : public Faults {
protected:
    void SetUp() override
    {
        Faults::SetUp();
        // Logging in is left to the tests, since some of them need an account with a second factor
        // for orders.
        openDay();
    }

    void logInWithAPtn()
    {
        standin::Account& account = broker.accounts["TRADER"];
        // The account must be changed before the login is tapped, as the broker decides by it
        // whether to ask for the second factor.
        account.vendor = standin::Account::Ptn;
        account.secondFactorForOrders = true;
        tapLogin(Mode::Streaming);
        ASSERT_TRUE(eventually([this] { return dynamic_cast<SecondLevelAuthPopup*>(topPopUp(zuno)) != nullptr; }));
        enterSecondFactor();
        ASSERT_TRUE(atMarketWatch());
        dismissMessages();
    }

    /// The ticket lives as long as its session, and its order goes if and only if the lines are up.
    void goOnWith(const std::function<void()>& lastSteps)
    {
        ASSERT_EQ(ticket() != nullptr, marketWatch() != nullptr);
        // Read before `recover`, which brings the lines back and would make the flag true again.
        const bool canSend = ticket() && session().user->bIntractivePortConnect;
        if (ticket()) {
            lastSteps();
            readBoxes();
        }
        recover();
        // Counted after the lines are back, so an order that could not go at the time must not be
        // sent later by itself. The resting order does not count, as `openDay` places it at the
        // order desk directly.
        EXPECT_EQ(broker.count(121), canSend ? 1 : 0);
    }
};
INSTANTIATE_TEST_SUITE_P(Every, FaultsInATicket, testing::ValuesIn(everyFault), testing::PrintToStringParamName());

TEST_P(FaultsInATicket, ItIsOpen)
{
    logIn();
    leaveADownloadWaiting();
    fillInATicket();
    strike();
    goOnWith([this] { submit(); });
}

TEST_P(FaultsInATicket, TheConfirmationIsOpen)
{
    logIn();
    leaveADownloadWaiting();
    fillInATicket();
    // Only the first half of `submit`. The user's yes, and with it the count in `ordersConfirmed`,
    // comes after the fault and only if the ticket is still there.
    tapButton(ticket(), "Submit");
    strike();
    goOnWith([this] { confirm(); });
}

TEST_P(FaultsInATicket, TheTokenPanelIsOpen)
{
    logInWithAPtn();
    leaveADownloadWaiting();
    fillInATicket();
    // The yes is counted here although nothing is sent until the token is given. `recover` allows
    // for that, since it requires no more than that the orders sent do not exceed those confirmed.
    submit();
    strike();
    goOnWith([this] { enterSecondFactor(); });
}

TEST_P(FaultsInATicket, TheTokenIsChecked)
{
    logInWithAPtn();
    fillInATicket();
    submit();
    holdBack(-31, [this] { enterSecondFactor(); });
    strike();
    recover();
    // The order follows only if the token check passes and the socket is up. `CorruptFrame` serves
    // the check and leaves the lines alone. `SocketDropped` may serve the check too, but the
    // sockets stay out until `recover`, so no order goes.
    EXPECT_EQ(broker.count(121), GetParam() == Fault::CorruptFrame ? 1 : 0);
}

/// A modification or a cancellation from the order book.
struct Change {
    const char* name;
    bool isModification;
};

// Must stay in the namespace of `Change`, because googletest finds it by the argument's type. The
// name becomes part of a test name.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

/// Such as "PostedInLiteMode_Http500".
template <typename Parts>
std::string partsName(const testing::TestParamInfo<Parts>& cell)
{
    std::string name;
    // The first part gets no underscore and each later one does, from left to right: a `Change`, a
    // road and a fault give "Modification_PostedInLiteMode_Http500".
    const auto add = [&name](const auto& part) { name += (name.empty() ? "" : "_") + testing::PrintToString(part); };
    std::apply([&add](const auto&... parts) { (add(parts), ...); }, cell.param);
    return name;
}

// A test parameter is a tuple of any extra parts, then the road, then the fault; with no extra
// parts it is just the last two. Values are fetched by type, so no type may occur twice in the
// tuple.
template <typename... Parts>
class FaultsOnARoad : public FaultFixture, public testing::WithParamInterface<std::tuple<Parts..., Road, Fault>> {
protected:
    void strike() { FaultFixture::strike(std::get<Fault>(this->GetParam())); }

    void logInByTheRoad()
    {
        const Road& road = std::get<Road>(this->GetParam());
        openDay();
        // The terminal learns how to route orders from the login answer, so this has to be set
        // before `logIn`.
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
        logIn(road.mode);
    }
};

class FaultsUnderAnOrder : public FaultsOnARoad<> {
protected:
    void sendAnOrder()
    {
        logInByTheRoad();
        fillInATicket();
        holdBack(121, [this] { submit(); });
    }
};
INSTANTIATE_TEST_SUITE_P(Every, FaultsUnderAnOrder,
                         testing::Combine(testing::ValuesIn(roads), testing::ValuesIn(everyFault)),
                         partsName<FaultsUnderAnOrder::ParamType>);
// On a socket the late answer is the stream's.
INSTANTIATE_TEST_SUITE_P(Slow, FaultsUnderAnOrder,
                         testing::Combine(testing::ValuesIn(roads), testing::ValuesIn(slowBookings)),
                         partsName<FaultsUnderAnOrder::ParamType>);

TEST_P(FaultsUnderAnOrder, ItIsSent)
{
    sendAnOrder();
    strike();
    recover();
}

// Here the broker has the order before the fault strikes. `serve` then answers a post with "0" and
// does not hand the request over again, which would book a third order. Exactly two must remain:
// the resting one and this one.
TEST_P(FaultsUnderAnOrder, ItIsBooked)
{
    sendAnOrder();
    actWithoutAnswering();
    strike();
    recover();
    EXPECT_EQ(broker.orders.orders().size(), 2);
}

class FaultsUnderAChange : public FaultsOnARoad<Change> {};
INSTANTIATE_TEST_SUITE_P(Every, FaultsUnderAChange,
                         testing::Combine(testing::Values(Change{"Modification", true}, Change{"Cancellation", false}),
                                          testing::ValuesIn(roads), testing::ValuesIn(everyFault)),
                         partsName<FaultsUnderAChange::ParamType>);

TEST_P(FaultsUnderAChange, ItIsSent)
{
    logInByTheRoad();
    openDetails(restingOrder);
    changeHeldBack(std::get<Change>(GetParam()).isModification);
    strike();
    recover();
    // Whether the change took effect depends on the fault. The fills alone do not close the order:
    // of 100 shares, 10 trade in `openDay`, 7 in `strike` and 3 more under `CorruptFrame`, which
    // leaves 80. If it is still open, a fresh cancellation must work.
    if (broker.orders.order(restingOrder).isOpen()) {
        cancel(restingOrder);
        if (!session().user->isStreaming())
            tapButton(reveal(Holder::OrderBook), "Refresh");
        EXPECT_TRUE(becomes(restingOrder, "CANCELLED"));
    }
}

// These tests use `TEST_F` and so have no parameter. The inherited `sendAnOrder`, `logInByTheRoad`
// and `strike()` read one and must not be called from them.
class ALostOrder : public FaultsUnderAnOrder {
protected:
    /// In Streaming mode, with orders routed by socket ("Y") or by post ("N").
    void logInRoutingOrdersBy(const char* bySocket)
    {
        openDay();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = bySocket;
        logIn();
    }

    void sendAnOrderBy(const char* bySocket)
    {
        logInRoutingOrdersBy(bySocket);
        fillInATicket();
        holdBack(121, [this] { submit(); });
    }
};

TEST_F(ALostOrder, LeavesTheBookOnlyOnTheWordOfAWholeDownloadAfterItsWindowHasClosed)
{
    sendAnOrderBy("Y");
    // The download that follows the new login must fail, or the broker's book could settle the
    // order before the test looks at it.
    broker.every(-23).status(500);
    broker.closeSockets(standin::Channel::Interactive);
    ASSERT_TRUE(received(255, 2) && eventually([this] { return session().user->bBroadcastPortConnect; }));
    readBoxes();
    EXPECT_EQ(boxes.filter("check the order book").size(), 1);
    // The resting order and the lost one, which has no order number yet and is therefore looked up
    // by an empty one.
    EXPECT_EQ(orderBook().rows.size(), 2);
    EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");

    broker.restore(-23);
    tapButton(reveal(Holder::OrderBook), "Refresh");
    ASSERT_TRUE(webIsIdle());
    // The download is whole now and does not list the order, but the window is still open, so its
    // absence is no proof yet and the row must stay.
    EXPECT_EQ(orderBook().rows.size(), 2);

    passTheSettlingWindow();
    readBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(boxes.filter("Your order to BUY 25 ALPHA was not placed").size(), 1);
}

TEST_F(ALostOrder, IsNotCalledFailedByARefusalThatTheStreamHasContradicted)
{
    sendAnOrderBy("N");
    // The order went by post, so the stream's messages are not lost: only the web answer is
    // missing, and the stream reports the order as booked.
    actWithoutAnswering();
    const standin::Order& booked = broker.orders.orders().back();
    ASSERT_TRUE(becomes(booked.gatewayNo, "PENDING"));

    answerWith("1");
    readBoxes();
    EXPECT_FALSE(boxes.contains(Constants::MsgFailToSendOrderReq)) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().row(booked.gatewayNo).status, "PENDING");
    EXPECT_EQ(orderBook().rows.size(), 2);
    // `strike` was not called, so no time has run out and `recover` does not serve the request
    // again. It also skips the check on whether the session ended.
    recover();
    EXPECT_EQ(broker.orders.orders().size(), 2);
}

TEST_F(ALostOrder, IsWarnedOfWhenItIsASquareOff)
{
    logInRoutingOrdersBy("Y");
    HostedPanel* positions = reveal(Holder::NetPositions);
    tapButton(positions, "Submit");
    ASSERT_TRUE(webIsIdle());
    finishAnimations();
    tapRow(positions->findChild<DrawerList*>(), 0, QPoint(20, 10));
    tapButton(positions, "Square Off");
    ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
    enter({.type = "RL MKT"});
    holdBack(121, [this] { submit(); });

    broker.closeSockets(standin::Channel::Interactive);
    ASSERT_TRUE(received(255, 2) && eventually([this] { return session().user->bBroadcastPortConnect; }));
    readBoxes();
    EXPECT_TRUE(boxes.contains("Square off Order request sent"));
    EXPECT_EQ(boxes.filter("check the order book").size(), 1);
    // The new socket login must not send the order a second time.
    EXPECT_EQ(ordersSent(), 1);
    // It shows in the book from then on, until the broker's book settles it.
    EXPECT_EQ(orderBook().rows.size(), 2);
    EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");
    passTheSettlingWindow();
    readBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(boxes.filter("was not placed").size(), 1);
}

/// In Lite mode, with the order's post held by the broker.
class ALiteOrder : public FaultFixture {
protected:
    void sendIt()
    {
        openDay();
        logIn(Mode::Lite);
        fillInATicket();
        holdBack(121, [this] { submit(); });
    }

    /// Taps Refresh and waits for the book to come back, while the post stays open.
    void refreshWhilePosted()
    {
        // The order's post stays open, so waiting for an idle web would never end. Instead the
        // count must rise above the one noted here, and the open replies must fall back from two
        // to one, the post itself.
        const auto asked = broker.count(-23);
        tapButton(reveal(Holder::OrderBook), "Refresh");
        ASSERT_TRUE(
            eventually([&] { return broker.count(-23) > asked && qApp->findChildren<QNetworkReply*>().size() == 1; }));
    }
};

TEST_F(ALiteOrder, IsInTheBookAtEachRefreshBeforeItsAnswer)
{
    sendIt();
    // Ends at 25 s, while the order still counts as on its way and not as unconfirmed.
    for (int at = 5; at <= 25; at += 5) {
        SCOPED_TRACE(at);
        clock.advance(5s);
        ASSERT_NO_FATAL_FAILURE(refreshWhilePosted());
        EXPECT_EQ(orderBook().rows.size(), 2);
        EXPECT_EQ(orderBook().row("").status, "CLIENT XMITTED");
    }
    broker.handToDesk(heldRequest());
    EXPECT_TRUE(becomes(broker.orders.orders().back().gatewayNo, "PENDING"));
    EXPECT_EQ(orderBook().rows.size(), 2);
    readBoxes();
    recover();
}

class ALiteOrderListedByARefresh : public ALiteOrder, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(AnswerLateOrNever, ALiteOrderListedByARefresh, testing::Bool(),
                         [](const auto& cell) { return cell.param ? "AnsweredAt35s" : "NeverAnswered"; });

TEST_P(ALiteOrderListedByARefresh, HasOneRowThroughoutAndIsNeverToldAsNotPlaced)
{
    sendIt();
    clock.advance(10s);
    actWithoutAnswering();
    ASSERT_NO_FATAL_FAILURE(refreshWhilePosted());
    const QString booked = broker.orders.orders().back().gatewayNo;
    EXPECT_EQ(orderBook().row(booked).status, "PENDING");
    // Two rows are the resting order and the new one. A third would mean that the terminal's own
    // entry and the broker's listing of the same order were not joined.
    const auto oneRowEachStep = [this] {
        readOpenBoxes();
        EXPECT_EQ(orderBook().rows.size(), 2);
    };
    oneRowEachStep();
    // With the 10 s before, this reaches 35 s, past the time limit for an answer. From there the
    // broker answers or stays silent, and neither may change the row.
    letTimePass(25s, oneRowEachStep);
    if (GetParam())
        heldRequest().answer("0");
    letTimePass(RequestLife::settlingWindow + RequestLife::lookUpAfterWindow, oneRowEachStep);
    readBoxes();
    EXPECT_EQ(orderBook().row(booked).status, "PENDING");
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.filter("no answer").isEmpty()) << boxes.join('\n').toStdString();
    recover();
}

class ALiteChange : public FaultFixture, public testing::WithParamInterface<Change> {};
INSTANTIATE_TEST_SUITE_P(Both, ALiteChange,
                         testing::Values(Change{"Modification", true}, Change{"Cancellation", false}),
                         testing::PrintToStringParamName());

TEST_P(ALiteChange, AnsweredLateShowsOnItsWayAndThenTheBrokersValuesWithoutARefresh)
{
    const bool isModification = GetParam().isModification;
    openDay();
    logIn(Mode::Lite);
    const QString priceBefore = orderBook().row(restingOrder).price;
    openDetails(restingOrder);
    changeHeldBack(isModification);
    // At 10 s the change is on its way, so a modification already shows the user's own price. The
    // 25 s that follow bring it to 35 s, where its outcome is unknown.
    clock.advance(10s);
    BookRow row = orderBook().row(restingOrder);
    EXPECT_EQ(row.status, isModification ? "OMS Modify Xmitted" : "OMS Cancel Xmitted");
    EXPECT_EQ(row.price, isModification ? "100.25" : priceBefore);

    // Unknown at 30 s, the row shows the broker's values and that the change may still come.
    letTimePass(25s, [this] { readOpenBoxes(); });
    row = orderBook().row(restingOrder);
    EXPECT_EQ(row.status, isModification ? "MODIFY NOT CONFIRMED" : "CANCEL NOT CONFIRMED");
    EXPECT_EQ(row.price, priceBefore);

    broker.handToDesk(heldRequest());
    EXPECT_TRUE(eventually([&] {
        const BookRow shown = orderBook().row(restingOrder);
        return shown.status == (isModification ? "PENDING" : "CANCELLED")
               && shown.price == (isModification ? "100.25" : priceBefore);
    })) << orderBook().row(restingOrder).status.toStdString();
    readBoxes();
    recover();
}

// The reports below are filled in by position, so the order of the fields matters, and those left
// out take the defaults.
struct Report {
    const char* name;
    Holder holder;
    // Either a request code or, as for the news, the name of the page asked for.
    standin::Topic topic;
    /// Null for a report that is asked for only as its page is made.
    const char* button = "Refresh";
    const char* client = "TRADER";
};

void PrintTo(const Report& report, std::ostream* out)
{
    *out << report.name;
}

class FaultsInAReport : public FaultFixture, public testing::WithParamInterface<std::tuple<Report, Fault>> {
protected:
    void ask(const Report& report)
    {
        HostedPanel* panel = reveal(report.holder);
        if (report.button)
            tapButton(panel, report.button);
        // Its button only leads to the search. The request is sent once a result has been tapped.
        if (report.holder == Holder::SecurityInformation) {
            ASSERT_TRUE(lookUp(zuno, "ALPHA", "NSE", "EQUITIES"));
            tapLookupResult(zuno);
        }
    }

    static bool showsRows(const HostedPanel* panel)
    {
        const auto hasRows = [](const QAbstractItemView* view) {
            // Hidden views are left out, because a panel may keep rows in a list that the user
            // does not see.
            return view->isVisible() && view->model()->rowCount() > 0;
        };
        return std::ranges::any_of(panel->findChildren<QAbstractItemView*>(), hasRows);
    }

    /// A panel of messages says it by its advice to try again.
    static bool saysItFailed(const HostedPanel* panel)
    {
        const QStringList texts = visibleTexts(panel);
        return texts.contains(ReportBody::failureText) || texts.contains(MessageList::refreshAdvice)
               || texts.contains("No data found. Kindly Try again");
    }
};

auto underEveryFault(const std::vector<Report>& reports)
{
    return testing::Combine(testing::ValuesIn(reports), testing::ValuesIn(everyFault));
}

std::string cellName(const testing::TestParamInfo<FaultsInAReport::ParamType>& cell)
{
    // The inner parentheses matter: `name` is a plain character pointer, and adding '_' to it
    // directly would move the pointer instead of joining text. Joined this way, a cell reads
    // "Funds_Expired".
    return std::get<Report>(cell.param).name + ('_' + testing::PrintToString(std::get<Fault>(cell.param)));
}

INSTANTIATE_TEST_SUITE_P(Account, FaultsInAReport,
                         underEveryFault({{"Positions", Holder::NetPositions, -21, "Submit"},
                                          {"Funds", Holder::Funds, -20, "Select"},
                                          {"Stock", Holder::StockView, -22},
                                          {"Holdings", Holder::Holdings, -53, "Refresh", "GULF"},
                                          {"PurchasePower", Holder::PurchasePower, -58, "Refresh", "GULF"}}),
                         cellName);
INSTANTIATE_TEST_SUITE_P(Messages, FaultsInAReport,
                         underEveryFault({{"Orders", Holder::OrderMessages, -25},
                                          {"Broker", Holder::BrokerMessages, -30},
                                          {"Exchange", Holder::ExchangeMessages, -29, "Retrieve"},
                                          {"News", Holder::News, "NewsHistoryData.aspx"}}),
                         cellName);
INSTANTIATE_TEST_SUITE_P(Market, FaultsInAReport,
                         underEveryFault({{"OrderBook", Holder::OrderBook, -23},
                                          {"TradeBook", Holder::TradeBook, -24},
                                          {"Gainers", Holder::TopGainers, 157},
                                          {"MostActive", Holder::MostActiveByValue, 159},
                                          {"SecurityInformation", Holder::SecurityInformation, -11, "Lookup"},
                                          {"Membership", Holder::Membership, -34, nullptr}}),
                         cellName);

TEST_P(FaultsInAReport, ItIsAwaited)
{
    const Report& report = std::get<Report>(GetParam());
    expiryIsIgnored = report.holder == Holder::News;
    openDay(report.client);
    logIn(Mode::Streaming, report.client);
    // Making the page first keeps any request of its own apart from the one the button sends. A
    // report without a button is asked for by the making of its page, so that must wait for
    // `holdBack`.
    if (report.button)
        reveal(report.holder);
    holdBack(report.topic, [&] { ask(report); });
    // The held request has arrived by now, so a higher count later means that the terminal has
    // asked afresh.
    const auto asked = broker.count(report.topic);
    strike(std::get<Fault>(GetParam()));

    // The positions are asked for again at each fill.
    const bool isFresh = wasAnswered() || broker.count(report.topic) > asked;
    if (marketWatch() && reveal(report.holder)->findChild<ReportBody*>()) {
        const HostedPanel* panel = reveal(report.holder);
        // An empty answer is a report with nothing in it: a panel may say so, or show an empty list.
        const bool showsItEmpty = std::get<Fault>(GetParam()) == Fault::EmptyAnswer
                                  && (visibleTexts(panel).contains(ReportBody::noDataText) || !showsRows(panel));
        // Exactly one must hold: the report is fresh, or the panel admits that it has none. Old or
        // missing rows with no word about it fail here.
        EXPECT_EQ(saysItFailed(panel) || showsItEmpty, !isFresh);
    } else if (marketWatch() && report.holder == Holder::SecurityInformation) {
        // This panel has no `ReportBody` to tell of a failure, so its rows alone are compared.
        EXPECT_EQ(showsRows(reveal(report.holder)), isFresh);
    }
    // A fatal failure inside `recover` leaves only that function. Without this the test would go
    // on, perhaps with no market watch to reveal a panel in.
    ASSERT_NO_FATAL_FAILURE(recover());

    // With the fault over, the same report must load when asked for again, with rows and without
    // the failure text.
    if (report.button) {
        reveal(report.holder);
        ASSERT_TRUE(webIsIdle());
        ask(report);
        ASSERT_TRUE(webIsIdle());
        const HostedPanel* panel = reveal(report.holder);
        EXPECT_TRUE(eventually([panel] { return showsRows(panel) && !saysItFailed(panel); }));
    }
}

} // namespace

namespace {

// Belongs to the suite instantiated above, which covers tests defined after it as well, so it too
// meets every fault.
TEST_P(FaultsAtLogin, TheBroadcastSocketIsLoggingIn)
{
    openDay();
    ASSERT_TRUE(atLoginScreen());
    // The web server's login has the same code, and comes first.
    broker.next(101).run([this](const standin::Request& request) { broker.handToDesk(request); });
    // Registered second, so it catches the second request with this code, the broadcast socket's
    // login. The next line confirms that the web login was not the one held.
    holdBack(101, [this] { tapLogin(Mode::Streaming); });
    ASSERT_EQ(broker.last(101).channel, standin::Channel::Broadcast);
    strike();
    EXPECT_EQ(marketWatch() && session().user->isStreaming(), wasAnswered());
    recover();
}

} // namespace
