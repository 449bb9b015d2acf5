/*
 * Cuts the answer to a purchase power request into its leading figures and builds one captioned
 * line from the mode field behind them.
 */
#include "bl/trading/reports/PurchasePower.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"

#include <cmath>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// These fields follow the nine figures directly: the mode is field 9, the limits field 10, so at
// least 11 are needed.
enum Field { ModeField = PurchasePower::FigureCount, LimitsField, FieldCount };
enum Mode { OpeningPurchasePower = 0, LimitsSet = 1 };

std::optional<PurchasePower::Line> lastLineOf(const QStringList& fields)
{
    // An unreadable number becomes NaN, which carries through the arithmetic and comes out of
    // amountText as "-".
    const auto number = [&fields](int field) { return leadingReal(fields[field]).value_or(qQNaN()); };
    switch (toInt64(fields[ModeField])) {
    case OpeningPurchasePower:
        // A total deposit of 1000, a multiplier of 5 and a share deposit of 200 give 4800.
        return PurchasePower::Line{
            u"Opening Purchase Power"_s,
            ReportAnswer::amountText(number(PurchasePower::TotalDeposit) * number(PurchasePower::Multiplier)
                                     - number(PurchasePower::ShareDeposit))};
    case LimitsSet:
        return PurchasePower::Line{u"Limits Set"_s, ReportAnswer::amountText(std::trunc(number(LimitsField)))};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PurchasePower> PurchasePower::read(const QString& answer)
{
    const QStringList fields = QString(answer).remove(C_S_COMMA_DELIMITER).split(C_S_FIELD_DELIMITER);
    if (fields.size() < FieldCount)
        return std::nullopt;
    return PurchasePower{.figures = fields.first(FigureCount), .lastLine = lastLineOf(fields)};
}
