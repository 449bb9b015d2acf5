/*
 * Tests how the shell opens, stacks and closes its shared pop-ups. Message boxes lie on top of
 * each other and the newest has the keys. Notices can also be taken down by their handle, or go by
 * themselves when their time is up. The tests look at the text on top and the number left open, so
 * a call that closes too much or too little shows.
 */
#include "ui/components/Alerts.h"
#include "ui/shell/ShellFixture.h"

#include <QLabel>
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
    // The box opened without a field announces the change of focus. The one opened with a field
    // hands the focus straight to it, so the count stays at 1 below.
    EXPECT_EQ(focusChanges, 1);

    EXPECT_EQ(popUpText(zuno), "Enter a price");
    tapButton(zuno, "OK");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(focusChanges, 1);
}

/// The texts of the open message boxes, oldest first.
QStringList openBoxes(const ZunoCB* zuno)
{
    QStringList texts;
    for (PopUp* popUp : zuno->popUpLayer().popUps()) {
        // Pop-ups of other kinds lie in the same layer and are left out.
        if (auto* box = dynamic_cast<Alerts*>(popUp))
            texts << box->findChild<QLabel*>("txtaMessage")->text();
    }
    return texts;
}

TEST_F(SharedPopUpService, ANoticeIsTakenDownAloneAndTheKeysStayWithTheTopBox)
{
    // Taken down from under the box that the user reads, and from the top.
    zuno->displayPopup("Read first", ALERTYPE_INFO);
    const int under = zuno->displayNotice("Under");
    zuno->displayPopup("Read now", ALERTYPE_INFO);
    const int top = zuno->displayNotice("Newest");
    // A handle is not zero and is not shared by two open notices, so closing one cannot hit the
    // other.
    EXPECT_NE(under, 0);
    EXPECT_NE(under, top);
    zuno->closeNotice(under);
    zuno->closeNotice(top);
    EXPECT_EQ(openBoxes(zuno), QStringList({"Read first", "Read now"}));

    pressKey(zuno, Qt::Key_Return);
    EXPECT_EQ(openBoxes(zuno), QStringList{"Read first"});
    pressKey(zuno, Qt::Key_Escape);
    EXPECT_TRUE(openBoxes(zuno).isEmpty());
}

TEST_F(SharedPopUpService, ANoticeAlreadyClosedIsNotTakenDownAgain)
{
    const int read = zuno->displayNotice("Read");
    tapButton(zuno, "OK");
    const int swept = zuno->displayNotice("Swept away");
    zuno->closeAllOpenPopup();
    settle();
    zuno->displayPopup("Still to read", ALERTYPE_INFO);
    const int later = zuno->displayNotice("Later");

    // These are the handles of a notice closed by OK, of one swept away with the rest, of none,
    // and one not yet given out. None of them may touch the two boxes still open.
    for (const int handle : {read, swept, 0, later + 1})
        zuno->closeNotice(handle);
    EXPECT_EQ(openBoxes(zuno), QStringList({"Still to read", "Later"}));
    EXPECT_EQ(popUpText(zuno), "Later");
}

TEST_F(SharedPopUpService, OneCloseEndsTheWaitHoweverOftenItWasAnnounced)
{
    zuno->displayIndicator("Connecting");
    zuno->displayIndicator("Logging in");
    EXPECT_EQ(popUpText(zuno), "Logging in");
    // The second announcement replaced the first, so no count has to be worked off.
    zuno->closeIndicator();
    EXPECT_EQ(openPopUps(), 0);
}

TEST_F(SharedPopUpService, EachNoticeHasItsOwnFiveSeconds)
{
    zuno->ShowTriggeredAlert("First");
    clock.advance(2s);
    zuno->ShowTriggeredAlert("Second");
    zuno->ShowTriggeredAlert("Third");
    // OK closes the newest notice, "Third". "First" is due at 5 seconds and "Second", shown at 2,
    // is due at 7.
    tapButton(zuno, "OK");

    // The clock now stands at 4.999 seconds, one millisecond before "First" goes.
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
    // The event is raised at the pop-up, while the listener sits at the root: it has to travel up.
    EventTarget::of(topPopUp(zuno)).dispatchEvent({.type = CustomEvent::NEW_ORDER});
    EXPECT_TRUE(heard);
}

} // namespace
