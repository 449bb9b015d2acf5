#pragma once

#include <QString>

#include <optional>

class Scrip;

/// The instrument's own decimal locator; 100 when it has none.
int locatorOf(const Scrip& scrip);
/// What an order's prices are multiplied by on the wire. The tick tests use it too, so that what is tested is what is
/// sent.
int wireFactor(const Scrip& scrip);
/// A typed price as it would be sent: 0 for the empty text, nothing for what is no number.
std::optional<qint64> wireUnits(const QString& price, const Scrip& scrip);

/// Nothing is a multiple of 0.
bool isMultipleOf(qint64 value, qint64 step);
bool isOnTick(const QString& price, const Scrip& scrip);
/// The price tick as a price, cut to `keptDecimals` unless that is 0.
QString shownTick(const Scrip& scrip, int keptDecimals = 0);
