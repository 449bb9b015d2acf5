#include "journeys/FaultFixture.h"

#include "bl/trading/requests/RequestLife.h"
#include "common/Settings.h"
#include "standin/WebLink.h"
#include "ui/components/Alerts.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/PopUpLayer.h"
#include "ui/login/AccountPopups.h"

#include <QCoreApplication>
#include <QLabel>
#include <QNetworkReply>
#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using standin::Channel;

namespace {

constexpr int socketLogin = 255;
constexpr int orderRequest = 121;
constexpr int conversionRequest = 250;

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

QString statusText(const standin::Order& order)
{
    return order.isOpen() ? "PENDING" : order.status == standin::Order::Executed ? "EXECUTED" : "CANCELLED";
}

/// The rings that turn, or would if their page were shown, each by the class of what it stands in.
QStringList spinningIn(const QWidget* window)
{
    QStringList places;
    for (const auto* ring : window->findChildren<BusyIndicator*>()) {
        const QWidget* place = ring;
        while (place != window && !qobject_cast<const HostedPanel*>(place) && !qobject_cast<const PopUp*>(place))
            place = place->parentWidget();
        if (ring->isVisibleTo(place))
            places << place->metaObject()->className();
    }
    return places;
}

/// Whether a message box that ends so is open, above or below others: a warning of unsettled orders goes on top of
/// the notice that ends a session.
bool showsAmongBoxes(const QWidget* window, const QString& ending)
{
    const PopUpLayer* layer = PopUpLayer::of(window);
    for (const PopUp* popUp : layer ? layer->popUps() : QList<PopUp*>()) {
        if (const auto* message = popUp->findChild<QLabel*>(u"txtaMessage"_s);
            message && message->text().endsWith(ending))
            return true;
    }
    return false;
}

} // namespace

void PrintTo(Fault fault, std::ostream* out)
{
    constexpr std::array names{"SocketDropped", "ServerRestarted", "AnswerWithheld", "Http500",     "Expired",
                               "LoggedOff",     "Garbage",         "CorruptFrame",   "EmptyAnswer", "ServerFailure",
                               "Silence",       "BookedAfter35s",  "BookedAfter90s"};
    static_assert(names.size() == everyFault.size() + slowBookings.size());
    *out << names.at(std::size_t(fault));
}

void FaultFixture::openDay(const QString& client)
{
    m_client = client;
    const standin::Instrument& share = *broker.accounts[client].watchLists.first().instruments.first();
    const bool hasMargin = share.segment == standin::NseCash;
    restingOrder = broker.orders.place(share, standin::Buy, 100, share.quote.last - 100, hasMargin ? "M" : "D", client);
    broker.orders.fill(restingOrder, 10);
    m_restingPrice = broker.orders.order(restingOrder).price;
}

void FaultFixture::holdBack(const standin::Topic& topic, const std::function<void()>& step)
{
    ASSERT_TRUE(webIsIdle());
    broker.next(topic).run([this](const standin::Request& request) { m_held = request; });
    step();
    ASSERT_TRUE(eventually([this] { return m_held.web || m_held.socket; })) << "nothing was sent";
    ASSERT_TRUE(eventually([this] { return qApp->findChildren<QNetworkReply*>().size() == (m_held.web ? 1 : 0); }));
    if (dynamic_cast<Alerts*>(topPopUp(zuno))) {
        boxes << popUpText(zuno);
        tapButton(zuno, "OK");
    }
}

void FaultFixture::actWithoutAnswering()
{
    actWithoutAnswering(m_held);
    m_actedOn = true;
}

void FaultFixture::actWithoutAnswering(const standin::Request& request)
{
    standin::Request mute = request;
    mute.web = nullptr;
    // The position desk answers on the request's own socket; the order desk tells every socket of the client.
    if (request.code() == conversionRequest)
        mute.socket = nullptr;
    else if (request.socket)
        broker.orders.loseMessagesOfNextRequest();
    broker.handToDesk(mute);
}

standin::Request FaultFixture::holdAnother(const standin::Topic& topic, const std::function<void()>& step)
{
    const auto caught = std::make_shared<standin::Request>();
    broker.next(topic).run([caught](const standin::Request& request) { *caught = request; });
    step();
    EXPECT_TRUE(eventually([&caught] { return caught->web || caught->socket; })) << "nothing was sent";
    // Its post stays open, so the box that tells of its sending is read without waiting for the web.
    settle();
    readOpenBoxes();
    return *caught;
}

void FaultFixture::changeHeldBack(bool isModification)
{
    if (isModification) {
        tapButton(zuno, "Modify");
        enter({.price = "100.25"});
        holdBack(121, [this] { submit(); });
    } else {
        tapButton(zuno, "Cancel");
        holdBack(121, [this] { confirm(); });
    }
}

