#pragma once

#include "bl/trading/orders/CheckResult.h"
#include "bl/trading/orders/OrderFields.h"

#include <QList>

/// The rules that hold on every exchange, for an order that has an instrument.
CheckResult checkCommonExchangeRules(const OrderFields& order, const QList<int>& exchangeAllowed);
