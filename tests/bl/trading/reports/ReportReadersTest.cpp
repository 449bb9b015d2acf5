/*
 * Checks the readers that turn the broker's report texts into positions, holdings, stock groups
 * and purchase power lines. Each test feeds a literal answer to a reader and compares the texts or
 * numbers that would be shown. The formats differ in their separators and in how they end, so the
 * cases concentrate on cut-off, blank or surplus parts. No session or network is involved, but
 * stock details also depend on the global manager version.
 */
#include "bl/trading/reports/Holding.h"
#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/reports/PurchasePower.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/reports/StockReport.h"
#include "common/Settings.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Average prices are in hundredths, and so is the strike: 150000 is shown as 1500.00. The blanks
// around M test that the product is trimmed.
const QString optionRow =
    u"NSE$OPTSTK$44000$ALPHA$XX$2$-60$-80$-950$100$12.5678$1005$40$12.5$5$26JUN2014$150000$CE$100$ M $25$a$b$c$d$5"_s;

/// A record of 28 columns: "NA" but for the member, the instrument and the given ones.
QString stockRecord(const QString& member, const QString& instrument, const QMap<int, QString>& given = {})
{
    // Column 0 is the member and column 3 the instrument, on which grouping depends; given columns
    // are written last and can replace either.
    QStringList columns(28, u"NA"_s);
    columns[0] = member;
    columns[3] = instrument;
    for (const int column : given.keys())
        columns[column] = given[column];
    return columns.join(u'$');
}

TEST(ReportReaders, FailuresAreToldFromData)
{
    // A 503 counts as -101, and -101 may be followed by more text. The code -102 must stand alone,
    // and -1000 must not be taken for -100.
    const std::pair<const char*, std::optional<int>> cases[]{
        {"-100", -100}, {"-101|more", -101}, {"-102", -102}, {"404", 404},       {"503", -101},
        {"", {}},       {"-102|", {}},       {"-1000", {}},  {"512$Daily|", {}},
    };
    for (const auto& [answer, code] : cases)
        EXPECT_EQ(ReportAnswer::failureCode(QString::fromLatin1(answer)), code) << answer;
}

TEST(ReportReaders, APositionIsReadColumnByColumn)
{
    // The second row has one column more, the last price, which gives it a valuation. The third
    // lacks its closing bar and is dropped.
    const QList<NetPosition> positions = NetPosition::readAll(optionRow + u'|' + optionRow + "$ 9.55 |"_L1 + optionRow);
    ASSERT_EQ(positions.size(), 2) << "the last row is not closed";

    const NetPosition& position = positions[0];
    const auto shown = [](const PositionPart& part) {
        return QStringList{part.quantityText, part.value, part.averagePrice}.join(u' ');
    };
    EXPECT_EQ(shown(position.net), "-60 -80.00 -9.50");
    // Decimals are cut and not rounded: 12.5678 becomes 12.56, and an average of 1005 is 10.05.
    EXPECT_EQ(shown(position.sell), "100 12.56 10.05");
    EXPECT_EQ(shown(position.buy), "40 12.50 0.05");
    EXPECT_EQ(position.product, "M");
    EXPECT_EQ(position.oScrip->sScripDesc.toUpper(), "ALPHA 260614 1500.00 CE NSE");
    EXPECT_EQ(position.oScrip->getMarketLot(), "25");
    EXPECT_EQ(position.oScrip->getPriceTick(), "5");
    // The net quantity is -60, so closing means buying 60.
    EXPECT_EQ(position.closingSide(), "BUY");
    EXPECT_EQ(position.closingQuantity(), 60);

    EXPECT_FALSE(position.valuation);
    ASSERT_TRUE(positions[1].valuation);
    EXPECT_EQ(positions[1].valuation->sLTP, "9.55");
    EXPECT_EQ(positions[1].valuation->sBookedProfitLoss, "");
}

TEST(ReportReaders, ACurrencyPositionShowsFourOfItsSevenDecimals)
{
    const auto positions = NetPosition::readAll(
        u"NSECDS$FUTCUR$2100$USDINR$XX$13$2$120.25$601257500$0$0$0$2$0$0$26JUN2014$0$XX$10000000|"_s);
    // 601257500 divided by the row's 10000000 is 60.12575, of which four decimals are kept without
    // rounding.
    EXPECT_EQ(positions.at(0).net.averagePrice, "60.1257");
    EXPECT_EQ(positions.at(0).closingSide(), "SELL");
}

