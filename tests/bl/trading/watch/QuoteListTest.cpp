/*
 * Feeds quote messages to a QuoteList and checks the texts, the direction and the change signals
 * of its rows. A message is split into records, each record finds its row by segment and token,
 * and its fields become display texts at the instrument's scale. The fixture holds four rows and
 * notes the row of each dataChanged signal, so a test can see both what changed and where.
 */
#include "bl/trading/watch/MWProcess.h"
#include "bl/trading/watch/QuoteList.h"

#include <gtest/gtest.h>

namespace {

class QuoteRows : public testing::Test {
protected:
    QuoteRows()
    {
        QList<ScripPtr> scrips;
        // The first two rows share the token 22 and differ in segment alone, so a lookup by token
        // would mix them up. The third shows four decimals, and the fourth gets three from its
        // 399=1000.
        for (const char* record : {"1=1|7=22", "1=3|7=22", "1=13|7=5", "1=31|7=9|399=1000"})
            scrips << Scrip::createScrip(record, "|");
        list.load(scrips, true);
        // Connected after loading, so the list starts empty and holds just what a test causes.
        QObject::connect(&list, &QuoteList::dataChanged, [this](const QModelIndex& index) { changed << index.row(); });
    }

    const MWRObject& row(int position) const { return *list.rows().at(position); }

    // Returns the live row, not a copy, so a reference kept from one quote shows the next one too.
    // The result is row 0 whatever row the instrument has moved to.
    const MWRObject& quote(const QString& fields)
    {
        list.processMarketWatchResponse("64=209|1=1|7=22|" + fields);
        return row(0);
    }

    static QString touch(const MWRObject& row)
    {
        return row.sBuyQty + '@' + row.sBuyPrice + ' ' + row.sSellQty + '@' + row.sSellPrice;
    }

    QuoteList list;
    QList<int> changed;
};

} // namespace

TEST_F(QuoteRows, StartAtZeroWithTheInstrumentsDecimals)
{
    EXPECT_EQ(touch(row(0)), "0@0.00 0@0.00");
    EXPECT_EQ(row(2).sLTP, "0.0000");
    EXPECT_EQ(row(3).sLTP, "0.000");
    EXPECT_EQ(row(0).sNewsCondition, "WHITE");
    EXPECT_EQ(MWRObject(row(0).oScrip, false).sNewsCondition, "");
}

TEST_F(QuoteRows, EveryFieldReachesItsText)
{
    // The scale stays the instrument's own: despite 399=10000 in the quote, 150 shows as 1.50.
    // Spaces around a value are dropped, and 106=x is read as 106.
    const MWRObject& it = quote("399=10000|8= 150 |9=7|393=+0.5|75=101|77=102|78=103|76=104|2=10|3=105|5=20|6=106=x|"
                                "80=107|79=900|93=108|94=109|54=1|-7=1|9999=1|");
    EXPECT_EQ(QStringList({it.sLTP, it.sLTQ, it.sNetChg, it.sOpen, it.sHigh, it.sLow, it.sClose, touch(it), it.sATP,
                           it.sVolume, it.sLifeTimeHigh, it.sLifeTimeLow})
                  .join(' '),
              "1.50 7 +0.5 1.01 1.02 1.03 1.04 10@1.05 20@1.06 1.07 900 1.08 1.09");

    // A bid of -1 shows as 0.00, while -500 in other prices is a real negative, -5.00. The open
    // isn't in this quote and keeps its 1.01.
    quote("3=-1|93=-500|8=-500");
    EXPECT_EQ(QStringList({it.sBuyPrice, it.sLifeTimeHigh, it.sLTP, it.sOpen}).join(' '), "0.00 -5.00 -5.00 1.01");
}

