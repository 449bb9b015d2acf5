#pragma once

#include "bl/trading/marketdata/ScripKey.h"

#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <span>

/// A quote, depth or index message holds one record for each instrument, joined by "#". Read a record's values from
/// that record alone, or they may be another instrument's.
namespace FeedRecords {

/// Views into the message.
using Records = QVarLengthArray<QStringView, 4>;

/// Every piece that holds a "|", in order.
Records split(QStringView message);
Records split(QString&& message) = delete;

/// The records of one instrument, in order.
Records matching(QStringView message, ScripKey key);
Records matching(QString&& message, ScripKey key) = delete;

/// From the first tags 1 and 7; nothing unless both hold a number.
std::optional<ScripKey> keyOf(QStringView record);

/// Finds the first value of each tag in one pass. That of a missing tag is left as it is.
void findValues(QStringView record, std::span<const int> tags, std::span<QStringView> found);

/// `const auto [price, close] = values(record, C_V_TAG_LTP, C_V_TAG_CLOSEPRICE);` A missing tag reads as empty.
template <std::same_as<int>... Tags>
std::array<QStringView, sizeof...(Tags)> values(QStringView record, Tags... tags)
{
    std::array<QStringView, sizeof...(Tags)> found;
    findValues(record, std::array{tags...}, found);
    return found;
}

} // namespace FeedRecords
