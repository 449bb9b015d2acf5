#include "bl/trading/orders/BookModel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

namespace {

TEST(BookModel, StaysStablySortedAndKeepsTheSelectionThroughRandomChanges)
{
    BookModel book;
    const QAbstractItemModelTester tester(&book, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QSignalSpy resets(&book, &BookModel::modelReset);
    QRandomGenerator random(7);
    const auto anyTime = [&random] { return QString(random.bounded(5), u'9'); };

    QList<OrderDetailsPtr> arrived{std::make_shared<OrderDetails>()};
    book.add(arrived.first());
    const QPersistentModelIndex selected = book.index(0);

    for (int step = 0; step < 300; ++step) {
        const qsizetype pick = random.bounded(arrived.size());
        if (const int action = random.bounded(6); action < 2) {
            arrived << std::make_shared<OrderDetails>();
            arrived.last()->sTime = anyTime();
            book.add(arrived.last());
        } else if (action == 2 && pick > 0) {
            book.remove(*arrived.takeAt(pick));
        } else {
            const QSignalSpy changes(&book, &BookModel::dataChanged);
            arrived[pick]->sTime = anyTime();
            book.refresh(*arrived[pick]);
            ASSERT_EQ(changes.size(), 1);
            ASSERT_EQ(book.at(changes[0][0].toModelIndex().row()), arrived[pick]);
        }

        QList<OrderDetailsPtr> expected = arrived;
        std::ranges::stable_sort(expected, std::greater(), [](const OrderDetailsPtr& row) { return row->sTime; });
        ASSERT_EQ(book.rowCount(), expected.size());
        for (int row = 0; row < book.rowCount(); ++row)
            ASSERT_EQ(book.at(row), expected[row]) << "step " << step;
        ASSERT_EQ(selected.data(BookModel::RecordRole).value<OrderDetailsPtr>(), arrived.first());
    }
    EXPECT_TRUE(resets.isEmpty());
}

} // namespace
