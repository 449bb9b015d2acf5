/*
 * Sends Escape, Return and Tab to the terminal's window and checks what they do to the pop-up on
 * top. One test runs a table of cases in a single login: each case opens its own pop-ups, presses
 * its keys in order, and is compared by the pop-ups left, the orders it added and, for some, the
 * focus. The other stops a login at its second factor and leaves it by Escape.
 */
#include "support/ui/TradingTerminal.h"
#include "ui/components/CallDownList.h"
#include "ui/components/Label.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

#include <vector>

namespace {

// The openings are public because the table of cases takes their addresses as `&DesktopKeys::...`
// from a test class derived from this one, where a protected member could not be named in that
// way.
class DesktopKeys : public TradingTerminal {
public:
    // The openings that the cases start from.

    /// A ticket for an order far below the market, which does not fill. The focus is in the price box.
    void fillTicket()
    {
        openTicket("ALPHA");
        enter({.quantity = "25", .price = "85.05"});
    }

    void fillTicketWithoutQuantity()
    {
        openTicket("ALPHA");
        enter({.price = "85.05"});
        fill("txtQty", {});
        // Puts the focus in the price box, where the case expects it again once the message box
        // has closed.
        tap(control("txtPrice"));
    }

    void openOrderTypeList()
    {
        openTicket("ALPHA");
        tap(control("ddlOrderType"));
    }

    void openMenu() { tapButton(zuno, "Menu"); }

protected:
    /// The open pop-ups, oldest first: a box or a question by its text.
    QString scene() const
    {
        // No pop-up gives an empty string, and a drop-down over its ticket gives "ticket >
        // drop-down". A kind that is not listed here appears by its class name, so an unexpected
        // pop-up fails the comparison and still says what it is.
        QStringList shown;
        for (PopUp* popUp : zuno->popUpLayer().popUps()) {
            if (qobject_cast<OrderEntryPopup*>(popUp))
                shown << "ticket";
            else if (qobject_cast<CallDownList*>(popUp))
                shown << "drop-down";
            else if (qobject_cast<Callout*>(popUp))
                shown << "callout";
            else if (auto* message = popUp->findChild<Label*>("txtaMessage"))
                shown << message->text();
            else
                shown << popUp->metaObject()->className();
        }
        return shown.join(" > ");
    }
};

struct KeyCase {
    const char* story;
    void (DesktopKeys::*setUp)();
    std::vector<Qt::Key> keys;
    /// The pop-ups left.
    const char* scene;
    // How many orders this case adds, not the total of the session.
    int orders;
    /// The control that has the focus afterwards, if that matters.
    const char* focus = nullptr;
};

TEST_F(DesktopKeys, EscapeGoesBackOnTheTopPopUpAndReturnPressesItsDefaultButton)
{
    const KeyCase cases[]{
        {"Escape is the ticket's Back, and only then the screen's",
         &DesktopKeys::fillTicket,
         {Qt::Key_Escape, Qt::Key_Escape},
         "Do you want to logout?",
         0},
        {"Return in the ticket submits, Escape on the question says No",
         &DesktopKeys::fillTicket,
         {Qt::Key_Return, Qt::Key_Escape},
         "ticket",
         0,
         "txtPrice"},
        {"Return in the ticket submits, Return on the question says Yes",
         &DesktopKeys::fillTicket,
         {Qt::Key_Return, Qt::Key_Return},
         "New Order request sent >  ALPHA EQ NSE EQ BUY MARGIN RL 25@85.05 DAY Confirmed, See the order book for "
         "details.",
         1},
        {"Return presses the button that Tab has reached",
         &DesktopKeys::fillTicket,
         {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         "ticket",
         0},
        {"Escape on a message box is its OK, and the ticket's box has the focus again",
         &DesktopKeys::fillTicketWithoutQuantity,
         {Qt::Key_Return, Qt::Key_Escape},
         "ticket",
         0,
         "txtPrice"},
        {"Escape closes a drop-down and leaves its ticket",
         &DesktopKeys::openOrderTypeList,
         {Qt::Key_Escape},
         "ticket",
         0},
        {"Escape closes the menu and asks nothing", &DesktopKeys::openMenu, {Qt::Key_Escape}, "", 0},
    };
    logIn();
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(keyCase.story);
        // The cases share one session, so an order sent by one still counts in those after it;
        // only the difference belongs to this case.
        const int before = ordersSent();
        (this->*keyCase.setUp)();
        for (const Qt::Key key : keyCase.keys)
            pressKey(zuno, key);
        EXPECT_EQ(ordersSent() - before, keyCase.orders);
        EXPECT_EQ(scene(), keyCase.scene);
        if (keyCase.focus)
            EXPECT_TRUE(control(keyCase.focus)->hasFocus());

        // Most cases leave a ticket, a question or a message open. Left there, it would stand
        // first in the next case's `scene()`.
        zuno->popUpLayer().removeAll();
        settle();
    }
}

TEST_F(DesktopKeys, EscapeOnTheSecondFactorIsItsCancel)
{
    tapLogin(Mode::Lite, "TOKEN");
    // The token box is not there as soon as the login is tapped, and the keys below are meant for
    // it, so the test stops here if it does not come.
    ASSERT_TRUE(eventually([this] { return namedWidget(zuno, "txtToken1") != nullptr; }));
    typeText(zuno, "12");
    pressKey(zuno, Qt::Key_Escape);
    EXPECT_TRUE(atLoginScreen());
    EXPECT_TRUE(received(108));
    EXPECT_EQ(broker.count(-31), 0);
}

} // namespace
