// A change of a resting order stays open until the broker settles it, whatever the book shows meanwhile, and its mark
// goes with it. The user looks at the book while the broker holds the change.

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/FaultFixture.h"
#include "standin/WebLink.h"

#include <QCoreApplication>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace {

/// When the user taps Refresh, counted from the change's sending.
constexpr auto refreshedAt = 13s;

class ChangeSettling : public FaultFixture {
protected:
    void logInBy(const Road& road)
    {
        openDay();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
        logIn(road.mode);
    }

    /// Lets time pass as far as `since` the change was sent, reading the boxes as they come.
    void waitUntil(std::chrono::seconds since)
    {
        letTimePass(since - m_passed, [this] { readOpenBoxes(); });
        m_passed = since;
    }

    /// Taps Refresh in the order book and waits for the book to come back, while the broker may hold a post.
    void refreshWhileHeld()
    {
        const auto asked = broker.count(-23);
        const auto postsHeld = heldRequest().web ? 1 : 0;
        tapButton(reveal(Holder::OrderBook), "Refresh");
        ASSERT_TRUE(eventually(
            [&] { return broker.count(-23) > asked && qApp->findChildren<QNetworkReply*>().size() == postsHeld; }));
    }

    /// Whether the books come to show what the broker holds, with no row marked.
    testing::AssertionResult showsTheBrokersBooks()
    {
        if (eventually([this] { return shownBooks() == brokersBooks(); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the books show\n"
                                           << shownBooks().join('\n').toStdString() << "\nwhere the broker holds\n"
                                           << brokersBooks().join('\n').toStdString();
    }

private:
    std::chrono::seconds m_passed{0};
};

/// A modification of the price, or a cancellation.
struct Change {
    const char* name;
    bool isModification;
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

class AChangeConfirmedAfterARefresh : public ChangeSettling,
                                      public testing::WithParamInterface<std::tuple<Change, Road>> {};

INSTANTIATE_TEST_SUITE_P(Roads, AChangeConfirmedAfterARefresh,
                         testing::Combine(testing::Values(Change{"Modification", true}, Change{"Cancellation", false}),
                                          testing::ValuesIn(roads)),
                         [](const auto& cell) {
                             return std::string(std::get<Change>(cell.param).name) + '_'
                                    + std::get<Road>(cell.param).name;
                         });

TEST_P(AChangeConfirmedAfterARefresh, LosesItsMarkWhenTheBrokerConfirmsIt)
{
    const auto& [change, road] = GetParam();
    logInBy(road);
    openDetails(restingOrder);
    changeHeldBack(change.isModification);
    waitUntil(refreshedAt);
    ASSERT_NO_FATAL_FAILURE(refreshWhileHeld());

    waitUntil(20s);
    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_EQ(broker.orders.order(restingOrder).isOpen(), change.isModification);
    EXPECT_TRUE(showsTheBrokersBooks());
}

/// A term of the order other than its price and its quantity, and the value that a modification gives it.
struct OtherTerm {
    const char* name;
    const char* control;
    const char* value;
    /// Its tag in the request, and the value that goes out.
    int tag;
    const char* sent;
};

void PrintTo(const OtherTerm& term, std::ostream* out)
{
    *out << term.name;
}

class AModificationOfAnotherTerm : public ChangeSettling,
                                   public testing::WithParamInterface<std::tuple<OtherTerm, Road>> {};

INSTANTIATE_TEST_SUITE_P(Roads, AModificationOfAnotherTerm,
                         testing::Combine(testing::Values(OtherTerm{"Validity", "ddlValidity", "IOC", 16, "4"},
                                                          OtherTerm{"DisclosedQuantity", "txtDiscQty", "50", 13, "50"}),
                                          testing::ValuesIn(roads)),
                         [](const auto& cell) {
                             return std::string(std::get<OtherTerm>(cell.param).name) + '_'
                                    + std::get<Road>(cell.param).name;
                         });

TEST_P(AModificationOfAnotherTerm, IsMadeOnlyWhenAListingShowsThatTerm)
{
    const auto& [term, road] = GetParam();
    logInBy(road);
    openDetails(restingOrder);
    tapButton(zuno, "Modify");
    ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
    if (QString(term.control).startsWith("ddl"))
        pick(control(term.control), term.value);
    else
        typeInto(control(term.control), term.value);
    holdBack(121, [this] { submit(); });
    ASSERT_EQ(heldRequest().value(term.tag), term.sent);

    // The book at the refresh still shows the order as it was, which says nothing of the change.
    waitUntil(refreshedAt);
    ASSERT_NO_FATAL_FAILURE(refreshWhileHeld());
    waitUntil(RequestLife::answerTimeLimit + 5s);
    EXPECT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED");
    EXPECT_FALSE(session().requests.open().isEmpty()) << "the modification was taken as made";

    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_TRUE(showsTheBrokersBooks());
}

} // namespace
