#pragma once

#include <QString>

/// The alert mark of a quote row.
namespace AlertButtonsG {

/// The picture for a row's `sAlertCondition`; empty for a value that has none.
QString pictureOf(int condition);

} // namespace AlertButtonsG

/// The news mark of a quote row. Which colour word means what is the broker's choice.
namespace NewsButtonsG {

/// The picture for a row's `sNewsCondition`.
QString pictureOf(const QString& condition);
/// What the word becomes once the user has opened the instrument's news.
QString afterReading(const QString& condition);

} // namespace NewsButtonsG
