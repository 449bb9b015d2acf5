#pragma once

#include "standin/WebLink.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/Alerts.h"

#include <chrono>
#include <string>
#include <tuple>

enum class Ending { TheUserLogsOut, TheUserClosesTheWindow, TheSessionExpires, TheDealerLogsTheClientOff };

inline void PrintTo(Ending ending, std::ostream* out)
{
    switch (ending) {
    case Ending::TheUserLogsOut:
        *out << "TheUserLogsOut";
        break;
    case Ending::TheUserClosesTheWindow:
        *out << "TheUserClosesTheWindow";
        break;
    case Ending::TheSessionExpires:
        *out << "TheSessionExpires";
        break;
    case Ending::TheDealerLogsTheClientOff:
        *out << "TheDealerLogsTheClientOff";
        break;
    }
}

/// Whether what the broker sends of a booking reaches the terminal.
enum class BrokersWord { Heard, Lost };

/// Names a cell of a table of journeys by what each of its values prints as, joined by "_".
struct CellName {
    template <class Values>
    std::string operator()(const testing::TestParamInfo<Values>& cell) const
    {
        std::string name;
        std::apply(
            [&name](const auto&... value) {
                ((name += (name.empty() ? "" : "_") + testing::PrintToString(value)), ...);
            },
            cell.param);
        return name;
    }
};

/// A session that ends while the broker holds an order of it without a word.
class AnEndedSession : public TradingTerminal {
protected:
    /// Has the broker route orders by the road, and log the account in without a second factor.
    void prepareLogin(const Road& road, const QString& account = "TRADER")
    {
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
        broker.accounts[account].vendor = standin::Account::NoSecondFactor;
    }

    void logInBy(const Road& road, const QString& account = "TRADER")
    {
        prepareLogin(road, account);
        logIn(road.mode, account);
    }

    /// Logs in as `logInBy` does, and reads every box that the login shows, the first included.
    void logInReadingEveryBox(const Road& road, const QString& account = "TRADER")
    {
        prepareLogin(road, account);
        ASSERT_NO_FATAL_FAILURE(submitLogin(road.mode, account));
        ASSERT_TRUE(webIsIdle());
        boxes += dismissMessages();
        const auto isQuoted = [](const MWRObjectPtr& row) { return !row->sLifeTimeHigh.isEmpty(); };
        ASSERT_TRUE(eventually([&] { return rows().isEmpty() || std::ranges::any_of(rows(), isQuoted); }));
    }

    /// Sends an order to buy 25 ALPHA that the broker keeps to itself until `bookHeldOrder`, and reads the boxes that
    /// come at once; a posted one stays open meanwhile.
    void sendAnOrderThatIsHeld(int quantity = 25)
    {
        holdTheNextOrder();
        openTicket("ALPHA");
        enter({.quantity = QString::number(quantity), .price = "85.05"});
        submitAndConfirm();
        ASSERT_TRUE(eventually([this] { return m_held.web || m_held.socket; }));
        sentAt = clock.now();
        m_sentSteady = clock.steady();
        readOpenBoxes();
        EXPECT_TRUE(boxes.contains("New Order request sent"));
    }

    /// Has the broker keep the next order to itself until `bookHeldOrder`, whichever run of the program sends it.
    void holdTheNextOrder()
    {
        m_held = {};
        broker.next(121).run([this](const standin::Request& request) { m_held = request; });
    }
    /// Whether the broker holds an order, also one whose sender has gone since.
    bool holdsAnOrder() const { return m_held.code() == 121; }
    /// The run that sent the held order died at once, by the time of day `sentAtByItsClock`, with nothing followed of
    /// it. The next run takes it over from the clock's steady time now: the time that no run was there does not count.
    void takeOverFromARunThatDied(const QDateTime& sentAtByItsClock)
    {
        sentAt = sentAtByItsClock;
        m_sentSteady = clock.steady();
        // Its post died with it.
        m_held.web = nullptr;
    }

    void bookHeldOrder() { broker.handToDesk(m_held); }
    /// The broker books the held order, and every word of it is lost on the way; a post stays unanswered.
    void bookHeldOrderInSilence()
    {
        standin::Request mute = m_held;
        mute.web = nullptr;
        broker.orders.loseMessagesOfNextRequest();
        broker.handToDesk(mute);
    }

