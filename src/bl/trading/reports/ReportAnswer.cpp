/*
 * Sorts report answers into failure codes, stray text and records, and formats computed amounts.
 */
#include "bl/trading/reports/ReportAnswer.h"

#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/bus/WebAnswer.h"

#include <cmath>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace ReportAnswer {

std::optional<int> failureCode(QStringView answer)
{
    const int code = Utilities::toInt(answer);
    // These two count even with more text behind them; the codes below count only when they stand
    // alone.
    if (code == C_V_SESSION_EXPIRE || code == C_V_WEBSERVER_EXCEPTION)
        return code;
    if (!WebAnswer::isBareCode(answer))
        return std::nullopt;
    return code == C_V_HTTP_CONNECT_EXCEPTION || code == C_V_SERVER_NOT_FOUND ? code : C_V_WEBSERVER_EXCEPTION;
}

bool isStrayText(QStringView answer)
{
    return !answer.trimmed().isEmpty() && !Utilities::leadingInteger(answer) && !answer.contains(C_S_FIELD_DELIMITER)
           && !answer.contains(C_S_RECORD_DELIMITER);
}

QList<QStringList> closedRecords(const QString& answer)
{
    QStringList pieces = answer.split(C_S_FIELD_DELIMITER);
    // A split yields at least one piece, so there is one to remove even for an empty answer.
    // "a$b|c" leaves one record, a and b.
    pieces.removeLast();
    QList<QStringList> records;
    for (const QString& piece : std::as_const(pieces))
        records.append(piece.split(C_S_RECORD_DELIMITER));
    return records;
}

QString amountText(double amount)
{
    constexpr int trustedDecimals = 6;
    if (!std::isfinite(amount))
        return u"-"_s;
    // A product held as 114.99999999999999 becomes "115.000000" and so 115 before it is cut to its
    // decimals.
    return Utilities::FormatDecimal(QString::number(amount, 'f', trustedDecimals).toDouble(), C_V_ALLOWED_DECIMALS);
}

} // namespace ReportAnswer
