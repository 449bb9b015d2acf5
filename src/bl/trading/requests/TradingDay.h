#pragma once

#include <QDate>

/// The trading day that names a request and its client order number, and whose end lapses it. It is the broker's: the
/// date of the broker's clock as the last login read it, moved on by the steady clock since. Neither the device's time
/// zone nor its clock set on or back moves it, so a client abroad, whose midnight falls in the middle of the broker's
/// session, stays on the broker's day. Until a login has read the broker's clock, the device's date serves.
namespace TradingDay {

QDate today();
/// Whether `today` is read from the broker's clock, not from the device's.
bool isBrokers();

} // namespace TradingDay