void FaultFixture::fillInATicket()
{
    openTicket("ALPHA");
    enter({.quantity = "25", .price = "99"});
}

void FaultFixture::confirm()
{
    tapButton(zuno, "Yes");
    ++ordersConfirmed;
}

void FaultFixture::submit()
{
    tapButton(ticket(), "Submit");
    confirm();
}

void FaultFixture::strike(Fault fault)
{
    ASSERT_FALSE(HasFailure()) << "the situation did not come about";
    m_fault = fault;
    m_wasAtMarketWatch = marketWatch() != nullptr;
    switch (fault) {
    case Fault::SocketDropped:
        dropSockets();
        break;
    case Fault::ServerRestarted:
        stopServer();
        break;
    case Fault::AnswerWithheld:
        letTimeRunOut();
        break;
    case Fault::Http500:
        answerWithBytes(500, "Internal Server Error");
        break;
    case Fault::Expired:
        answerWith("-100");
        break;
    case Fault::LoggedOff:
        logOff();
        break;
    case Fault::Garbage:
        answerWithBytes(200, "<html>\xff\xfe<b>Sign in to use this network</b></html>");
        break;
    case Fault::CorruptFrame:
        corruptAFrame();
        break;
    case Fault::EmptyAnswer:
        answerWithBytes(200, {});
        break;
    case Fault::ServerFailure:
        answerWith("-101");
        break;
    case Fault::Silence:
        keepSilent();
        break;
    case Fault::BookedAfter35s:
        bookLate(35s);
        break;
    case Fault::BookedAfter90s:
        bookLate(90s);
        break;
    }
    broker.orders.fill(restingOrder, 7);
    readBoxes();
}

// The sockets stay out until `recover`. A terminal that has none loses its web connection.
void FaultFixture::dropSockets()
{
    if (broker.sockets(Channel::Interactive).isEmpty()) {
        m_held.drop();
        return;
    }
    broker.every(socketLogin).withhold();
    broker.closeSockets(Channel::Interactive);
    broker.closeSockets(Channel::Broadcast);
    awaitSocketLoss();
    if (m_held.channel == Channel::Web)
        serve();
}

void FaultFixture::stopServer()
{
    const bool hadSockets = !broker.sockets(Channel::Interactive).isEmpty();
    broker.stop();
    if (hadSockets)
        awaitSocketLoss();
}

void FaultFixture::awaitSocketLoss()
{
    // A socket that closes before its login is answered is a login that is never answered.
    if (m_held.code() == socketLogin)
        letTimeRunOut();
    // The market watch says so; a login goes on in Lite mode.
    EXPECT_TRUE(eventually([this] { return !isStreaming() || !session().user->bIntractivePortConnect; }));
}

// Where no socket is logged in, the notice comes in place of the answer.
void FaultFixture::logOff()
{
    const bool bySocket = std::ranges::any_of(broker.sockets(Channel::Interactive), &standin::SocketLink::isLoggedIn);
    broker.accounts.logOff(m_client, "Closed by the dealer");
    if (!bySocket)
        m_held.answer(standin::message(109, {{19, "Closed by the dealer"}}));
    if (bySocket || m_held.socket) {
        EXPECT_TRUE(eventually([this] { return showsAmongBoxes(zuno, "Closed by the dealer"); }));
    }
    if (bySocket && m_held.web)
        m_held.answer("-100");
}

// A fill goes before the corrupt frame; the answer, another fill and later the quotes come behind it.
void FaultFixture::corruptAFrame()
{
    broker.orders.fill(restingOrder, 3);
    for (standin::SocketLink* socket : broker.sockets(Channel::Interactive) + broker.sockets(Channel::Broadcast)) {
        QByteArray frame = socket->frame({standin::message(109, {{19, "This must never be read"}})});
        for (qsizetype at = frame.size() / 2; at < frame.size(); ++at)
            frame[at] = char(~frame.at(at));
        socket->write(frame);
    }
    serve();
    if (!m_wasAtMarketWatch) {
        EXPECT_TRUE(atMarketWatch());
    }
}

// On a socket these two are only noise, and the answer is still missing.
void FaultFixture::answerWith(const QString& text)
{
    m_held.answer(text);
    if (m_held.socket)
        letTimeRunOut();
}

void FaultFixture::answerWithBytes(int status, const QByteArray& body)
{
    m_held.answerRaw(status, body);
    if (m_held.socket) {
        m_held.socket->write("HTTP/1.1 " + QByteArray::number(status) + "\r\n\r\n" + body);
        letTimeRunOut();
    }
}

// A posted order or conversion is given longer than the notice, so that a late answer still counts.
std::chrono::seconds FaultFixture::answerTimeLimit() const
{
    const bool isPostedRequest = m_held.web && (m_held.code() == orderRequest || m_held.code() == conversionRequest);
    return isPostedRequest ? RequestLife::postTimeLimit : RequestLife::answerTimeLimit;
}

