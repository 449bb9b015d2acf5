/*
 * Turns the rows of the net position report into NetPosition values and derives from them the
 * order that would close a position. fromColumns builds the scrip first, because its segment and
 * instrument decide the decimals with which the average prices of the three parts are then
 * formatted. Quantities stay as received and are turned into numbers only when asked for.
 */
#include "bl/trading/reports/NetPosition.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Prices.h"

#include <limits>

using namespace Constants;
using namespace Utilities;

namespace {

// Positions in a row of the report, fixed by the server. The sold part comes before the bought
// one, and columns 21 to 24 are not read.
enum Column {
    EXCHANGE_INDEX = 0,
    INST_INDEX = 1,
    TOKEN_INDEX = 2,
    SYMBOL_INDEX = 3,
    SERIES_INDEX = 4,
    MKT_SEG_ID_INDEX = 5,
    // Each part is a quantity, a value and an average price.
    NET_INDEX = 6,
    SELL_INDEX = 9,
    BUY_INDEX = 12,
    EXP_DATE_INDEX = 15,
    STRIKE_PRICE_INDEX = 16,
    OPTION_TYPE_INDEX = 17,
    DECIMAL_LOCATOR_INDEX = 18,
    PRODUCT_INDEX = 19,
    MARKET_LOT_INDEX = 20,
    PRICE_TICK_INDEX = 25,
    LTP_INDEX = 26,
    MTM_INDEX = 27,
    BOOKED_INDEX = 28,
};

ScripPtr readScrip(const QStringList& columns)
{
    ScripPtr scrip = Scrip::createScripFromDetails(
        toInt(columns.value(MKT_SEG_ID_INDEX)), toInt(columns.value(TOKEN_INDEX)), columns.value(SYMBOL_INDEX),
        columns.value(SERIES_INDEX), columns.value(EXP_DATE_INDEX), columns.value(STRIKE_PRICE_INDEX),
        columns.value(OPTION_TYPE_INDEX), columns.value(INST_INDEX), columns.value(DECIMAL_LOCATOR_INDEX),
        columns.value(MARKET_LOT_INDEX), columns.value(PRICE_TICK_INDEX));
    // The ticket of a square-off shows the stored description.
    scrip->getScripDesc();
    return scrip;
}

// Reads three neighbouring columns from `first` on: for the sold part these are 9, 10 and 11. A
// value or average price that is no number becomes an empty text, so it is not shown as a zero.
PositionPart readPart(const QStringList& columns, Column first, const DecimalDetails& decimals)
{
    const auto value = leadingReal(columns.value(first + 1));
    const QString averagePrice = columns.value(first + 2).trimmed();
    return {
        .quantityText = columns.value(first).trimmed(),
        .value = value ? FormatDecimal(*value, C_V_ALLOWED_DECIMALS) : QString(),
        .averagePrice = leadingInteger(averagePrice) ? ConvertToDecimal(averagePrice, decimals) : QString(),
    };
}

} // namespace

// Raises that one number by 1, so that closingQuantity and Conversion::bound can take the absolute
// value without overflow.
qint64 PositionPart::quantity() const
{
    // The lowest 64-bit number has no absolute value.
    return std::max(toInt64(quantityText), -std::numeric_limits<qint64>::max());
}

NetPosition NetPosition::fromColumns(const QStringList& columns)
{
    const ScripPtr scrip = readScrip(columns);
    // The row's own locator takes part in choosing the decimals, and all three parts share the
    // result.
    const DecimalDetails decimals = getExchangeDecimalDetails(scrip->getMarketSegmentId(), scrip->getInstrumentId(),
                                                              columns.value(DECIMAL_LOCATOR_INDEX));
    NetPosition position{
        .oScrip = scrip,
        .exchange = columns.value(EXCHANGE_INDEX),
        .product = columns.value(PRODUCT_INDEX).trimmed(),
        .sMarketLot = columns.value(MARKET_LOT_INDEX),
        .net = readPart(columns, NET_INDEX, decimals),
        .buy = readPart(columns, BUY_INDEX, decimals),
        .sell = readPart(columns, SELL_INDEX, decimals),
    };
    // A row of 26 columns ends at the price tick and gets no valuation. One of 27 gets a valuation
    // whose last two figures are empty.
    if (columns.size() > LTP_INDEX) {
        position.valuation = Valuation{columns.value(LTP_INDEX).trimmed(), columns.value(MTM_INDEX).trimmed(),
                                       columns.value(BOOKED_INDEX).trimmed()};
    }
    return position;
}

QList<NetPosition> NetPosition::readAll(const QString& answer)
{
    QList<NetPosition> positions;
    for (const QStringList& columns : ReportAnswer::closedRecords(answer))
        positions.append(fromColumns(columns));
    return positions;
}

QString NetPosition::closingSide() const
{
    // A short position is closed by buying. A flat one also yields the sell side, so the quantity
    // has to be looked at before the side is used.
    return net.quantity() < 0 ? C_S_ORDER_BUY_TEXT : C_S_ORDER_SELL_TEXT;
}

qint64 NetPosition::closingQuantity() const
{
    // A net quantity of -75 gives 75, to go with the buy side from closingSide.
    return std::abs(net.quantity());
}
