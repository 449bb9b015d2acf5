/*
 * Carries out trades through the visible controls and reads the outcome from two sides, the test
 * broker's records and the rows on the screen. A new order goes from the quote row through the
 * ticket and its confirmation; a change starts from the order's details. These paths end in
 * dismissMessages, which first lets outstanding traffic arrive, so that the broker's records can
 * be read straight afterwards. Books are read afresh for each question, because a ShownBook is a
 * snapshot and does not follow later changes.
 */
#include "support/ui/TradingTerminal.h"

#include "bl/trading/orders/BookModel.h"
#include "bl/trading/requests/RequestLife.h"
#include "common/OrderVocabulary.h"
#include "communication/Communicator.h"
#include "support/BusRecorder.h"
#include "ui/components/Alerts.h"
#include "ui/components/CallDown.h"
#include "ui/components/RowList.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace {

/// No server has a message of this code.
constexpr int echo = 9999;

// Scrolling comes first because the tap is aimed at a point of the viewport, where a row out of
// sight has no place. A missing row ends only this function, and the caller goes on.
void tapArea(RowList* list, int row, const QString& area)
{
    ASSERT_GE(row, 0) << "no such row";
    list->scrollTo(list->model()->index(row, 0));
    tap(list->viewport(), list->areaRect(row, area).center());
}

} // namespace

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

