#pragma once

#include "bl/trading/orders/IOrder.h"

/// An order for an equity, or for a spot instrument, which is always refused.
class CashNSpotOrder final : public IOrder {
public:
    /// Also makes a call-auction order without a price a market order.
    std::optional<CheckResult> isValidOrder() override;
    OrderPtr clone() const override { return std::make_shared<CashNSpotOrder>(*this); }

private:
    CheckResult isValidEquityOrder();
};
