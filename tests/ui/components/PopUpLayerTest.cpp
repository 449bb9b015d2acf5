/*
 * Checks how the pop-up layer shares mouse, keys and focus between a stack of pop-ups and the
 * window behind them, and how callouts and fades behave on top of that. The fixture puts a text
 * field and a counted button in the window, and the tests use them as probes: a changed text or
 * count means that input got through. Pop-ups are opened on the layer by small helpers and closed
 * by keys, taps or calls. Time moves only when a test advances the clock, so fades can be sampled
 * midway.
 */
#include "support/Eventually.h"
#include "support/ui/Stage.h"
#include "ui/components/Alerts.h"
#include "ui/components/Callout.h"
#include "ui/components/Confirmations.h"
#include "ui/components/Label.h"
#include "ui/components/Transition.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

using namespace Constants;

namespace {

// Stage is a base class, so the window and the layer exist before the member initialisers below
// call place().
struct PopUpLayerTest : testing::Test, Stage {
    Alerts* say(const QString& text)
    {
        auto* box = layer.open(new Alerts);
        box->setMessage(text, ALERTYPE_INFO);
        return box;
    }

    // The initial focus is set before the form opens, so a test can type into the first input
    // straight away.
    PopUpPanel* openForm()
    {
        auto* form = new PopUpPanel("Form");
        for (const char* name : {"first", "second"}) {
            auto* input = new QLineEdit;
            input->setObjectName(name);
            form->body()->addWidget(input);
        }
        form->setInitialFocus(named(form, "first"));
        return layer.open(form);
    }

    QLineEdit* field = place(new QLineEdit, {10, 10, 200, 32});
    Button* submit = place(new Button("Submit"), {10, 60, 200, 32});
    // Must stay below the button it watches, since members are initialised in the order of their
    // declaration.
    QSignalSpy submits{submit, &Button::clicked};
};

TEST_F(PopUpLayerTest, NeitherMouseWheelNorKeysReachWhatIsBehind)
{
    auto* scroller = place(new QScrollBar, {300, 10, 20, 200});
    const QShortcut shortcut(Qt::Key_F5, &window, [this] { submit->click(); });
    // When nothing blocks the window, one call adds two submits, one by the tap and one by F5,
    // scrolls the bar, and leaves "ab" in the field: "a" is typed into it and "b" goes to whatever
    // has the focus.
    const auto tryEverything = [&] {
        tap(submit);
        turnWheel(scroller, 1);
        pressKey(&window, Qt::Key_F5);
        typeInto(field, "a");
        typeText(&window, "b");
    };
    tap(field);

    say("Stop");
    tryEverything();
    pressKey(&window, Qt::Key_Space);
    say("Sure?");
    pressKey(&window, Qt::Key_Escape);
    // Space must not have answered the first box and Escape must have closed only the second, or
    // "Stop" would no longer be showing.
    EXPECT_EQ(popUpText(&window), "Stop");
    EXPECT_EQ(submits.count(), 0);
    EXPECT_EQ(scroller->value(), 0);
    EXPECT_EQ(field->text(), "");

    // Return closes the last box, and the focus goes back to the field that was tapped before any
    // box opened.
    pressKey(&window, Qt::Key_Return);
    EXPECT_TRUE(field->hasFocus());
    tryEverything();
    EXPECT_EQ(submits.count(), 2);
    EXPECT_GT(scroller->value(), 0);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(PopUpLayerTest, AButtonHeldWhileAPopUpAppearsIsNotClicked)
{
    // A Qt button drops its pressed state when it loses focus. Without a focus policy that cannot
    // happen here, so the pop-up itself has to prevent the click.
    submit->setFocusPolicy(Qt::NoFocus);
    // Sent to the native window instead of the button, so that the events take the same route
    // through the window as real ones.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, submit->geometry().center());
    say("Market closed");
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, submit->geometry().center());
    EXPECT_EQ(submits.count(), 0);
}

TEST_F(PopUpLayerTest, TabGoesRoundInsideTheTopPopUp)
{
    PopUpPanel* form = openForm();
    for (const char* text : {"1", "2", "3"}) {
        typeText(&window, text);
        pressKey(&window, Qt::Key_Tab);
    }
    pressKey(&window, Qt::Key_Backtab);
    EXPECT_TRUE(named(form, "first")->hasFocus());
    // "1" went into the first input, "2" into the second, and "3" into the first again after the
    // focus wrapped round. It replaced the "1" because a line edit selects its text when Tab
    // enters it.
    EXPECT_EQ(visibleTexts(form), QStringList({"Form", "3", "2"}));

    // Deletes the input that has the focus. Tab must still work with the remaining one and stay
    // inside the form.
    delete named(form, "first");
    pressKey(&window, Qt::Key_Tab);
    pressKey(&window, Qt::Key_Tab);
    EXPECT_TRUE(named(form, "second")->hasFocus());
}

TEST_F(PopUpLayerTest, FocusAskedForBehindAPopUpIsGivenWhenItCloses)
{
    tap(submit);
    PopUpPanel* form = openForm();
    say("Wait");
    // Both requests are made behind the message: one for the window, one for the form. Neither
    // takes effect yet, so the "x" reaches no field, but each is remembered for its own level and
    // granted when the pop-up above it closes.
    field->setFocus();
    named(form, "second")->setFocus();
    typeText(&window, "x");
    EXPECT_TRUE(layer.top()->hasFocus());

    tapButton(&window, "OK");
    EXPECT_TRUE(named(form, "second")->hasFocus());
    form->closePopUp();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "");
}

