#pragma once

#include "support/ui/TradingTerminal.h"

enum class Fault {
    SocketDropped,
    ServerRestarted,
    /// The answer comes, but only after the time for it has run out.
    AnswerWithheld,
    Http500,
    Expired,
    LoggedOff,
    /// A page such as a proxy or a captive portal sends.
    Garbage,
    CorruptFrame,
    /// Status 200 with nothing in it.
    EmptyAnswer,
    /// The web server's "-101".
    ServerFailure,
    /// The answer never comes, however long the terminal waits.
    Silence,
    /// A slow server books the request only after the notice, and then answers it.
    BookedAfter35s,
    BookedAfter90s,
};

inline constexpr std::array everyFault{Fault::SocketDropped, Fault::ServerRestarted, Fault::AnswerWithheld,
                                       Fault::Http500,       Fault::Expired,         Fault::LoggedOff,
                                       Fault::Garbage,       Fault::CorruptFrame,    Fault::EmptyAnswer,
                                       Fault::ServerFailure, Fault::Silence};
/// For an order, whose row the user must find in the book all the while.
inline constexpr std::array slowBookings{Fault::BookedAfter35s, Fault::BookedAfter90s};

void PrintTo(Fault fault, std::ostream* out);

/// A journey on which something goes wrong while the terminal waits for an answer. It runs `openDay`, brings about its
/// situation with `holdBack`, calls `strike`, lets the user go on if it likes, and ends with `recover`, which checks
/// what must hold after every fault.
class FaultFixture : public TradingTerminal {
protected:
    /// Gives the client a resting order, part of which has traded. More of it trades during the fault.
    void openDay(const QString& client = standin::usualClient);
    /// Takes a step that sends a request of this topic, which the broker then holds without serving it.
    void holdBack(const standin::Topic& topic, const std::function<void()>& step);
    /// The broker acts on the held request; only its answer is still to come. On a socket the answer is the stream's
    /// word on the request, and that is lost.
    void actWithoutAnswering();
    /// The same for another request that the broker holds, whose answer is lost as well.
    void actWithoutAnswering(const standin::Request& request);
    /// Takes a step that sends one more request of this topic, beside the one that `holdBack` caught, and gives it once
    /// it has arrived; the broker holds it without serving it.
    standin::Request holdAnother(const standin::Topic& topic, const std::function<void()>& step);

    /// Lets the fault hit the held request and the lines, and the user read the boxes that come of it.
    void strike(Fault fault);
    /// Ends the fault, and logs in again if it has ended the session.
    void recover();

    /// Answers the held request with this text. On a socket it is only noise, and the time for the answer runs out.
    void answerWith(const QString& text);
    /// Dismisses the message boxes, adding their texts to `boxes`.
    void readBoxes();
    /// The same, without waiting for the web to be idle, for while a post is held.
    void readOpenBoxes();
    /// The same, once what is under way in the event loop has been handled.
    void readSettledBoxes();

    /// Logs in on this road of order requests.
    void logInBy(const Road& road);
    /// Notes when the request that the journey follows is sent.
    void noteSending() { m_sentAt = clock.now(); }
    /// Lets time pass as far as `since` the noted sending, reading the boxes as they come.
    void waitUntil(std::chrono::seconds since);
    /// Whether the held request got its proper answer in time.
    bool wasAnswered() const { return m_answered; }
    /// The request that `holdBack` caught, for a journey that answers it in a way of its own.
    const standin::Request& heldRequest() const { return m_held; }

    /// In the open details of an order, modifies its price to 100.25 or cancels it; the broker holds the request.
    void changeHeldBack(bool isModification);
    void fillInATicket();
    void confirm();
    void submit();

    QString restingOrder;
    /// Every message box so far.
    QStringList boxes;
    /// How many times the user has said yes to an order, a modification or a cancellation.
    int ordersConfirmed = 0;
    /// For a request that does not go to the session's web server, and so cannot tell of its expiry.
    bool expiryIsIgnored = false;

private:
    void dropSockets();
    void stopServer();
    void logOff();
    void corruptAFrame();
    void answerWithBytes(int status, const QByteArray& body);
    std::chrono::seconds answerTimeLimit() const;
    void letTimeRunOut();
    void keepSilent();
    /// Serves the held request once the terminal's clock has reached `at` since it was sent, looking at the book all
    /// the while.
    void bookLate(std::chrono::seconds at);
    /// Whether the order book shows the held order: as not confirmed until the broker's book has it, then as the
    /// broker's.
    bool showsTheHeldOrder();
    void serve();

    void awaitSocketLoss();
    void endFault();
    void logInAgain();
    bool isStreaming() const { return session().user && session().user->isStreaming(); }

    void expectNothingSpins();
    void expectBooksAgree();
    void expectHonestyAboutOrders();

    QString m_client;
    QDateTime m_sentAt;
    Fault m_fault = Fault::SocketDropped;
    standin::Request m_held;
    bool m_actedOn = false;
    bool m_answered = false;
    bool m_timedOut = false;
    bool m_neverServed = false;
    /// The resting order's price as the day opened.
    qint64 m_restingPrice = 0;
    bool m_wasAtMarketWatch = false;
};
