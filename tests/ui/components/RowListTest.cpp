/*
 * Sends mouse and key events to a RowList of twenty rows and checks which taps, drags and drops it
 * reports. A bare renderer gives each row a height of 40 and two named areas, so positions can be
 * worked out by hand. The fixture's helpers turn a row and an area into a point and send events
 * there, and a spy collects the taps. The rows take 800 pixels in a list 200 high, so there is
 * room to scroll.
 */
#include "support/Eventually.h"
#include "support/ui/Themed.h"
#include "ui/components/RowList.h"

#include <QScrollBar>
#include <QStringListModel>

namespace {

class Row : public BaseRenderer {
public:
    Row()
        : BaseRenderer(40)
    {
    }

    QList<HitArea> hitAreas(const QRect& row, const QModelIndex&) const override
    {
        // The handle covers x from 0 to 39 and the delete area the next 40 pixels; a tap further
        // right belongs to no area and is reported with an empty name.
        return {{RowList::dragHandle, {0, row.top(), 40, 40}}, {"delete", {40, row.top(), 40, 40}}};
    }

private:
    void paintRow(QPainter&, const QRect&, const QModelIndex&, bool) const override {}
};

class RowLists : public testing::Test {
protected:
    RowLists()
    {
        list.setRenderer(new Row);
        list.setModel(&model);
        list.resize(300, 200);
        list.show();
    }

    QPoint at(int row, const QString& area = {}) const { return list.areaRect(row, area).center(); }
    void press(QPoint position) { QTest::mousePress(list.viewport(), Qt::LeftButton, {}, position); }
    void move(QPoint position) { QTest::mouseMove(list.viewport(), position); }
    void release(QPoint position) { QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, position); }
    void click(QPoint position) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, position); }

    Themed themed;
    QStringListModel model{QStringList(20, "row")};
    RowList list;
    QSignalSpy taps{&list, &RowList::tapped};
};

} // namespace

TEST_F(RowLists, ATapSelectsTheRowAndNamesTheArea)
{
    list.verticalScrollBar()->setValue(40);
    click(at(2, "delete"));
    click(at(3));
    QTest::keyClick(&list, Qt::Key_Return);
    // Row 3 starts at 3 * 40 = 120 and the list is scrolled by 40, so it shows at 80. In the same
    // way row 2 shows at 40.
    const QRect wholeRow(0, 80, list.viewport()->width(), 40);
    EXPECT_EQ(taps, (QList<QVariantList>{{2, "delete", QRect(40, 40, 40, 40)}, {3, "", wholeRow}, {3, "", wholeRow}}));
    // The renderer paints nothing, so the pixel shows the selection colour that the list itself
    // puts behind the row.
    EXPECT_EQ(list.viewport()->grab().toImage().pixelColor(at(3)), themeColors().selection);
}

TEST_F(RowLists, ADragScrollsWithoutSelecting)
{
    press({150, 180});
    for (const int y : {150, 110, 60})
        move({150, y});
    EXPECT_TRUE(eventually([&] { return list.verticalScrollBar()->value() > 0; }));
    release({150, 60});
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_FALSE(list.selectionModel()->hasSelection());
}

TEST_F(RowLists, ATapNeverLandsOnARowThatSlidUnderThePointer)
{
    const QPoint position = at(1, "delete");
    press(position);
    // Moves another row under the pointer between press and release, so the release must not count
    // as a tap.
    model.insertRow(0);
    release(position);
    EXPECT_TRUE(taps.isEmpty());

    click(position);
    // Here the row goes after a complete tap, and the second press of a double click falls on its
    // successor. Only the first tap counts.
    model.removeRow(1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
    release(position);
    EXPECT_EQ(taps.size(), 1);
}

TEST_F(RowLists, TheHandleDragsARowToANewPlace)
{
    const QSignalSpy drops(&list, &RowList::rowDropped);
    // The targets are a lower row, a point far above the list, which counts as place 0, and the
    // row's own place, which reports no drop. Hence two drops from three drags.
    for (const QPoint target : {at(3), QPoint(20, -500), at(1)}) {
        press(at(1, RowList::dragHandle));
        move(target);
        EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        release(target);
    }
    EXPECT_EQ(drops, (QList<QVariantList>{{1, 3}, {1, 0}}));
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(RowLists, TheNoDataTextShowsOnlyWithoutRows)
{
    // Compares the list's picture with an empty text and with a real one; a difference means the
    // text is painted.
    const auto textShows = [this] {
        list.setNoDataText({});
        const QImage without = list.grab().toImage();
        list.setNoDataText("No Data Found");
        return list.grab().toImage() != without;
    };
    EXPECT_FALSE(textShows());
    model.setStringList({});
    EXPECT_TRUE(textShows());
}
