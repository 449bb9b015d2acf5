#include "bl/trading/orders/BookModel.h"
#include "support/ui/Lookup.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/RowList.h"

#include <QGuiApplication>
#include <QRegularExpression>

using standin::Channel;
using standin::MarketState;

namespace {

class Trading : public TradingTerminal {
protected:
    void routeOrdersByWeb() { broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = "N"; }

    /// From now on, every status that the order book's changed row shows in turn.
    void followStatuses()
    {
        const RowList* list = orderBook().list;
        const auto note = [this, list](int row) {
            const auto& renderer = dynamic_cast<const BookRenderer&>(*list->itemDelegate());
            const auto record = list->model()->index(row, 0).data(BookModel::RecordRole).value<OrderDetailsPtr>();
            if (const QString status = renderer.rowOf(*record).status; !statuses.endsWith(status))
                statuses << status;
        };
        QObject::connect(list->model(), &BookModel::rowsInserted, &m_follower,
                         [note](const QModelIndex&, int row) { note(row); });
        QObject::connect(list->model(), &BookModel::dataChanged, &m_follower,
                         [note](const QModelIndex& index) { note(index.row()); });
    }

    void refresh(Holder book)
    {
        tapButton(reveal(book), "Refresh");
        ASSERT_TRUE(webIsIdle());
    }

