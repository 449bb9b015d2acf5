#pragma once

#include "bl/trading/requests/RequestLife.h"

/// Whether the books show what a change of an order meant to do.
namespace ChangeCheck {

/// Whether the row shows what the change meant to do, which the broker has then made.
bool showsChangeMade(const RequestLife& life, const OrderDetails& row);
/// Whether nothing more can come of the change: its order has ended, or the row shows it made.
bool isOver(const RequestLife& life, const OrderDetails& row);

} // namespace ChangeCheck