TEST(ReportReaders, HoldingsEndAtTheFirstEmptyRecord)
{
    // The double dollar is an empty record and stops the reading, so PEARL is left out. A holding
    // with too few columns shows blank text for the rest.
    const QList<Holding> holdings = Holding::readAll(u"31|6001|DFM|OASIS$32|6501|ADX|FALCON$$32|6502|ADX|PEARL"_s);
    ASSERT_EQ(holdings.size(), 2);
    EXPECT_EQ(holdings[1].fields.at(Holding::Symbol), "FALCON");
    EXPECT_EQ(holdings[1].fields.at(Holding::GainLoss), "");
}

TEST(ReportReaders, OnlyNeighbouringStockRecordsFormAGroup)
{
    // M1 and M2 both hold A and stand together, giving the group of two. The later A follows a B
    // and starts a group of its own; x$y has no instrument column and joins none.
    const StockReport stock = StockReport::read(u"x$y|M1$$$A|M2$$$A||M1$$$B|M1$$$A|"_s);
    QList<qsizetype> sizes;
    for (const StockGroup& group : stock.groups) {
        sizes << group.records.size();
        EXPECT_FALSE(group.combined());
    }
    EXPECT_EQ(sizes, (QList<qsizetype>{2, 1, 1}));
    EXPECT_FALSE(stock.total);
}

TEST(ReportReaders, StockIsValuedByItsCombinedRecords)
{
    // Columns 4, 9, 13 and 26 add up and 6, 10, 14 and 27 are taken off, with 1000.9 cut to 1000:
    // 1234 - 124 = 1110, which at 0.5 is worth 555.
    const QMap<int, QString> everyQuantity{{5, "0.5"}, {4, "1000.9"}, {9, "200"}, {13, "30"}, {26, "4"},
                                           {6, "100"}, {10, "20"},    {14, "3"},  {27, "1"}};
    const QStringList records{
        stockRecord("POOL", "A", {{4, "7"}, {5, "7"}}),
        stockRecord("COMBINED", "A", everyQuantity),
        stockRecord("Combined", "B", {{4, "100"}, {5, "1.15"}, {6, "-NA-"}}),
        stockRecord("COMBINED", "C", {{4, "1"}, {5, "0.019"}}),
    };
    const StockReport stock = StockReport::read(records.join(u'|'));

    QStringList values;
    for (const StockGroup& group : stock.groups)
        values << ReportAnswer::amountText(group.combined()->currentValue());
    EXPECT_EQ(values, (QStringList{"555.00", "115.00", "0.01"}));
    // The POOL record adds nothing, or the total would be 49 higher.
    EXPECT_EQ(ReportAnswer::amountText(stock.total.value()), "670.01");
}

TEST(ReportReaders, StockDetailsDependOnTheMemberAndTheServer)
{
    const auto shows = [](const QString& member, const StockRecord::Detail& detail) {
        return StockRecord{stockRecord(member, "A", {{7, "9.5"}}).split(u'$')}.details().contains(detail);
    };
    // Hiding the member is case-sensitive, although either spelling counts as combined when the
    // stock is valued.
    EXPECT_FALSE(shows("COMBINED", {"Member", "COMBINED"}));
    EXPECT_TRUE(shows("Combined", {"Member", "Combined"}));
    EXPECT_TRUE(shows("POOL", {"Buy Avg Price", "9.5"}));
    // Changed last, because the check above needs the average price that this version hides.
    Constants::strManagerVersion = u"9.1.0.5+"_s;
    EXPECT_FALSE(shows("POOL", {"Buy Avg Price", "9.5"}));
}

TEST(ReportReaders, TheLastLineOfThePurchasePowerFollowsTheMode)
{
    // The tenth field is the mode. Blank or 0 shows the third field times the fourth less the
    // second: 100 * 2 - 30 = 170. Mode 1 shows the eleventh field without its cents, and mode 2
    // shows no line.
    const std::pair<const char*, const char*> cases[]{
        {"1|30|100|2|0|0|0|0|0|0|5", "Opening Purchase Power 170.00"},
        {"1|100|1,000.30|3|0|0|0|0|0||5|extra", "Opening Purchase Power 2900.90"},
        {"1|30|none|2|0|0|0|0|0|0|5", "Opening Purchase Power -"},
        {"1|30|100|2|0|0|0|0|0|1|1,250.75", "Limits Set 1250.00"},
        {"1|30|100|2|0|0|0|0|0|2|5", ""},
    };
    for (const auto& [answer, expected] : cases) {
        const auto line = PurchasePower::read(QString::fromLatin1(answer)).value().lastLine;
        EXPECT_EQ(line ? line->caption + u' ' + line->value : QString(), expected) << answer;
    }
    // One field short of eleven makes the whole answer unreadable, even though the line could be
    // computed from the others.
    EXPECT_FALSE(PurchasePower::read(u"1|30|100|2|0|0|0|0|0|0"_s));
}

} // namespace
