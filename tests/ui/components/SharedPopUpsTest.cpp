/*
 * Drives the shared message, confirmation, time and busy pop-ups as a user would and checks when
 * their callbacks run. Callbacks append to one list of calls, marked if a pop-up was still open at
 * that moment, so one comparison covers the answer, the number of calls and their order relative
 * to closing. The time picker calls back while it is open, the other boxes after they have closed.
 * The busy indicator is tested by advancing the clock.
 */
#include "support/Eventually.h"
#include "support/ui/Stage.h"
#include "ui/components/Alerts.h"
#include "ui/components/Confirmations.h"
#include "ui/components/ProgessIndicator.h"
#include "ui/components/SpinnerList.h"
#include "ui/components/TimeSelector.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

struct SharedPopUps : testing::Test, Stage {
    /// Notes its name, and whether a pop-up was still open when it ran.
    Callback<> note(const QString& name)
    {
        return {&window, [=, this] { calls << (layer.top() ? name + " while open" : name); }};
    }

    Callback<const QString&> noteTime()
    {
        // The chosen time takes the place of the name, so an entry reads like "073000 while open".
        return {&window, [this](const QString& time) { note(time)(); }};
    }

    QStringList calls;
};

TEST_F(SharedPopUps, OkOnAValidationBoxPutsTheCursorInTheFaultyField)
{
    auto* faulty = place(new QLineEdit, {10, 10, 200, 32});
    tap(place(new QLineEdit, {10, 60, 200, 32}));
    const Callback<QWidget*> focus(&window, [](QWidget* field) { field->setFocus(); });
    layer.open(new Alerts)->setMessage("<b>Price</b> is missing", ALERTYPE_ERROR, focus, faulty);
    EXPECT_EQ(popUpText(&window), "<b>Price</b> is missing");
    tapButton(&window, "OK");
    typeText(&window, "12");
    EXPECT_EQ(faulty->text(), "12");

    // Starts out non-null, so that a null afterwards proves the callback did run and was told that
    // the field no longer exists.
    QWidget* handed = faulty;
    layer.open(new Alerts)
        ->setMessage("Gone", ALERTYPE_ERROR, {&window, [&](QWidget* field) { handed = field; }}, faulty);
    delete faulty;
    tapButton(&window, "OK");
    EXPECT_EQ(handed, nullptr);
}

TEST_F(SharedPopUps, ALongMessageScrollsAndOkCallsBackOnceAfterClosing)
{
    auto* box = layer.open(new AlertsScrollable);
    box->setMessage(QString("Headline. ").repeated(900), ALERTYPE_INFO, note("ok"));
    auto* pane = box->findChild<QScrollArea*>();
    turnWheel(pane, 2);
    EXPECT_GT(pane->verticalScrollBar()->value(), 0);

    auto* ok = named<Button>(box, "btnOk");
    EXPECT_EQ(ok->height(), 45);
    ok->click();
    // Clicks the button of a box that is already closed. The box therefore has to outlive its
    // closing until events are next processed, and must not call back again.
    ok->click();
    EXPECT_EQ(calls, QStringList{"ok"});
}

TEST_F(SharedPopUps, AConfirmationIsAnsweredOnceAndNeverByAStrayKey)
{
    auto* question = layer.open(new ConfirmationAlerts);
    question->setMessage("Do you want to logout?", note("yes"), note("no"));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_A})
        pressKey(&window, key);
    EXPECT_EQ(calls, QStringList());

    for (const char* name : {"btnYes", "btnYes", "btnNo"})
        named<Button>(question, name)->click();
    EXPECT_EQ(calls, QStringList{"yes"});

    layer.open(new ConfirmationAlerts)->setMessage("Again?", note("yes"), note("no"));
    // No button has the focus at first: one Tab leads to Yes, the second to No, which Return then
    // presses.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return})
        pressKey(&window, key);
    EXPECT_EQ(calls, QStringList({"yes", "no"}));
}