    QStringList statuses;

private:
    QObject m_follower;
};

/// "BUY 100 @ 101.50 PENDING"
QString terms(const BookRow& row)
{
    return (row.side + ' ' + row.quantity + " @ " + row.price + ' ' + row.status).trimmed();
}

TEST_F(Trading, BuysFromAQuoteRowWhichGoesOnTicking)
{
    logIn();
    const QString offer = rows().first()->sSellPrice;
    openTicket("ALPHA");
    EXPECT_EQ(textOf("ddlBuySell") + ' ' + textOf("txtPrice"), "BUY " + offer);
    EXPECT_EQ(textOf("lblLTP") + ' ' + textOf("lblSellPrice"), "101.50 " + offer);
    broker.market.setPrice(alpha, 10300);
    EXPECT_TRUE(showsLastPrice("103.00"));

    enter({.quantity = "100", .price = "101.50"});
    submitAndConfirm();
    EXPECT_EQ(dismissMessages().value(0), "New Order request sent");
    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_EQ(sent({7, 11, 12, 14}), "7=1001|11=1|12=100|14=10150");

    broker.market.setPrice(alpha, 10400);
    EXPECT_TRUE(eventually([&] { return rows().first()->sLTP == "104.00"; }));
}

TEST_F(Trading, TheTicketFollowsItsInstrumentAndTheChoicesMade)
{
    broker.accounts["TRADER"].segments << standin::Adx;
    logIn();
    const auto changeTo = [this](const char* symbol, const char* exchange, const char* instrument) {
        tap(control("btnChangeScrip"));
        ASSERT_TRUE(lookUp(zuno, symbol, exchange, instrument));
        tapLookupResult(zuno);
    };
    const auto captions = [this] {
        QStringList shown = visibleTexts(ticket()).filter(QRegularExpression("^(Qty|Lot|Trigger|Days|Mkt Prot|Fill)"));
        shown.sort();
        return shown.join(' ');
    };

    openTicket("ALPHA");
    EXPECT_EQ(captions(), "Qty :");
    enter({.type = "SL"});
    EXPECT_EQ(captions(), "Qty : Trigger Price :");

    changeTo("GOLD", "MCX", "FUTCOM");
    EXPECT_EQ(captions(), "Lot :");
    pick(control("ddlValidity"), "GTD");
    enter({.type = "RL MKT"});
    EXPECT_EQ(captions(), "Days : Lot : Mkt Prot % :");

    changeTo("PEARL", "ADX", "EQUITIES");
    EXPECT_EQ(captions(), "Fill : Qty :");
}

TEST_F(Trading, FollowsAnOrderToItsLastFillByEitherRoute)
{
    for (const Channel route : {Channel::Interactive, Channel::Web}) {
        if (route == Channel::Web) {
            restart();
            routeOrdersByWeb();
        }
        logIn();
        const auto tradesBefore = tradeBook().rows.size();
        statuses.clear();
        followStatuses();

        openTicket("ALPHA");
        enter({.quantity = "100", .price = "100"});
        submitAndConfirm();
        const QStringList boxes = dismissMessages();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_TRUE(boxes.last().contains("100@100.00 DAY Confirmed")) << boxes.last().toStdString();
        EXPECT_EQ(statuses, (QStringList{"CLIENT XMITTED", "OMS XMITTED", "PENDING"}));
        EXPECT_EQ(broker.last(121).channel, route);

        const QString order = broker.orders.orders().back().gatewayNo;
        broker.orders.fill(order, 30);
        EXPECT_TRUE(dismissMessages().value(0).startsWith("TRADE: NO"));
        EXPECT_EQ(terms(orderBook().row(order)), "BUY 70 @ 100.00 PENDING");
        EXPECT_EQ(terms(tradeBook().row(order)), "BUY 30 @ 100.00");

        broker.orders.fill(order, 70);
        EXPECT_EQ(dismissMessages().size(), 1);
        EXPECT_EQ(terms(orderBook().row(order)), "BUY 0 @ 100.00 EXECUTED");
        EXPECT_EQ(tradeBook().rows.size(), tradesBefore + 2);
    }
}

TEST_F(Trading, TheBooksOpenWithTheDaysBusinessNewestFirst)
{
    const QString older = broker.orders.place(alpha, standin::Buy, 100, 10000);
    broker.orders.fill(older, 40);
    clock.advance(std::chrono::seconds(1));
    const QString newer =
        broker.orders.place(broker.market.instrument("USDINR", standin::NseCurrency), standin::Sell, 5, 612575990, "M");
    broker.orders.fill(newer, 5);
    logIn();

    const ShownBook orders = orderBook();
    const ShownBook trades = tradeBook();
    ASSERT_EQ(orders.rows.size(), 2);
    ASSERT_EQ(trades.rows.size(), 2);
    EXPECT_EQ(terms(orders.rows[0]), "SELL 0 @ 61.2575 EXECUTED");
    EXPECT_EQ(terms(orders.rows[1]), "BUY 60 @ 100.00 PENDING");
    EXPECT_EQ(terms(trades.rows[0]), "SELL 5 @ 61.2575");
    EXPECT_EQ(terms(trades.rows[1]), "BUY 40 @ 100.00");
    for (const ShownBook& book : {orders, trades}) {
        EXPECT_EQ(book.rows[1].time, broker.orders.order(older).time.toString("HH:mm:ss"));
        EXPECT_TRUE(book.rows[1].description.startsWith("ALPHA"));
        EXPECT_EQ(book.list->currentIndex().row(), 0);
    }
    EXPECT_EQ(trades.rows[1].tradeNo + ' ' + trades.rows[1].product, "5001 DELIVERY");
}

TEST_F(Trading, AnAcceptedModifyChangesTheRowAndARejectedOneRestoresIt)
{
    logIn();
    const QString order = sell("ALPHA", 100, "123.45");
    broker.orders.fill(order, 60);
    dismissMessages();

    openDetails(order);
    tapButton(zuno, "Modify");
    EXPECT_EQ(textOf("ddlBuySell") + ' ' + textOf("txtQty") + ' ' + textOf("txtPrice"), "SELL 40 123.45");
    tapButton(ticket(), "Back");
    EXPECT_FALSE(topPopUp(zuno));

    modify(order, {.price = "122"});
    EXPECT_EQ(sent({22, 12, 14, 28}), "22=2|12=40|14=12200|28=" + order);
    EXPECT_EQ(terms(orderBook().row(order)), "SELL 40 @ 122.00 PENDING");

    broker.orders.rejectNextOrder("Price is outside the band");
    modify(order, {.quantity = "90", .price = "150"});
    EXPECT_EQ(terms(orderBook().row(order)), "SELL 40 @ 122.00 PENDING");
    openDetails(order);
    EXPECT_TRUE(visibleTexts(topPopUp(zuno)).contains("Price is outside the band"));
    EXPECT_EQ(detail("Traded Qty"), "60");
}

TEST_F(Trading, AModifyThatTheWebServerRefusesLeavesTheOldPrice)
{
    routeOrdersByWeb();
    logIn();
    const QString order = buy("ALPHA", 100, "100");
    broker.next(121).answer("1");
    openDetails(order);
    tapButton(zuno, "Modify");
    enter({.price = "99"});
    submitAndConfirm();

    EXPECT_EQ(dismissMessages().last(), "Failed to send order request.");
    EXPECT_EQ(sent({22, 14}), "22=2|14=9900");
    EXPECT_EQ(terms(orderBook().row(order)), "BUY 100 @ 100.00 PENDING");
}

TEST_F(Trading, CancelsOnceAndOnlyAfterYes)
{
    logIn();
    const QString order = buy("ALPHA", 100, "100");
    const QString clientNo = broker.last(121).value(10);
    followStatuses();
    openDetails(order);
    tapButton(zuno, "Cancel");
    tapButton(zuno, "No");
    EXPECT_EQ(ordersSent(), 1);

    openDetails(order);
    doubleTap(named(zuno, "btnCancelOrder"));
    ASSERT_TRUE(shows("Do you want to submit cancel order ? "));
    doubleTap(named(zuno, "btnYes"));
    EXPECT_EQ(dismissMessages().value(0), "Order cancellation request sent");
    EXPECT_EQ(ordersSent(), 2);
    EXPECT_EQ(sent({22, 28, 10}), "22=3|28=" + order + "|10=" + clientNo);
    EXPECT_EQ(statuses, (QStringList{"PENDING", "OMS Cancel Xmitted", "CANCELLED"}));

    openDetails(order);
    for (const char* button : {"btnModifyOrder", "btnCancelOrder"})
        EXPECT_TRUE(named(zuno, button)->isVisible() && !named(zuno, button)->isEnabled()) << button;
}

TEST_F(Trading, InLiteModeARequestIsLookedUpOnceAcceptedAndTheRestChangesOnRefresh)
{
    logIn(Mode::Lite);
    const QString order = buy("ALPHA", 100, "100");
    ASSERT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(terms(orderBook().row(order)), "BUY 100 @ 100.00 PENDING");
    for (int time = 0; time < 3; ++time)
        refresh(Holder::OrderBook);
    ASSERT_EQ(orderBook().rows.size(), 1);

    broker.orders.fill(order, 25);
    EXPECT_EQ(terms(orderBook().row(order)), "BUY 100 @ 100.00 PENDING");
    cancel(order);
    EXPECT_EQ(terms(orderBook().row(order)), "BUY 75 @ 100.00 CANCELLED");
    EXPECT_TRUE(tradeBook().rows.isEmpty());
    for (const Holder book : {Holder::TradeBook, Holder::OrderBook, Holder::TradeBook})
        refresh(book);
    EXPECT_EQ(terms(orderBook().row(order)), "BUY 75 @ 100.00 CANCELLED");
    EXPECT_EQ(tradeBook().rows.size(), 1);
}

TEST_F(Trading, AfterTheCloseOrdersGoAsAfterMarketOrders)
{
    broker.status.set(standin::NseCash, {{MarketState::Normal, MarketState::Closed}, {MarketState::AfterMarket}});
    logIn();
    session().user->saCRPProductTypeAllowedForUser = {"1:MARGIN$DELIVERY$MTF"};
    openTicket("ALPHA");
    enter({.product = "MTF", .quantity = "10", .price = "100"});
    submitAndConfirm();
    EXPECT_EQ(dismissMessages(), QStringList{"AMO order not allowed for MTF"});
    EXPECT_EQ(ordersSent(), 0);

    enter({.product = "DELIVERY"});
    submitAndConfirm();
    dismissMessages();
    EXPECT_EQ(sent({368}), "368=AD");
    openTicket("ALPHA");
    enter({.product = "MARGIN", .quantity = "10", .price = "100"});
    submitAndConfirm();
    dismissMessages();
    EXPECT_EQ(sent({368}), "368=AM");

    const QString order = broker.orders.orders().back().gatewayNo;
    EXPECT_TRUE(becomes(order, "AMO SUBMITTED"));
    modify(order, {.price = "99"});
    EXPECT_EQ(sent({22, 14, 368}), "22=2|14=9900|368=AM");
    cancel(order);
    EXPECT_EQ(sent({22, 368}), "22=3|368=AM");
    EXPECT_TRUE(becomes(order, "AMO CANCELLED"));
}

TEST_F(Trading, NothingIsTakenForSentWhileTheSocketIsClosed)
{
    logIn();
    const QString order = buy("ALPHA", 100, "100");
    openTicket("ALPHA");
    enter({.quantity = "10", .price = "99"});

    // The terminal's attempt to log its sockets in again gets no answer for now.
    broker.every(255).withhold();
    broker.closeSockets(Channel::Interactive);
    ASSERT_TRUE(acknowledge("Connection lost."));
    submitAndConfirm();
    EXPECT_TRUE(acknowledge("Re-establishing server connection. Kindly try after sometime."));
    tapButton(ticket(), "Back");

    openDetails(order);
    tapButton(zuno, "Cancel");
    tapButton(zuno, "Yes");
    EXPECT_TRUE(acknowledge("Failed to sent order cancellation request"));
    EXPECT_EQ(ordersSent(), 1);
    ASSERT_EQ(orderBook().rows.size(), 1);

    broker.orders.fill(order, 30);
    broker.restore(255);
    broker.release();
    EXPECT_TRUE(eventually([&] { return orderBook().row(order).quantity == "70" && tradeBook().rows.size() == 1; }));
    dismissMessages();
    cancel(order);
    EXPECT_TRUE(becomes(order, "CANCELLED"));
}

TEST_F(Trading, NoFillIsMissedWhateverTheScreenIsDoing)
{
    logIn();
    const QString order = buy("ALPHA", 100, "100");
    int fills = 0;
    const auto fill = [&] {
        broker.orders.fill(order, 10);
        ++fills;
    };
    const auto allShown = [&] {
        dismissMessages();
        return eventually([&] {
            return tradeBook().rows.size() == fills && orderBook().row(order).quantity.toInt() == 100 - 10 * fills;
        });
    };

    // A list load deactivates the panels, here with a fill on its way.
    const auto downloads = broker.count(-23) + broker.count(-24);
    WatchListLoader& watch = marketWatch()->watchList();
    fill();
    watch.ddlProfile_changeHandler(watch.ddlProfileList().last().data);
    fill();
    EXPECT_EQ(dismissMessages().size(), 2);
    EXPECT_TRUE(allShown());

    chooseFromMenu("Reports");
    fill();
    EXPECT_TRUE(allShown());

    tapButton(revealWatchList(), "Edit profile");
    fill();
    EXPECT_EQ(dismissMessages().size(), 1);
    EXPECT_EQ(broker.count(-23) + broker.count(-24), downloads);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    fill();
    settle();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(eventually([&] { return session().user->bIntractivePortConnect; }));
    EXPECT_TRUE(allShown());
    fill();
    EXPECT_EQ(dismissMessages().size(), 1);
    EXPECT_TRUE(allShown());
}

} // namespace
