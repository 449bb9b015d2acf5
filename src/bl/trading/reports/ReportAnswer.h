#pragma once

#include <QStringList>

#include <optional>

/// What the answers to the account reports have in common.
namespace ReportAnswer {

/// -100 or -101 for an answer that begins with that number, the code itself for a bare "-102" or "404", and -101 for
/// any other bare HTTP status. Nothing for data and for the empty answer.
std::optional<int> failureCode(QStringView answer);

/// Whether an answer is text without a single delimiter, such as a proxy's page, and so no report, not even an empty
/// one.
bool isStrayText(QStringView answer);

/// The records that a "|" closes, each cut at "$". Whatever follows the last "|" is dropped.
QList<QStringList> closedRecords(const QString& answer);

/// A computed amount, cut to two decimals. The error of binary arithmetic is rounded away first, or 1.15 times 100
/// would be 114.99.
QString amountText(double amount);

} // namespace ReportAnswer
