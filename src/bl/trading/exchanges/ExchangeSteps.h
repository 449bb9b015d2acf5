#pragma once

#include "bl/trading/exchanges/Exchange.h"

// The steps from which the exchanges' own rules are put together.
namespace ExchangeSteps {

/// How many decimals a price may have.
enum class Decimals {
    Two,
    Four,
    /// As many as are sent.
    OfWire,
    /// Three or four under those locators, else two; the message says how many.
    OfLocator,
};

/// How a message shows the tick that a price missed.
enum class TickText { None, Whole, CutToFour, TenThousandths };

// The decimals, then the tick. Each leaves an empty text alone.
Exchange::Step price(Decimals decimals, TickText tickText);
Exchange::Step trigger(Decimals decimals, TickText tickText);

// Each leaves a disclosed quantity of 0 alone.
Exchange::Step disclosedAtMostAll(QLatin1StringView message);
Exchange::Step disclosedAtLeast(int percent, QLatin1StringView message);
void disclosedInFull(const OrderFields& order, CheckResult& result);

/// Runs the steps when there is a market lot and a quantity.
Exchange::Step withLot(const Exchange::Steps& steps);
void quantityInLots(const OrderFields& order, CheckResult& result);
void disclosedInLots(const OrderFields& order, CheckResult& result);

void protectionPercentage(const OrderFields& order, CheckResult& result);
void iocAtMarketOnly(const OrderFields& order, CheckResult& result);

/// Runs `step` only for the orders that `applies` picks.
Exchange::Step when(bool (*applies)(const OrderFields&), const Exchange::Step& step);

} // namespace ExchangeSteps