void FaultFixture::letTimeRunOut()
{
    clock.advance(answerTimeLimit());
    m_timedOut = true;
}

// Beyond every time limit of the terminal's own.
void FaultFixture::keepSilent()
{
    m_neverServed = true;
    clock.advance(answerTimeLimit() + 1s);
    m_timedOut = true;
}

// The post is open meanwhile, so the boxes are read as they come, without waiting for the web to be idle.
void FaultFixture::readOpenBoxes()
{
    while (dynamic_cast<Alerts*>(topPopUp(zuno))) {
        boxes << popUpText(zuno);
        tapButton(zuno, "OK");
    }
}

void FaultFixture::readSettledBoxes()
{
    settle();
    readOpenBoxes();
}

void FaultFixture::logInBy(const Road& road)
{
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
    broker.accounts[standin::usualClient].vendor = standin::Account::NoSecondFactor;
    logIn(road.mode);
}

void FaultFixture::waitUntil(std::chrono::seconds since)
{
    const auto passed = std::chrono::seconds(m_sentAt.secsTo(clock.now()));
    ASSERT_LE(passed, since);
    letTimePass(since - passed, [this] { readSettledBoxes(); });
    readSettledBoxes();
}

void FaultFixture::bookLate(std::chrono::seconds at)
{
    letTimePass(RequestLife::answerTimeLimit);
    readOpenBoxes();
    // Unless the stream has told of it, the order is now of unknown outcome, and shown so.
    if (!m_actedOn) {
        EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");
    }
    auto since = RequestLife::answerTimeLimit;
    letTimePass(at - RequestLife::answerTimeLimit, [&] {
        since += 5s;
        readOpenBoxes();
        EXPECT_TRUE(showsTheHeldOrder()) << "at about " << since.count() << " s";
    });
    serve();

    const auto& orders = broker.orders.orders();
    ASSERT_EQ(orders.size(), 2);
    EXPECT_TRUE(eventually([&] {
        return orderBook().row(orders.back().gatewayNo).status == statusText(orders.back()) && !showsUnconfirmed();
    })) << orderBook().row("").status.toStdString();
}

bool FaultFixture::showsTheHeldOrder()
{
    const ShownBook book = orderBook();
    const auto& orders = broker.orders.orders();
    const bool isBooked = orders.size() > 1;
    return (isBooked && book.placeOf(orders.back().gatewayNo) >= 0) || book.row("").status == "NOT CONFIRMED";
}

void FaultFixture::serve()
{
    if (m_neverServed)
        return;
    // The stream's word on a request that the broker has acted on is lost for good.
    if (m_actedOn && m_held.web)
        m_held.answer("0");
    else if (!m_actedOn)
        broker.handToDesk(m_held);
    m_answered = !m_timedOut;
}

void FaultFixture::readBoxes()
{
    // Dismissing one box may end the session, or uncover another.
    for (QStringList read = dismissMessages(); !read.isEmpty(); read = dismissMessages())
        boxes += read;
}

void FaultFixture::recover()
{
    ASSERT_FALSE(HasFatalFailure());
    endFault();
    expectNothingSpins();
    // The stream's word on a request that the broker took is lost for good; only the request's time limit can tell.
    if (m_actedOn && m_held.channel != Channel::Web && !m_timedOut) {
        clock.advance(30s);
        readBoxes();
    }

    const bool expired = m_fault == Fault::Expired && m_held.channel == Channel::Web && !expiryIsIgnored;
    if (m_wasAtMarketWatch) {
        EXPECT_EQ(!marketWatch(), expired || m_fault == Fault::LoggedOff) << boxes.join('\n').toStdString();
    }
    if (!marketWatch()) {
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }
    while (topPopUp(zuno) && !HasFailure())
        tapButton(zuno, ticket() && named(ticket(), "txtQty")->isEnabled() ? "Back" : "Cancel");

    expectBooksAgree();
    expectHonestyAboutOrders();
    if (isStreaming() && !marketWatch()->watchList().bProfileEditMode()) {
        const standin::Instrument& watched = *broker.accounts[m_client].watchLists.first().instruments.first();
        const qint64 price = watched.quote.last + 50;
        broker.market.setPrice(broker.market.instrument(watched.symbol, watched.segment), price);
        EXPECT_TRUE(eventually([&] { return rows().first()->sLTP == watched.priceText(price); }));
    }
    expectNothingSpins();
}