TEST_F(PopUpLayerTest, OnlyTheNewestIsInReachAndClosingAnOlderOneKeepsTheWayBack)
{
    tap(field);
    PopUpPanel* form = openForm();
    form->setPreferredSize({900, 700});
    QWidget* close = form->addCloseControl();
    settle();
    say("Newer");
    tap(close);
    EXPECT_TRUE(form->isOpen());

    const QSignalSpy closings(form, &PopUp::closed);
    // Only the first call closes the form. The second returns false and emits nothing, which is
    // why one closing is counted.
    EXPECT_TRUE(form->closePopUp());
    EXPECT_FALSE(form->closePopUp());
    EXPECT_EQ(closings.count(), 1);
    tap(submit);
    EXPECT_EQ(submits.count(), 0);
    tapButton(&window, "OK");
    // The form that was opened from the field is already gone, yet closing the message above it
    // still leads back to the field.
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(PopUpLayerTest, StaysCentredAndInsideTheWindow)
{
    // 300 repeats of 14 characters make 4200, far more than a box can show at 320 by 240, so its
    // size has to be limited by the window.
    Alerts* box = say(QString("A long story. ").repeated(300));
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(320, 240)}) {
        resizeWindow(window, size);
        EXPECT_TRUE(window.rect().contains(box->geometry()));
        // Leaves one pixel of rounding in each direction.
        EXPECT_LE((box->geometry().center() - window.rect().center()).manhattanLength(), 2);
    }
    tapButton(box, "OK");
    EXPECT_FALSE(layer.top());
}

TEST_F(PopUpLayerTest, RemovesEverythingOrAllButMessageBoxes)
{
    const QPointer form = openForm();
    Alerts* box = say("Connection broken");
    (new Callout)->open(field);
    layer.open(new ConfirmationAlerts);

    // The message box lies between the form and the confirmation, so the layer has to pick by kind
    // and not by position. A confirmation does not count as a message box.
    layer.removeAllButMessageBoxes();
    EXPECT_EQ(layer.popUps(), QList<PopUp*>{box});
    settle();
    // The removed form is not just hidden but destroyed, at the latest once pending events have
    // run.
    EXPECT_FALSE(form);

    // Deleting an open pop-up directly must not leave the layer blocking the window; the tap below
    // would not count otherwise.
    delete openForm();
    layer.removeAll();
    tap(submit);
    EXPECT_EQ(submits.count(), 1);
}

TEST_F(PopUpLayerTest, TheSecondHalfOfADoubleTapPressesNothingNew)
{
    int confirmed = 0;
    const auto ask = [&] {
        auto* question = layer.open(new ConfirmationAlerts);
        question->setMessage("Sure?", {&window, [&] { ++confirmed; }});
        return named(question, "btnYes");
    };
    QWidget* yes = ask();
    settle();
    // Puts the submit button exactly beneath Yes, so that the second press would land on it as
    // soon as the first has closed the question.
    submit->setGeometry({yes->mapTo(&window, QPoint()), yes->size()});

    doubleTap(yes);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(submits.count(), 0);

    // Now the other way round: the first press opens a question whose Yes appears under the
    // pointer, and the second press must not answer it.
    QObject::connect(submit, &Button::clicked, &window, ask);
    doubleTap(submit);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(layer.popUps().size(), 1);
}

struct CalloutTest : PopUpLayerTest {
    Callout* openAt(QWidget* anchor, Callout::Modality modality = Callout::Modality::NonModal, const QRect& area = {})
    {
        auto* callout = new Callout;
        auto* content = new Label("Details");
        content->setFixedSize(240, 120);
        (new QVBoxLayout(callout))->addWidget(content);
        // The result is read while the callout is reporting its closing, so the list holds one
        // entry per closed callout in the order of closing.
        QObject::connect(callout, &PopUp::closed, &window, [this, callout] { results << callout->result(); });
        callout->open(anchor, area, modality);
        return callout;
    }