int ShownBook::placeOf(const QString& orderNo) const
{
    // Callers rely on the -1: row() hands it to QList::value, which answers an index out of range
    // with an empty BookRow, and tapArea reports it as a missing row.
    const auto found = std::ranges::find(rows, orderNo, &BookRow::orderNo);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

QString TradingTerminal::buy(const QString& symbol, int quantity, const QString& price)
{
    return place(symbol, "Buy", quantity, price);
}

QString TradingTerminal::sell(const QString& symbol, int quantity, const QString& price)
{
    return place(symbol, "Sell", quantity, price);
}

QString TradingTerminal::place(const QString& symbol, const QString& side, int quantity, const QString& price)
{
    const auto& placed = broker.orders.orders();
    // The count from before the submission tells a new order from an older one. If it has not
    // grown, the result is an empty string and not the number of the previous order.
    const std::size_t before = placed.size();
    openTicket(symbol, side);
    enter({.quantity = QString::number(quantity), .price = price});
    submitAndConfirm();
    EXPECT_TRUE(dismissMessages().contains("New Order request sent"));
    EXPECT_EQ(placed.size(), before + 1);
    return placed.size() > before ? placed.back().gatewayNo : QString();
}

void TradingTerminal::modify(const QString& order, const OrderTerms& terms)
{
    openDetails(order);
    tapButton(zuno, "Modify");
    goOnBesideAnOpenChange();
    enter(terms);
    submitAndConfirm();
    EXPECT_TRUE(dismissMessages().contains("Modify Order request sent"));
}

void TradingTerminal::cancel(const QString& order)
{
    openDetails(order);
    tapButton(zuno, "Cancel");
    goOnBesideAnOpenChange();
    ASSERT_TRUE(shows("Do you want to submit cancel order ? "));
    tapButton(zuno, "Yes");
    EXPECT_TRUE(dismissMessages().contains("Order cancellation request sent"));
}

// Has to run straight after Modify or Cancel is tapped, since this question comes ahead of the
// ticket or the cancel confirmation. It does not wait: when the question is not up, nothing is
// tapped.
void TradingTerminal::goOnBesideAnOpenChange()
{
    if (popUpText(zuno).contains("is not confirmed yet and may still be carried out."))
        tapButton(zuno, "Yes");
}

ShownBook TradingTerminal::book(Holder holder)
{
    ShownBook shown{.list = reveal(holder)->findChild<RowList*>(), .rows = {}};
    // Rows are read through the list's own delegate, so they hold the texts as displayed and not
    // raw model values. The casts are to references, so a list with another delegate or model
    // throws std::bad_cast.
    const auto& renderer = dynamic_cast<const BookRenderer&>(*shown.list->itemDelegate());
    const auto& model = dynamic_cast<const BookModel&>(*shown.list->model());
    for (int row = 0; row < model.rowCount(); ++row)
        shown.rows << renderer.rowOf(*model.at(row));
    return shown;
}

testing::AssertionResult TradingTerminal::becomes(const QString& order, const QString& status)
{
    // The book is read again on every poll. An order that is not listed yet has an empty status,
    // so the wait simply goes on.
    if (eventually([&] { return orderBook().row(order).status == status; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the status is \"" << orderBook().row(order).status.toStdString() << '"';
}

void TradingTerminal::openTicket(const QString& symbol, const QString& side)
{
    const auto found =
        std::ranges::find(rows(), symbol, [](const MWRObjectPtr& row) { return row->oScrip->getSymbol(); });
    ASSERT_TRUE(found != rows().end()) << symbol.toStdString() << " is not watched";
    // The position among the watch list's rows doubles as the row in the list widget, so both must
    // keep the same order.
    tapArea(named<RowList>(revealWatchList(), "lstScrips"), static_cast<int>(found - rows().begin()),
            MarketWatchRendererAS::buySellArea);
    tapButton(zuno, side);
    ASSERT_TRUE(ticket()) << popUpText(zuno).toStdString();
}

void TradingTerminal::enter(const OrderTerms& terms)
{
    using Entry = std::pair<const char*, QString>;
    for (const auto& [list, label] : {Entry{"ddlProductType", terms.product}, Entry{"ddlOrderType", terms.type}}) {
        if (!label.isEmpty())
            pick(control(list), label);
    }
    for (const auto& [box, text] :
         {Entry{"txtQty", terms.quantity}, Entry{"txtPrice", terms.price}, Entry{"txtTriggerPrice", terms.trigger}}) {
        // As an empty term means "leave it", a box cannot be emptied through this method.
        if (!text.isEmpty())
            typeInto(control(box), text);
    }
}

void TradingTerminal::openDetails(const QString& order)
{
    // Reading the book also brings it into sight, which the tap needs.
    const ShownBook orders = orderBook();
    tapArea(orders.list, orders.placeOf(order), OrderBookRendererAS::moreArea);
}

std::optional<QString> TradingTerminal::detail(const QString& caption) const
{
    // The value is taken to be the line after the caption. With the lines "Price" and "100", the
    // caption "Price" gives "100". The caption must match a whole line, and one on the last line
    // gives an empty string, not nullopt.
    const QStringList texts = popUpText(zuno).split(u'\n');
    const qsizetype place = texts.indexOf(caption);
    return place < 0 ? std::nullopt : std::optional(texts.value(place + 1));
}

// Web requests are awaited on both sides of the socket's echo, because what arrives on the socket
// may set off further requests. Without a streaming user on a connected interactive socket, the
// echo is left out.
void TradingTerminal::awaitTraffic()
{
    EXPECT_TRUE(webIsIdle());
    if (session().user && session().user->isStreaming() && session().user->bIntractivePortConnect) {
        // A socket keeps order both ways, so the echo comes back behind all that was under way.
        broker.next(echo).answer(standin::message(echo));
        // The recorder has to exist before the message goes out, or the answer could pass unseen.
        // The wait also ends when the user is gone, as after a logout, since the echo may then
        // never come.
        const BusRecorder bus{echo};
        session().Comm->sendInteractiveRequest(standin::message(echo));
        EXPECT_TRUE(eventually([&] { return !bus.messages.isEmpty() || !session().user; }));
    }
    EXPECT_TRUE(webIsIdle());
}

QStringList TradingTerminal::dismissMessages()
{
    awaitTraffic();
    QStringList texts;
    // The number of pop-ups at the start bounds the loop, so boxes that keep reappearing cannot
    // hold it for ever. It stops early at a pop-up that is not a message box. The newest lies on
    // top, so prepending turns B, then A, into A, B.
    for (auto left = zuno->popUpLayer().popUps().size(); left > 0 && dynamic_cast<Alerts*>(topPopUp(zuno)); --left) {
        texts.prepend(popUpText(zuno));
        tapButton(zuno, "OK");
    }
    return texts;
}

void TradingTerminal::passTheSettlingWindow()
{
    letTimePass(RequestLife::settlingWindow);
    awaitTraffic();
}

void TradingTerminal::letTimePass(std::chrono::seconds span, const std::function<void()>& afterEachStep)
{
    using namespace std::chrono_literals;
    // Steps shorter than the network monitor's probes, each awaiting what it set off. A post that the broker holds
    // stays open until its own time limit.
    for (auto passed = 0s; passed < span; passed += 5s) {
        // Replies open before the step are noted so that only new ones are awaited; this is what
        // lets a held post stay open.
        const QList<QNetworkReply*> before = qApp->findChildren<QNetworkReply*>();
        // The last step is cut to what remains: a span of 12 s runs as 5, 5 and 2 s. A span of
        // zero takes no step and makes no call to afterEachStep.
        clock.advance(std::min(5s, span - passed));
        EXPECT_TRUE(eventually([&before] {
            settle();
            QCoreApplication::sendPostedEvents();
            const QList<QNetworkReply*> now = qApp->findChildren<QNetworkReply*>();
            return std::ranges::all_of(now, [&before](QNetworkReply* reply) { return before.contains(reply); });
        }));
        if (afterEachStep)
            afterEachStep();
    }
}

bool TradingTerminal::showsUnconfirmed()
{
    return std::ranges::any_of(orderBook().rows,
                               [](const BookRow& row) { return row.status.endsWith("NOT CONFIRMED"); });
}

QWidget* TradingTerminal::ticket() const
{
    // Looks through all pop-ups, not just the top one, so the ticket is still found beneath a
    // confirmation or message box.
    for (PopUp* popUp : zuno->popUpLayer().popUps()) {
        if (qobject_cast<OrderEntryPopup*>(popUp))
            return popUp;
    }
    return nullptr;
}

QWidget* TradingTerminal::control(const QString& name) const
{
    // An open ticket is searched alone, so that a control of the same name on the screen behind it
    // is not taken instead.
    return named(ticket() ? ticket() : zuno, name);
}

QString TradingTerminal::textOf(const QString& name) const
{
    const QWidget* widget = control(name);
    if (const auto* list = qobject_cast<const CallDown*>(widget))
        return list->text();
    // Reading the "text" property serves labels and boxes alike without a cast. A widget that
    // lacks the property gives an empty string.
    return widget ? widget->property("text").toString() : QString();
}

bool TradingTerminal::showsLastPrice(const QString& price)
{
    return eventually([&] {
        // Time moves 1 ms with each poll, so how far the clock has gone on return depends on the
        // number of polls.
        clock.advance(std::chrono::milliseconds(1));
        return textOf("lblLTP") == price;
    });
}

void TradingTerminal::submitAndConfirm()
{
    tapButton(ticket(), "Submit");
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    tapButton(zuno, "Yes");
}

QString TradingTerminal::sent(std::initializer_list<int> tags) const
{
    // The word "nothing" makes a failed comparison readable when no order has arrived.
    if (!received(121))
        return "nothing";
    QStringList fields;
    for (const int tag : tags)
        fields << QString::number(tag) + '=' + broker.last(121).value(tag);
    return fields.join('|');
}

int TradingTerminal::ordersSent()
{
    awaitTraffic();
    return broker.count(121);
}

// The line formats must stay the same as in shownBooks, or the two lists no longer compare equal.
// Sorting takes away differences of order between the broker's records and the screen.
QStringList TradingTerminal::brokersBooks() const
{
    QStringList lines;
    for (const standin::Order& order : broker.orders.orders()) {
        lines << QString("%1 %2 %3 @ %4")
                     .arg(order.gatewayNo, Utilities::getOrderStatus(order.status))
                     .arg(order.pending)
                     .arg(order.instrument->priceText(order.price));
    }
    for (const standin::Trade& trade : broker.orders.trades())
        lines << QString("%1 trade %2 %3").arg(trade.order.gatewayNo, trade.number).arg(trade.quantity);
    lines.sort();
    return lines;
}

QStringList TradingTerminal::shownBooks()
{
    QStringList lines;
    for (const BookRow& row : orderBook().rows)
        lines << QString("%1 %2 %3 @ %4").arg(row.orderNo, row.status, row.quantity, row.price);
    // The trade book is revealed second and is therefore the one left in sight.
    for (const BookRow& row : tradeBook().rows)
        lines << QString("%1 trade %2 %3").arg(row.orderNo, row.tradeNo, row.quantity);
    lines.sort();
    return lines;
}
