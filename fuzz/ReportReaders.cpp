/*
 * Hands one input to each reader of the report screens. Some calls only have to finish, while
 * positions, stock, holdings and purchase power are checked for what their screens build on.
 * Nothing is kept from one reader to the next.
 */
#include "Fuzz.h"
#include "bl/trading/reports/BrokerageDetails.h"
#include "bl/trading/reports/Conversion.h"
#include "bl/trading/reports/Holding.h"
#include "bl/trading/reports/PurchasePower.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/reports/StockReport.h"
#include "bl/user/BrokerFacts.h"
#include "common/Numbers.h"

using namespace Qt::StringLiterals;

namespace {

void requireAmount(const QString& text)
{
    // In "12.50" the first point is at 2 and the size is 5, so 5 - 3 = 2 holds. A second point
    // further on does not matter, and a dash stands for no amount.
    require(text == u"-" || text.indexOf(u'.') == text.size() - 3, "an amount has two decimals");
}

void readPositions(const QString& text)
{
    const QList<NetPosition> positions = NetPosition::readAll(text);
    require(positions.size() == text.count(u'|'), "every bar closes a position");
    for (const NetPosition& position : positions) {
        require(position.closingQuantity() >= 0, "a square-off never has a negative quantity");
        for (const Conversion::Part part : Conversion::offers(position)) {
            const Conversion conversion(position, part);
            // Nothing, zero, an ordinary number and the whole position as it is written are each
            // tried for each part on offer.
            for (const QString& typed : {QString(), u"0"_s, u"25"_s, position.net.quantityText}) {
                const qint64 quantity = Utilities::toInt64(typed);
                // A refusal is always accepted here. Only when check() has no objection must the
                // number lie between 1 and the bound.
                require(!conversion.check(typed).isEmpty() || (quantity > 0 && quantity <= conversion.bound()),
                        "only a quantity that is held passes the checks");
            }
        }
    }
}

void readStock(const QString& text)
{
    const StockReport stock = StockReport::read(text);
    bool anyCombined = false;
    for (const StockGroup& group : stock.groups) {
        // One group with a combined record is enough to call for a total.
        anyCombined |= group.combined() != nullptr;
        for (const StockRecord& record : group.records) {
            // The first record sets the instrument for its group; first() is there to be read, as
            // the loop has found a record.
            require(record.instrument() == group.records.first().instrument(), "a group has one instrument");
            require(record.details().size() <= record.columns.size(), "details come from columns");
            requireAmount(ReportAnswer::amountText(record.currentValue()));
        }
    }
    require(stock.total.has_value() == anyCombined, "there is a total exactly when there is a combined record");
}

} // namespace

void fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    // The results of these three calls are dropped, as they only have to finish.
    ReportAnswer::failureCode(text);
    BrokerFacts::readMemberships(text);
    BrokerageDetails(text).getValue(32, 60, 10, u"BUY"_s);
    readPositions(text);
    readStock(text);
    for (const Holding& holding : Holding::readAll(text))
        require(holding.fields.size() == Holding::FieldCount, "a holding has all its fields");
    // An answer may be readable and still have no last line, which leaves no amount to check.
    if (const auto power = PurchasePower::read(text); power && power->lastLine)
        requireAmount(power->lastLine->value);
}
