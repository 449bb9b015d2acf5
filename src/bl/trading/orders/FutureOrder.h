#pragma once

#include "bl/trading/orders/DerivativeOrder.h"

/// An order for a future, a commodity contract or any currency or interest-rate contract, currency options included.
class FutureOrder final : public DerivativeOrder {
public:
    OrderPtr clone() const override { return std::make_shared<FutureOrder>(*this); }

protected:
    std::optional<CheckResult> isValidCurrencyOrder() const override;
    std::optional<CheckResult> isValidCommodityOrder() const override;
    std::optional<CheckResult> isValidIDXnSTKOrder() const override;
    /// What the three checks start with.
    CheckResult isValidFutureOrder() const;
};