    QStringList results;
};

TEST_F(CalloutTest, PointsAtItsAnchorFromInsideTheWindow)
{
    for (const QPoint corner : {QPoint(0, 0), QPoint(984, 0), QPoint(500, 300), QPoint(0, 728), QPoint(984, 728)}) {
        const QRect area(corner, QSize(40, 40));
        Callout* callout = openAt(&window, Callout::Modality::NonModal, area);
        EXPECT_TRUE(window.rect().contains(callout->geometry()));
        EXPECT_FALSE(callout->geometry().intersects(area));
        // The callout hangs below its anchor where there is room and stands above it near the
        // lower edge. For the area at (500, 300) the tip is (519, 340), since QRect's bottom is
        // 339; for the one at (0, 728) it is (19, 728), the top edge.
        EXPECT_EQ(callout->arrowTip(), QPoint(area.center().x(), corner.y() < 700 ? area.bottom() + 1 : area.top()));
        callout->closePopUp();
    }

    const Callout* callout = openAt(submit);
    submit->move(400, 200);
    // The callout follows its anchor: a button 200 wide at x = 400 spans 400 to 599, and its
    // integer centre is 499.
    EXPECT_EQ(callout->arrowTip(), QPoint(499, submit->geometry().bottom() + 1));
}

TEST_F(CalloutTest, AnOutsidePressClosesItAndGoesOnOnlyIfItIsNotModal)
{
    auto* anchor = place(new Label("Menu"), {600, 10, 40, 40});
    // A press inside the callout leaves it open. The next one, outside, closes it but is swallowed
    // because the callout is modal.
    tap(openAt(anchor, Callout::Modality::Modal));
    EXPECT_TRUE(layer.top());
    tap(submit);
    EXPECT_FALSE(layer.top());
    EXPECT_EQ(submits.count(), 0);

    openAt(anchor);
    tap(submit);
    EXPECT_FALSE(layer.top());
    EXPECT_EQ(submits.count(), 1);
}

TEST_F(CalloutTest, ClosesWithoutAResultOnEscOnTurningAndWithItsAnchor)
{
    openAt(submit)->closeWith("NEWS");
    openAt(submit);
    pressKey(&window, Qt::Key_Escape);

    openAt(submit);
    // Still wider than high, so the callout stays. Only the change to 700 by 900 turns the window
    // and closes it.
    resizeWindow(window, {900, 700});
    EXPECT_TRUE(layer.top());
    resizeWindow(window, {700, 900});

    PopUpPanel* form = openForm();
    openAt(named(form, "first"));
    form->closePopUp();
    EXPECT_FALSE(layer.top());
    // Four closings are noted: one with a result, then Escape, turning the window and losing the
    // anchor, which give an empty one.
    EXPECT_EQ(results, QStringList({"NEWS", "", "", ""}));
}

TEST_F(CalloutTest, OutlastsAMessageBoxShownOverIt)
{
    Callout* callout = openAt(submit);
    say("Sell order is not allowed for this segment");
    tapButton(&window, "OK");
    EXPECT_EQ(layer.top(), callout);
}

TEST_F(PopUpLayerTest, APopUpFadesInAndOutButOpensAndClosesAtOnce)
{
    const auto openGreen = [this] {
        auto* panel = new PopUpPanel;
        panel->setPreferredSize({200, 200});
        panel->setBackgroundColor(Qt::green);
        return layer.open(panel);
    };
    const auto greenness = [this] {
        // Subtracting red keeps a white or grey background from counting as green, so the value
        // runs from 0 without the panel to 255 when it is opaque.
        const QColor seen = window.grab().toImage().pixelColor(window.rect().center());
        return seen.green() - seen.red();
    };

    PopUp* panel = openGreen();
    EXPECT_EQ(layer.top(), panel);
    EXPECT_LT(greenness(), 40);
    clock.advance(Transition::fadeTime);
    EXPECT_EQ(greenness(), 255);

    panel->closePopUp();
    settle();
    // The layer has let go of the panel already, although its picture is still fading.
    EXPECT_EQ(layer.top(), nullptr);
    clock.advance(Transition::fadeTime / 3);
    // After a third of the fade two thirds of the green remain: 255 * 2 / 3 = 170.
    EXPECT_NEAR(greenness(), 170, 4);
    clock.advance(Transition::fadeTime);
    EXPECT_EQ(greenness(), 0);

    openGreen();
    clock.advance(Transition::fadeTime);
    layer.removeAll();
    EXPECT_EQ(greenness(), 0) << "what the end of a session removes is not painted again";
}

} // namespace
