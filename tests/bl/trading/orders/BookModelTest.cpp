/*
 * Checks that the book keeps its rows newest first while they are added, removed and refreshed,
 * without ever resetting the model. The first test compares it after each random step with a plain
 * stable sort of the same records. The second fixes by example where a row sent from here stands
 * before and after the broker gives it a time. Both share the record pointers with the book, so
 * they change a time in place and then call refresh to have the row moved.
 */
#include "bl/trading/orders/BookModel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

namespace {

TEST(BookModel, StaysStablySortedAndKeepsTheSelectionThroughRandomChanges)
{
    BookModel book;
    // The tester follows the model's signals and aborts on the first breach of Qt's model rules,
    // such as a wrong row in a move.
    const QAbstractItemModelTester tester(&book, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QSignalSpy resets(&book, &BookModel::modelReset);
    QRandomGenerator random(7);
    // Zero to four nines give just five different times, so ties are frequent and the stable order
    // is put to the test.
    const auto anyTime = [&random] { return QString(random.bounded(5), u'9'); };

    QList<OrderDetailsPtr> arrived{std::make_shared<OrderDetails>()};
    book.add(arrived.first());
    const QPersistentModelIndex selected = book.index(0);

    for (int step = 0; step < 300; ++step) {
        const qsizetype pick = random.bounded(arrived.size());
        if (const int action = random.bounded(6); action < 2) {
            arrived << std::make_shared<OrderDetails>();
            arrived.last()->sTime = anyTime();
            // Position 0 is spared, because the persistent index below follows that record to the
            // end. A removal that draws it becomes a refresh.
            book.add(arrived.last());
        } else if (action == 2 && pick > 0) {
            book.remove(*arrived.takeAt(pick));
        } else {
            const QSignalSpy changes(&book, &BookModel::dataChanged);
            arrived[pick]->sTime = anyTime();
            book.refresh(*arrived[pick]);
            // A refresh announces one change even when the row moves, and names the row where the
            // record stands afterwards.
            ASSERT_EQ(changes.size(), 1);
            ASSERT_EQ(book.at(changes[0][0].toModelIndex().row()), arrived[pick]);
        }

        QList<OrderDetailsPtr> expected = arrived;
        // The records are listed by arrival, so equal times must keep that order, also after a
        // refresh has created the tie.
        std::ranges::stable_sort(expected, std::greater(), [](const OrderDetailsPtr& row) { return row->sTime; });
        ASSERT_EQ(book.rowCount(), expected.size());
        for (int row = 0; row < book.rowCount(); ++row)
            ASSERT_EQ(book.at(row), expected[row]) << "step " << step;
        ASSERT_EQ(selected.data(BookModel::RecordRole).value<OrderDetailsPtr>(), arrived.first());
    }
    // A reset would make the persistent index invalid and so lose the user's selection.
    EXPECT_TRUE(resets.isEmpty());
}

/// A row as it enters the book: its name, its order time, and when it was sent from here.
struct Arrival {
    const char* name;
    const char* time;
    const char* sent = "";
};

// One example: the rows in order of arrival, an optional later time from the broker, and the names
// expected from top to bottom.
struct OrderCase {
    const char* story;
    std::vector<Arrival> arrivals;
    /// A row that the broker's word then gives this order time, or none.
    std::optional<Arrival> booked;
    const char* expected;
};

TEST(BookModel, PutsARowSentFromHereAmongTheOthersByItsSendingTime)
{
    const std::vector<OrderCase> cases{
        {"a row without a time stands by its sending",
         {{"older", "2024-03-05 100000"}, {"sent", "", "2024-03-05 100500"}, {"newer", "2024-03-05 101000"}},
         {},
         "newer sent older"},
        {"a row sent within the second of a booked one is the newer",
         {{"booked", "2024-03-05 100500"}, {"sent", "", "2024-03-05 100500"}},
         {},
         "sent booked"},
        {"rows sent within one second stand newest first",
         {{"first", "", "2024-03-05 100500"}, {"second", "", "2024-03-05 100500"}},
         {},
         "second first"},
        {"rows heard of within one second keep the order of their arrival",
         {{"a", "2024-03-05 100500"}, {"b", "2024-03-05 100500"}},
         {},
         "a b"},
        {"the broker's time in the second of an older row keeps the sent row on top",
         {{"resting", "2024-03-05 100500"}, {"sent", "", "2024-03-05 100502"}},
         Arrival{"sent", "2024-03-05 100500"},
         "sent resting"},
        {"the broker's later time keeps the sent row on top",
         {{"resting", "2024-03-05 100000"}, {"sent", "", "2024-03-05 100500"}},
         Arrival{"sent", "2024-03-05 100501"},
         "sent resting"},
        {"the broker's earlier time leaves the sent row where its sending put it",
         {{"older", "2024-03-05 090000"}, {"resting", "2024-03-05 100000"}, {"sent", "", "2024-03-05 100500"}},
         Arrival{"sent", "2024-03-05 093000"},
         "sent resting older"},
        {"of two rows sent, the one booked first stays under the newer",
         {{"first", "", "2024-03-05 100500"}, {"second", "", "2024-03-05 100510"}},
         Arrival{"first", "2024-03-05 100535"},
         "second first"},
    };
    for (const OrderCase& example : cases) {
        BookModel book;
        const QAbstractItemModelTester tester(&book, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QHash<QString, OrderDetailsPtr> rows;
        for (const Arrival& arrival : example.arrivals) {
            // The reference points into the hash and holds only until the next insertion, so the
            // row is filled and added within this turn.
            auto& row = rows[arrival.name] = std::make_shared<OrderDetails>();
            row->sTime = arrival.time;
            row->sSentTime = arrival.sent;
            book.add(row);
        }
        if (example.booked) {
            OrderDetails& row = *rows.value(example.booked->name);
            row.sTime = example.booked->time;
            book.refresh(row);
        }

        QStringList order;
        for (int place = 0; place < book.rowCount(); ++place)
            order << rows.key(book.at(place));
        EXPECT_EQ(order.join(' '), example.expected) << example.story;
        // The look-up by record must agree with the position, also after a move.
        for (const auto& row : std::as_const(rows))
            EXPECT_EQ(book.at(book.indexOf(*row)), row) << example.story;
    }
}

} // namespace
