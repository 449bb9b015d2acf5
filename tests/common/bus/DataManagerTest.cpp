/*
 * Pins the message bus that queues texts and hands each one to the listeners subscribed to its
 * code, the first value of tag 64. Messages are added first and go out when the queue is drained;
 * listeners may subscribe, leave, throw or drain again while that happens. The bus is static, so
 * the fixture clears it before each test and installs a host that records failures and expiries.
 */
#include "common/bus/DataManager.h"
#include "common/bus/WebAnswer.h"
#include "support/RecordingHost.h"

#include <stdexcept>

namespace {

/// Writes its name and each message into a shared log, then does what the test asks.
struct Listener final : ResponseListener {
    Listener(QStringList& sharedLog, QString ownName)
        : log(sharedLog)
        , name(std::move(ownName))
    {
    }

    void processMessage(const QString& message) override
    {
        log << name + u' ' + message;
        // Moving the action into a local lets it run only once and keeps it alive even if it
        // destroys this listener, as one test does.
        if (const auto once = std::exchange(action, nullptr))
            once();
    }

    QStringList& log;
    QString name;
    std::function<void()> action;
};

class MessageBus : public testing::Test {
protected:
    MessageBus()
    {
        DataManager::Clear();
        DataManager::setHost(&host);
        for (Listener* listener : {&a, &b, &c})
            DataManager::subscribe(listener, 209);
    }

    // The host is a member of this fixture, so the bus must let go of it before it is destroyed.
    ~MessageBus() override { DataManager::setHost(nullptr); }

    QStringList deliver(const QStringList& messages)
    {
        for (const QString& message : messages)
            DataManager::addResponse(message);
        DataManager::handleResponse();
        return std::exchange(log, {});
    }

    RecordingHost host;
    // Declared before the listeners, which hold a reference to it, so that it outlives them.
    QStringList log;
    Listener a{log, "a"};
    Listener b{log, "b"};
    Listener c{log, "c"};
};

} // namespace

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MessageBus, DeliversByFirstCodeInOrderOfSubscription)
{
    // A repeated subscription counts once: a hears each message once, and a single unsubscribe
    // removes b. A null listener, or leaving a code never subscribed to, changes nothing.
    DataManager::subscribe(&a, 209);
    DataManager::subscribe(&b, 209);
    DataManager::subscribe(nullptr, 209);
    DataManager::unsubscribe(&b, 209);
    DataManager::subscribe(&b, -102);
    DataManager::unsubscribe(&c, -102);

    EXPECT_THAT(deliver({"64=209", "64=-102|64=209"}), ElementsAre("a 64=209", "c 64=209", "b 64=-102|64=209"));
    // The code must match exactly, so a space, a leading zero or a trailing letter finds nobody.
    EXPECT_THAT(deliver({"", "1=209", "64=", "64= 209", "64=0209", "64=209x", "64=128"}), IsEmpty());
}

TEST_F(MessageBus, CutsAtAnInnerWrapperOnly)
{
    // The text is cut where "HTTP/1.1" starts, but not if it opens with it. The cut comes before
    // the code is read: the third message shrinks to "1=" and reaches nobody.
    DataManager::subscribe(&a, 7);
    EXPECT_THAT(deliver({"64=7|31=HHTTP HTTP/1.1 200", "HTTP/1.1|64=7|HTTP/1.1", "1=HTTP/1.1|64=7"}),
                ElementsAre("a 64=7|31=HHTTP ", "a HTTP/1.1|64=7|HTTP/1.1"));
}

TEST_F(MessageBus, SkipsNobodyWhenEarlierListenersLeave)
{
    // When a and b leave, c moves up in the list; a loop by plain index would step over it.
    b.action = [&] {
        DataManager::unsubscribe(&a, 209);
        DataManager::unsubscribe(&b, 209);
    };
    EXPECT_THAT(deliver({"64=209", "64=209|2"}), ElementsAre("a 64=209", "b 64=209", "c 64=209", "c 64=209|2"));
}