TEST_F(SharedPopUps, ReturnSaysYesUnlessNoIsMadeTheDefault)
{
    struct KeyCase {
        bool noIsDefault;
        std::vector<Qt::Key> keys;
        // Null means that the keys must leave the question unanswered.
        const char* answer;
    };
    const KeyCase cases[]{
        {false, {Qt::Key_Return}, "yes"},
        {false, {Qt::Key_Escape}, "no"},
        {true, {Qt::Key_Return}, "no"},
        {true, {Qt::Key_Enter}, "no"},
        {true, {Qt::Key_Escape}, "no"},
        {true, {Qt::Key_Tab, Qt::Key_Return}, "yes"},
        {true, {Qt::Key_Space, Qt::Key_A}, nullptr},
    };
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(keyCase.noIsDefault ? "No is the default" : "Yes is the default");
        calls.clear();
        auto* question = layer.open(new ConfirmationAlerts);
        question->setMessage("Send another?", note("yes"), note("no"));
        if (keyCase.noIsDefault)
            question->makeNoTheDefault();
        for (const Qt::Key key : keyCase.keys)
            pressKey(&window, key);
        EXPECT_EQ(calls, keyCase.answer ? QStringList{keyCase.answer} : QStringList());
        // Clears away the question that the last case leaves open, so that no pop-up is carried
        // over into another round.
        layer.removeAll();
        settle();
    }
}

TEST_F(SharedPopUps, TheOrderConfirmationShowsEachFieldBesideItsCaption)
{
    // The ampersand has to appear as typed and not be taken as the mark of a keyboard shortcut.
    const OrderSummary order{"SELL", "M&M LTD", "100", "123.45", "12345.00", "LIMIT", "DAY", "--"};
    layer.open(new ConfirmationOrder)->setMessage(order, note("yes"), note("no"));
    EXPECT_EQ(visibleTexts(layer.top()).join('|'),
              "Confirm Order|Side|SELL|Scrip|M&M LTD|Quantity|100|Price|123.45|Value|12345.00|Order Type|LIMIT|"
              "Validity|DAY|Fill|--|Yes|No");
    tapButton(&window, "No");

    layer.open(new ConfirmationOrder)->setMessage(order, note("yes"), note("no"));
    // Removing a question is not an answer: neither callback runs, and the list keeps its single
    // "no".
    layer.removeAll();
    EXPECT_EQ(calls, QStringList{"no"});
}

TEST_F(SharedPopUps, TheTimePickerCallsBackBeforeClosingAndNotOnCancel)
{
    layer.open(new TimeSelector)->setTime(noteTime(), "07", "30", "00");
    // The second tap must not report the time again.
    doubleTap(named(&window, "btnOk"));
    // An hour past 23, a text that is no number and a negative value each fall back to 00.
    layer.open(new TimeSelector)->setTime(noteTime(), "24", "x", "-1");
    tapButton(&window, "OK");
    layer.open(new TimeSelector)->setTime(noteTime(), "09", "15", "00");
    tapButton(&window, "Cancel");
    EXPECT_EQ(calls, QStringList({"073000 while open", "000000 while open"}));
    EXPECT_FALSE(layer.top());
}

TEST_F(SharedPopUps, TheTimeWheelsTurnByKeyWheelDragAndTap)
{
    layer.open(new TimeSelector)->setTime(noteTime(), "00", "58", "10");
    pressKey(&window, Qt::Key_Up);
    turnWheel(named(&window, "spinnerMin"), 3);
    QWidget* seconds = named(&window, "spinnerSec");
    // The drag and the tap on the upper part of the wheel together take the seconds from 10 to 12.
    drag(seconds, {20, 170}, {20, 50});
    tap(seconds, QPoint(20, 50));
    pressKey(&window, Qt::Key_Return);
    // Up moves the hour back from 00 round to 23, and three wheel steps take the minutes from 58
    // past 59 to 01.
    EXPECT_EQ(calls, QStringList{"230112 while open"});
}

TEST_F(SharedPopUps, TheBusyIndicatorLetsGoThirtySecondsAfterItsLastMessage)
{
    auto* indicator = layer.open(new ProgessIndicator);
    indicator->setMessage("Logging in");
    clock.advance(20s);
    indicator->setMessage("Loading");
    // 49.999 seconds after the first message but only 29.999 after the second: each message starts
    // the thirty seconds anew.
    clock.advance(29999ms);
    EXPECT_EQ(popUpText(&window), "Loading");
    clock.advance(1ms);
    EXPECT_FALSE(layer.top());
}

} // namespace