    /// Ends the session, and reads the question that the user answers Yes to, and the boxes that follow. Closing the
    /// window ends the run too; any other ending leaves the login screen.
    void end(Ending ending)
    {
        switch (ending) {
        case Ending::TheUserLogsOut:
            chooseFromMenu("Log Out");
            answerYes();
            break;
        case Ending::TheUserClosesTheWindow:
            zuno->close();
            answerYes();
            ASSERT_TRUE(eventually([this] { return !zuno->isVisible(); })) << popUpText(zuno).toStdString();
            break;
        case Ending::TheSessionExpires:
            broker.accounts.expire();
            // The terminal hears of it from its next web request.
            tapButton(reveal(Holder::OrderBook), "Refresh");
            break;
        case Ending::TheDealerLogsTheClientOff:
            broker.accounts.logOff(standin::usualClient, "Closed by the dealer");
            // Without a socket the terminal hears of it as of an expired session.
            if (session().user && !session().user->isStreaming())
                tapButton(reveal(Holder::OrderBook), "Refresh");
            break;
        }
        if (ending != Ending::TheUserClosesTheWindow) {
            EXPECT_TRUE(eventually([this] { return !session().user || dynamic_cast<Alerts*>(topPopUp(zuno)); }));
            readOpenBoxes();
            ASSERT_TRUE(atLoginScreen()) << boxes.join('\n').toStdString();
        }
        // The post of a session that has gone is answered to nobody; the broker keeps the order all the same.
        if (m_held.web) {
            const standin::Request kept = std::exchange(m_held, {});
            kept.drop();
            m_held = kept;
            m_held.web = nullptr;
        }
    }

    void readOpenBoxes()
    {
        QStringList read;
        while (dynamic_cast<Alerts*>(topPopUp(zuno))) {
            read.prepend(popUpText(zuno));
            tapButton(zuno, "OK");
        }
        boxes += read;
    }

    /// Moves the clock on to this long after the held order was sent, on the steady clock, which a change of the time
    /// of day does not move.
    void passUntil(std::chrono::seconds since)
    {
        const auto passed = std::chrono::duration_cast<std::chrono::seconds>(clock.steady() - m_sentSteady);
        ASSERT_LE(passed, since);
        letTimePass(since - passed, [this] { readOpenBoxes(); });
        readOpenBoxes();
    }

    /// The user sends the order again only where the book shows no sign of it, and the broker books the held one. By
    /// `lookUp` the book shows the broker's one order, and nothing ever says that it was not placed.
    void expectOneOrderOnceBooked(std::chrono::seconds lookUp, BrokersWord word = BrokersWord::Heard)
    {
        if (orderBook().rows.isEmpty())
            buy("ALPHA", 25, "85.05");
        if (word == BrokersWord::Heard)
            bookHeldOrder();
        else
            bookHeldOrderInSilence();
        passUntil(lookUp);
        ASSERT_EQ(broker.orders.orders().size(), 1u) << "orders at the broker";
        const standin::Order& booked = broker.orders.orders().front();
        EXPECT_EQ(booked.client, standin::usualClient);
        EXPECT_EQ(orderBook().rows.size(), 1);
        EXPECT_EQ(orderBook().row(booked.gatewayNo).quantity, "25");
        EXPECT_FALSE(showsUnconfirmed());

        passUntil(RequestLife::settlingWindow + std::chrono::minutes(1));
        EXPECT_EQ(shownBooks(), brokersBooks());
        EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
        EXPECT_EQ(broker.orders.orders().size(), 1u);
    }

    QDateTime sentAt;
    QStringList boxes;
    /// The questions answered Yes to in ending sessions.
    QStringList questions;

private:
    void answerYes()
    {
        EXPECT_TRUE(eventually([this] { return topPopUp(zuno) != nullptr; }));
        questions << popUpText(zuno);
        tapButton(zuno, "Yes");
    }

    standin::Request m_held;
    std::chrono::milliseconds m_sentSteady{0};
};