void FaultFixture::endFault()
{
    // A request that the terminal has given up on is served after all.
    if (m_timedOut)
        serve();
    broker.restore(socketLogin);
    broker.release();
    if (m_fault == Fault::ServerRestarted) {
        EXPECT_TRUE(broker.start());
        clock.advance(2s);
    }
    if (marketWatch()) {
        EXPECT_TRUE(eventually([this] { return !isStreaming() || session().user->bBroadcastPortConnect; }));
    }
    readBoxes();
    // Lite mode does not ask again by itself, and the depth panel has a time limit of its own.
    if (marketWatch() && !isStreaming()) {
        clock.advance(10s);
        readBoxes();
    }
}

void FaultFixture::logInAgain()
{
    if (dynamic_cast<SecondLevelAuthPopup*>(topPopUp(zuno))) {
        // The server's own failure is told in a box of its own.
        const bool toldInABox = boxes.contains("Failed to process request at server. Please try after sometime.");
        EXPECT_TRUE(toldInABox || !textOf("lblError").isEmpty()) << "the user was not told why";
        tapButton(zuno, "Cancel");
    } else {
        EXPECT_FALSE(boxes.isEmpty()) << "the user was not told why";
    }
    ASSERT_TRUE(webIsIdle());
    broker.accounts[m_client].vendor = standin::Account::NoSecondFactor;
    logIn(Mode::Streaming, m_client);
}

void FaultFixture::expectNothingSpins()
{
    EXPECT_TRUE(eventually([this] { return spinningIn(zuno).isEmpty(); })) << spinningIn(zuno).join(' ').toStdString();
}

// In Streaming mode the books must come right by themselves.
void FaultFixture::expectBooksAgree()
{
    // An order whose outcome is not known keeps a row, marked so, until the broker's book settles it. One that the
    // broker's book has not listed when the window closes goes, and the user is told.
    if (marketWatch() && showsUnconfirmed()) {
        const ShownBook before = orderBook();
        const auto unconfirmedEntries = std::ranges::count_if(
            before.rows, [](const BookRow& row) { return row.orderNo.isEmpty() && row.status == "NOT CONFIRMED"; });
        const auto unshownOrders = std::ranges::count_if(
            broker.orders.orders(), [&](const standin::Order& order) { return before.placeOf(order.gatewayNo) < 0; });
        const qsizetype toldBefore = boxes.filter("was not placed").size();
        passTheSettlingWindow();
        readBoxes();
        EXPECT_EQ(boxes.filter("was not placed").size() - toldBefore, unconfirmedEntries - unshownOrders)
            << boxes.join('\n').toStdString();
    }
    if (!isStreaming()) {
        tapButton(reveal(Holder::OrderBook), "Refresh");
        readBoxes();
        tapButton(reveal(Holder::TradeBook), "Refresh");
    }
    readBoxes();

    QStringList held;
    for (const standin::Order& order : broker.orders.orders()) {
        held << QString("order %1: %2 at %3 %4")
                    .arg(order.gatewayNo, QString::number(order.pending), order.instrument->priceText(order.price),
                         statusText(order));
    }
    for (const standin::Trade& trade : broker.orders.trades())
        held << QString("trade %1: %2").arg(trade.number).arg(trade.quantity);

    QStringList shown;
    for (const BookRow& row : orderBook().rows)
        shown << QString("order %1: %2 at %3 %4").arg(row.orderNo, row.quantity, row.price, row.status);
    for (const BookRow& row : tradeBook().rows)
        shown << QString("trade %1: %2").arg(row.tradeNo, row.quantity);
    EXPECT_EQ(sorted(shown), sorted(held));
}

void FaultFixture::expectHonestyAboutOrders()
{
    const int arrived = ordersSent();
    EXPECT_LE(arrived, ordersConfirmed);

    // "Sent" is said as a request leaves. If it then comes to nothing, the user must hear of that too.
    const standin::Order& resting = broker.orders.order(restingOrder);
    const bool tookEffect = broker.orders.orders().size() > 1 || !resting.isOpen() || resting.price != m_restingPrice;
    const bool saidFailed =
        boxes.contains(Constants::MsgFailToSendOrderReq) || !boxes.filter("was not placed").isEmpty();
    const bool takenBack = saidFailed || !boxes.filter("check the order book").isEmpty()
                           || !boxes.filter(Constants::MsgSessionExpired).isEmpty()
                           || boxes.contains("User successfully logout");
    // The boxes that say so, and not those that speak of a request sent at some time.
    const qsizetype saidSent = boxes.filter(QRegularExpression("(Order|cancellation) request sent")).size();
    EXPECT_LE(saidSent, arrived);
    EXPECT_TRUE(saidSent == 0 || tookEffect || takenBack) << boxes.join('\n').toStdString();
    // A user who believes the box and sends the order again holds two.
    EXPECT_FALSE(saidFailed && tookEffect) << "a request that the broker took was called failed\n"
                                           << boxes.join('\n').toStdString();
}
