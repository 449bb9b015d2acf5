/*
 * Pins down when the drop-down's choice moves and when it announces a change. The tests compare
 * one state string, made of the chosen data, the shown text and the number of change signals, so
 * an unwanted signal fails them just as a wrong choice does. The open list is a pop-up in the
 * stage's layer, and layer.top() tells whether it is open.
 */
#include "support/ui/Stage.h"
#include "ui/components/Alerts.h"
#include "ui/components/CallDown.h"
#include "ui/components/Callout.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// The members depend on their order: box must exist before changes can listen to it. The
// constructor's body runs after both, so a signal sent by the first filling would be counted.
struct CallDownTest : testing::Test, Stage {
    CallDownTest() { box->setDataProvider(types); }

    QString state() const { return QString("%1 %2 %3").arg(box->selectedData(), box->text()).arg(changes.count()); }
    QAbstractItemView* list() const { return named<QAbstractItemView>(&window, "selectListDisplay"); }

    const PickList types{{"1", "LIMIT"}, {"05", "M&M"}, {"7", "M&M"}, {"9", "STOP"}};
    CallDown* box = place(new CallDown, {100, 100, 120, 32});
    QSignalSpy changes{box, &CallDown::change};
};

TEST_F(CallDownTest, FillingAndPreselectingAreSilent)
{
    EXPECT_EQ(state(), "1 LIMIT 0");
    // Two items are labelled M&M; the first of them, "05", is taken.
    box->setSelectedItemByLabel("M&M");
    EXPECT_EQ(state(), "05 M&M 0");
    box->setSelectedItemByData("9");
    EXPECT_EQ(state(), "9 STOP 0");
    // The number 5 finds the data "05", so numbers are matched by value and not by spelling.
    box->setSelectedItemByData(5);
    EXPECT_EQ(state(), "05 M&M 0");
    box->setSelectedItemByIndex(2);
    // Replaces only the text: the data stays "7" from index 2.
    box->setText("Other");

    // None of these finds an item, index 4 being one past the last, and a miss must leave even the
    // replaced text alone.
    box->setSelectedItemByLabel("none");
    box->setSelectedItemByData("");
    box->setSelectedItemByData(0);
    box->setSelectedItemByIndex(4);
    box->setSelectedItemByIndex(-1);
    EXPECT_EQ(state(), "7 Other 0");
}

TEST_F(CallDownTest, OnlyANewListWithItemsMovesTheChoice)
{
    box->setSelectedItemByIndex(3);
    box->setDataProvider(types);
    EXPECT_EQ(state(), "9 STOP 0");
    // Built from iterators, this list has equal items but is a separate one, so the choice returns
    // to the first.
    box->setDataProvider(PickList(types.begin(), types.end()));
    EXPECT_EQ(state(), "1 LIMIT 0");
    box->setDataProvider({});
    EXPECT_EQ(state(), "1 LIMIT 0");

    tap(box);
    // Refilling while the list is open changes what it offers, but the old choice stands until
    // something is picked.
    box->refill({{"2", "MARKET"}});
    EXPECT_EQ(state(), "1 LIMIT 0");
    pickFromCallout(&window, "MARKET");
    EXPECT_EQ(state(), "2 MARKET 1");

    CallDown unfilled;
    unfilled.setDataProvider({});
    EXPECT_FALSE(unfilled.selectedItem());
}

TEST_F(CallDownTest, AssigningAnotherItemIsLoud)
{
    box->setSelectedItem(types[0]);
    EXPECT_EQ(state(), "1 LIMIT 0");
    box->setSelectedItem(types[3]);
    EXPECT_EQ(state(), "9 STOP 1");
    // An item from outside the list is accepted. Its empty label leaves STOP showing while the
    // data becomes "4".
    box->setSelectedItem(PickItem{"4", ""});
    EXPECT_EQ(state(), "4 STOP 2");
}

TEST_F(CallDownTest, APickIsAnnouncedBeforeTheListCloses)
{
    // Picking the item already chosen closes the list without a signal.
    pick(box, "LIMIT");
    EXPECT_EQ(state(), "1 LIMIT 0");
    EXPECT_FALSE(layer.top());

    QObject::connect(box, &CallDown::change, &window, [this] {
        // The list is still on top when the signal arrives, and the message box opens above it.
        // Closing must then remove the list and not whatever is topmost, so exactly one pop-up
        // remains.
        EXPECT_TRUE(qobject_cast<Callout*>(layer.top()));
        layer.open(new Alerts)->setMessage("Not allowed", Constants::ALERTYPE_INFO);
    });
    pick(box, "STOP");
    EXPECT_EQ(state(), "9 STOP 1");
    EXPECT_EQ(layer.popUps().size(), 1);
    tapButton(&window, "OK");
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(CallDownTest, NothingButAPickChangesTheChoice)
{
    const std::function<void()> dismissals[]{
        [&] { tap(&window, QPoint(900, 700)); },
        [&] { pressKey(&window, Qt::Key_Escape); },
        [&] {
            resizeWindow(window, {768, 1024});
        },
    };
    for (const auto& dismiss : dismissals) {
        tap(box);
        // Moves the highlight off the chosen item, so that a dismissal which wrongly took it over
        // would show in the final state.
        pressKey(&window, Qt::Key_Down);
        EXPECT_TRUE(layer.top());
        dismiss();
        EXPECT_FALSE(layer.top());
    }
    // With the list closed, neither the wheel nor an arrow key may change the choice.
    turnWheel(box, 1);
    pressKey(&window, Qt::Key_Down);

    tap(box);
    box->setEnabled(false);
    EXPECT_FALSE(layer.top());
    tap(box);
    EXPECT_FALSE(layer.top());
    EXPECT_EQ(state(), "1 LIMIT 0");
}

TEST_F(CallDownTest, CanBeWorkedByKeyboardAlone)
{
    box->setFocus();
    // Space opens the list, End goes to STOP at index 3, Up goes back to index 2 with the data
    // "7", and Return picks it.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_End, Qt::Key_Up, Qt::Key_Return})
        pressKey(&window, key);
    EXPECT_EQ(state(), "7 M&M 1");
    EXPECT_FALSE(layer.top());
}

TEST_F(CallDownTest, OnlyALongListScrolls)
{
    tap(box);
    EXPECT_EQ(list()->verticalScrollBar()->maximum(), 0);
    pressKey(&window, Qt::Key_Escape);

    PickList many;
    for (int number = 0; number < 40; ++number)
        many.append({QString::number(number), QString("List %1").arg(number)});
    box->setDataProvider(many);
    tap(box);
    EXPECT_EQ(layer.top()->size(), QSize(200, 400));
    // A list 400 high cannot fit a window 300 high, so it has to shrink, and it must still not
    // cover its box.
    resizeWindow(window, {500, 300});
    EXPECT_TRUE(window.rect().contains(layer.top()->geometry()));
    EXPECT_FALSE(layer.top()->geometry().intersects(box->geometry()));
    pickFromCallout(&window, "List 39");
    EXPECT_EQ(state(), "39 List 39 1");
}

} // namespace
