/*
 * Swipes and taps on a PagedArea of three pages that stands on a stage of its own. Pages are
 * counted from 1, and each gesture is judged by the current page, the dots and the clicks that
 * reach the button.
 */
#include "support/ui/Stage.h"
#include "ui/components/Button.h"
#include "ui/components/Dots.h"
#include "ui/trading/marketwatch/PagedArea.h"

#include <QLineEdit>

namespace {

class Paging : public testing::Test {
protected:
    Paging()
    {
        area->setPages({{.cells = {{button}, {field}}}, {.cells = {{second}}}, {.cells = {{third}}}});
        // Lets the event loop run once, so that pending events are handled before the first
        // gesture.
        QTest::qWait(0);
    }

    void swipe(QWidget* from, int right, int down = 0)
    {
        drag(from, from->rect().center(), from->rect().center() + QPoint(right, down));
    }

    Stage stage;
    PagedArea* area = stage.place(new PagedArea, {200, 100, 600, 300});
    Button* button = new Button("Buy");
    QLineEdit* field = new QLineEdit;
    QWidget* second = new QWidget;
    QWidget* third = new QWidget;
};

TEST_F(Paging, ASwipeTurnsOnePageAndPressesNothing)
{
    const QSignalSpy clicks(button, &Button::clicked);
    swipe(button, -100);
    EXPECT_EQ(area->currentPage(), 2);
    EXPECT_EQ(area->findChild<Dots*>()->current(), 2);
    EXPECT_FALSE(button->isVisible() || button->isDown());

    swipe(second, 100);
    // 30 pixels are too few to turn a page, and on the first page a swipe to the right leads
    // nowhere.
    swipe(button, -30);
    swipe(button, 100);
    EXPECT_EQ(area->currentPage(), 1);
    EXPECT_EQ(clicks.count(), 0);
    tap(button);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(Paging, OtherDragsAndALockedAreaStayOnThePage)
{
    swipe(field, -100);
    // More down than sideways, so it does not count as a swipe.
    swipe(button, -70, 120);
    area->setPagingEnabled(false);
    swipe(button, -100);
    auto* dots = area->findChild<Dots*>();
    tap(dots, dots->dotRect(3).center());
    EXPECT_EQ(area->currentPage(), 1);
}

TEST_F(Paging, ThePickedPanelStaysInPlaceThroughAResizeAndARegrouping)
{
    auto* dots = area->findChild<Dots*>();
    tap(dots, dots->dotRect(3).center());
    area->resize(400, 300);
    area->setPages({{.cells = {{button}}}, {.cells = {{field}}}, {.cells = {{second}}}, {.cells = {{third}}}});

    EXPECT_EQ(dots->current(), 4);
    EXPECT_TRUE(third->isVisible());
    // The panel has moved from page 3 to page 4. In an area 400 wide its centre belongs at 200,
    // with one pixel for rounding.
    EXPECT_NEAR(third->mapTo(area, third->rect().center()).x(), 200, 1);
}

} // namespace