TEST_F(QuoteRows, TheDirectionFollowsThePriceAsShown)
{
    // Each price is compared with the one before it. The first is below the starting 0.00 and is
    // still expected to give 0; an empty price gives 0 as well.
    const std::pair<QString, int> moves[] = {{"-500", 0}, {"150", 1}, {"150", 0}, {"125", -1}, {"", 0}};
    for (const auto& [price, direction] : moves)
        EXPECT_EQ(quote("8=" + price).iChange, direction) << price;

    // Seven decimals travel and four are shown; these prices need more than 32 bits.
    const std::pair<QString, int> currencyMoves[] = {{"2147525000", 1}, {"2147500000", -1}, {"2147500999", 0}};
    // 2147525000 shows as 214.7525 and 2147500000 as 214.7500, a fall. 2147500999 also shows as
    // 214.7500, so the direction is 0 although the number sent is higher.
    for (const auto& [price, direction] : currencyMoves) {
        list.processMarketWatchResponse("1=13|7=5|8=" + price);
        EXPECT_EQ(row(2).iChange, direction) << price;
    }
    EXPECT_EQ(row(2).sLTP, "214.7500");
}

TEST_F(QuoteRows, TheBestLevelsOfTheDepthAreTheBidAndAsk)
{
    // 11=1 opens the buy side and 11=2 the sell side, in either order, and the first level of each
    // counts. Between a depth and a separate bid price the later one in the message wins, hence
    // 9.99 in the third case. The cases share a row: the last one blanks the 30@-4.55 left by the
    // one before, so a depth clears a side that it doesn't fill.
    const std::pair<QString, QString> cases[] = {
        {"11=2|12=30$14=455|12=1$14=460|11=1|12=50$14=450|12=1$14=445", "50@4.50 30@4.55"},
        {"3=999|11=1|12=50$14=450|11=2|12=30$14=455", "50@4.50 30@4.55"},
        {"11=1|12=50$14=450|11=2|12=30$14=455|3=999", "50@9.99 30@4.55"},
        {"11=1|11=2|12=30$14=-455", "@0.00 30@-4.55"},
        {"11=1|12=50", "50@0.00 @0.00"},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(touch(quote(fields)), expected) << fields;
}

TEST_F(QuoteRows, EachRecordChangesItsOwnRowAlone)
{
    // Records end with "#". An instrument that isn't listed and the junk are skipped without a
    // signal. In the last record the first of the two segment tags counts, so it goes to row 0,
    // not row 1.
    list.processMarketWatchResponse("64=128|1=3|7=22|8=1|11=1|12=1$14=100|11=2|12=2$14=200#1=2|7=22|8=999#junk#"
                                    "7=22|1=1|1=3|8=2|11=1|12=3$14=300|11=2|12=4$14=400#");

    EXPECT_EQ(touch(row(1)), "1@1.00 2@2.00");
    EXPECT_EQ(touch(row(0)), "3@3.00 4@4.00");
    EXPECT_EQ(changed, QList<int>({1, 0}));
}

TEST_F(QuoteRows, QuotesFindTheirRowAfterEditing)
{
    // The target is the row to insert before, as in Qt's models. With the rows numbered 0 1 2 3,
    // the first move gives 1 2 0 3, the second 3 1 2 0, and the removal leaves 3 2 0.
    EXPECT_TRUE(list.moveRow({}, 0, {}, 3));
    EXPECT_TRUE(list.moveRow({}, 3, {}, 0));
    EXPECT_TRUE(list.removeRow(1));
    // Three rows are left, so there is no row 3 to remove, and 3 is the last valid target of a
    // move.
    EXPECT_FALSE(list.removeRow(3));
    EXPECT_FALSE(list.moveRow({}, 0, {}, 4));
    list.append(std::make_shared<MWRObject>(Scrip::createScrip("1=2|7=1", "|"), false));
    EXPECT_EQ(MWProcess::tokenText(list.scrips()), "1=31$7=9|1=13$7=5|1=1$7=22|1=2$7=1");
    EXPECT_EQ(list.find({3, 22}), -1);

    quote("8=150");
    EXPECT_EQ(changed, QList<int>{list.find({1, 22})});
    EXPECT_EQ(list.index(2).data(QuoteList::RowRole).value<MWRObjectPtr>()->sLTP, "1.50");
}