TEST_F(MessageBus, FollowsChangesMadeDuringADelivery)
{
    std::optional<Listener> replaced(std::in_place, log, "old");
    DataManager::subscribe(&*replaced, 209);
    a.action = [&] {
        DataManager::unsubscribe(&b, 209);
        DataManager::unsubscribe(&a, 209);
        DataManager::subscribe(&a, 209);
    };
    // The new listener takes the old one's storage and so its address, yet counts as a newcomer
    // and gets the current message. Listener a, which only left and came back, does not get it
    // twice.
    replaced->action = [&] { DataManager::subscribe(&replaced.emplace(log, "new"), 209); };

    EXPECT_THAT(deliver({"64=209"}), ElementsAre("a 64=209", "c 64=209", "old 64=209", "new 64=209"));
    // Destroyed without unsubscribing, it must still drop out of the bus.
    replaced.reset();
    EXPECT_THAT(deliver({"64=209"}), ElementsAre("c 64=209", "a 64=209"));
}

TEST_F(MessageBus, GoesOnAfterAListenersError)
{
    a.action = [] { throw std::runtime_error("broken"); };
    // Listener a logs before it throws, so two messages to three listeners still make six entries.
    EXPECT_EQ(deliver({"64=209", "64=209"}).size(), 6);
}

TEST_F(MessageBus, ClearEndsTheDeliveryEvenForWhoSubscribesAgain)
{
    // Clearing drops the rest of this delivery, the queued second message and the subscriptions.
    // The new subscription of c only counts for messages added later.
    a.action = [&] {
        DataManager::Clear();
        DataManager::subscribe(&c, 209);
    };
    EXPECT_THAT(deliver({"64=209", "64=209|2"}), ElementsAre("a 64=209"));
    EXPECT_THAT(deliver({"64=209"}), ElementsAre("c 64=209"));
}

TEST_F(MessageBus, DrainsNest)
{
    DataManager::unsubscribe(&c, 209);
    DataManager::subscribe(&c, -103);
    // The inner drain takes over the queue: it delivers the second message and then -103, and only
    // afterwards does the outer one finish the first message with b.
    a.action = [] {
        DataManager::addResponse("64=-103");
        DataManager::handleResponse();
    };
    EXPECT_THAT(deliver({"64=209", "64=209|2"}),
                ElementsAre("a 64=209", "a 64=209|2", "b 64=209|2", "c 64=-103", "b 64=209"));
}

TEST_F(MessageBus, TurnsThreeWebAnswersAwayToTheHost)
{
    // Only these exact texts are turned away; "-100" counts as an expiry and the other two as
    // failures.
    for (const char* answer : {"404", "-101", "-100"})
        EXPECT_FALSE(DataManager::addHTTPResponse(answer)) << answer;
    DataManager::subscribe(&a, -100);
    for (const char* answer : {"64=-100", "-100 ", "500"})
        EXPECT_TRUE(DataManager::addHTTPResponse(answer)) << answer;

    EXPECT_THAT(deliver({}), ElementsAre("a 64=-100"));
    EXPECT_THAT(host.failures, ElementsAre(404, -101));
    EXPECT_EQ(host.expiries, 1);
}

TEST_F(MessageBus, ReportsFailedWebAnswersToTheHost)
{
    for (const QString answer : {"-100", "-101", "-102", "404", "503"})
        EXPECT_TRUE(WebAnswer::reportFailure(answer)) << answer;
    for (const QString answer : {"", "0", "404|x"})
        EXPECT_FALSE(WebAnswer::reportFailure(answer)) << answer;

    // "503" arrives as -101, and "-100" is missing here because it is counted as an expiry.
    EXPECT_THAT(host.failures, ElementsAre(-101, -102, 404, -101));
    EXPECT_EQ(host.expiries, 1);
}
