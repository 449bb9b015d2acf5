#pragma once

#include "bl/trading/orders/OrderDetails.h"

class User;

/// The order that cancels a book row: a copy of the row's, under the same numbers. Null when it cannot be made.
OrderPtr cancellationOf(const OrderDetails& row, const User& user);
