#include "ui/shell/ShellFixture.h"

#include <QLineEdit>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

using SharedPopUpService = ShellFixture;

TEST_F(SharedPopUpService, MessageBoxesStackAndHandTheFocusBack)
{
    int focusChanges = 0;
    session().application.addEventListener(CustomEvent::FOCUS_CHANGE, zuno, [&] { ++focusChanges; });
    auto* field = new QLineEdit(activeView());
    field->show();

    zuno->displayPopup("Enter a price", ALERTYPE_ERROR, field);
    zuno->displayPopup("Order accepted", ALERTYPE_INFO);
    EXPECT_EQ(popUpText(zuno), "Order accepted");
    tapButton(zuno, "OK");
    EXPECT_EQ(focusChanges, 1);

    EXPECT_EQ(popUpText(zuno), "Enter a price");
    tapButton(zuno, "OK");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(focusChanges, 1);
}

TEST_F(SharedPopUpService, OneCloseEndsTheWaitHoweverOftenItWasAnnounced)
{
    zuno->displayIndicator("Connecting");
    zuno->displayIndicator("Logging in");
    EXPECT_EQ(popUpText(zuno), "Logging in");
    zuno->closeIndicator();
    EXPECT_EQ(openPopUps(), 0);
}

TEST_F(SharedPopUpService, EachNoticeHasItsOwnFiveSeconds)
{
    zuno->ShowTriggeredAlert("First");
    clock.advance(2s);
    zuno->ShowTriggeredAlert("Second");
    zuno->ShowTriggeredAlert("Third");
    tapButton(zuno, "OK");

    clock.advance(2999ms);
    EXPECT_EQ(openPopUps(), 2);
    clock.advance(1ms);
    EXPECT_EQ(openPopUps(), 1);
    EXPECT_EQ(popUpText(zuno), "Second");
    clock.advance(2s);
    EXPECT_EQ(openPopUps(), 0);
}

TEST_F(SharedPopUpService, AWidgetsEventsReachTheRoot)
{
    bool heard = false;
    session().root.addEventListener(CustomEvent::NEW_ORDER, zuno, [&] { heard = true; });
    zuno->displayAboutPopup();
    EventTarget::of(topPopUp(zuno)).dispatchEvent({.type = CustomEvent::NEW_ORDER});
    EXPECT_TRUE(heard);
}

} // namespace
